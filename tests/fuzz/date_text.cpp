// Dates and times typed or read from files: whatever reads as a date must
// be written back as text that reads as the same date.
#include "platform/rtl/DateUtils.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = FuzzText(data, size);
    double value = 0, again = 0;
    if (TryStrToDate(text, value)) {
        Require(TryStrToDate(DateToStr(value), again) && again == value, "a date reads back as itself");
    }
    if (TryStrToDateTime(text, value)) {
        const std::string written = DateTimeToStr(value);
        Require(TryStrToDateTime(written, again) && DateTimeToStr(again) == written,
                "a date-time's text reads back as the same text");
    }
    if (TryStrToTime(text, value)) {
        const std::string written = TimeToStr(value);
        Require(TryStrToTime(written, again) && TimeToStr(again) == written, "a time's text reads back as the same text");
    }
    return 0;
}
