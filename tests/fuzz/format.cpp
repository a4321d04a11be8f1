// Format patterns come from message tables and resources: any pattern
// either formats the arguments or raises EConvertError.
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view pattern = FuzzText(data, size);
    try {
        Format(pattern, {Variant(42), Variant("texto"), Variant(-3.25), Variant(std::int64_t{-9000000000}),
                         Variant(Currency::FromDouble(12.5)), Variant(std::int16_t{-7})});
    } catch (const EConvertError&) {
    }
    return 0;
}
