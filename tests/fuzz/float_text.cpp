// Numbers typed or read from files: whatever reads as a number must be
// written back as text that reads as the same text again.
#include <cmath>
#include <string>

#include "platform/rtl/SysUtils.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = FuzzText(data, size);
    double value = 0, again = 0;
    if (!TryStrToFloat(text, value) || !std::isfinite(value)) return 0;
    const std::string written = FloatToStr(value);
    Require(TryStrToFloat(written, again) && FloatToStr(again) == written, "a number's text reads back as the same text");
    return 0;
}
