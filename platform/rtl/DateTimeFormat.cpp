#include <algorithm>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SysUtils.h"

// FormatDateTime: writes a date-time by a pattern of the runtime's
// specifiers. Specifiers are case-insensitive; anything else is copied.

namespace {

std::string padded(int number, std::size_t width) {
    std::string digits = std::to_string(number);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

bool hasMeridiem(std::string_view pattern) {
    const std::string lower = LowerCase(pattern);
    return lower.find("am/pm") != std::string::npos || lower.find("a/p") != std::string::npos ||
           lower.find("ampm") != std::string::npos;
}

class DateTimeWriter {
public:
    DateTimeWriter(double value, const TFormatSettings& settings, int depth = 0)
        : value_(value), depth_(depth), settings_(settings) {
        DecodeDate(value, year_, month_, day_);
        DecodeTime(value, hour_, minute_, second_, millisecond_);
    }

    std::string write(std::string_view pattern) {
        twelveHour_ = hasMeridiem(pattern);
        char lastLetter = 0;
        std::size_t i = 0;
        while (i < pattern.size()) {
            const char c = LowCase(pattern[i]);
            std::size_t run = 1;
            while (i + run < pattern.size() && LowCase(pattern[i + run]) == c) ++run;
            if (c == '"' || c == '\'') {
                i = writeQuoted(pattern, i);
            } else if (c == 'a') {
                i += writeMeridiem(pattern.substr(i));
            } else {
                // An m or mm right after an hour is the minute.
                const char specifier = c == 'm' && lastLetter == 'h' && run <= 2 ? 'n' : c;
                if (c >= 'a' && c <= 'z') lastLetter = specifier;
                i += writeSpecifier(specifier, run, pattern.substr(i, run));
            }
        }
        return std::move(out_);
    }

private:
    // Writes one run of a repeated specifier letter; returns how many
    // characters of the pattern it used.
    std::size_t writeSpecifier(char specifier, std::size_t run, std::string_view text) {
        switch (specifier) {
            case 'd': return writeDay(run);
            case 'm': return writeMonth(run);
            case 'y': out_ += run <= 2 ? padded(year_ % 100, 2) : padded(year_, 4); return run;
            case 'h': return writeNumber(displayHour(), run);
            case 'n': return writeNumber(minute_, run);
            case 's': return writeNumber(second_, run);
            case 'z': out_ += padded(millisecond_, run >= 3 ? 3 : 1); return std::min<std::size_t>(run, 3);
            case 't': return writeTime(run);
            case 'c': writeDateAndTime(); return 1;
            case '/': out_ += settings_.DateSeparator; return 1;
            case ':': out_ += settings_.TimeSeparator; return 1;
            default: out_.append(text.substr(0, 1)); return 1;
        }
    }

    // One letter writes the number as it is, two pad it to two digits.
    std::size_t writeNumber(int number, std::size_t run) {
        const std::size_t used = std::min<std::size_t>(run, 2);
        out_ += padded(number, used);
        return used;
    }

    std::size_t writeTime(std::size_t run) {
        nested(run == 1 ? settings_.ShortTimeFormat : settings_.LongTimeFormat);
        return std::min<std::size_t>(run, 2);
    }

    // Copies the text between the quote at `open` and the next one of the
    // same kind (or the end); returns the index after the closing quote.
    std::size_t writeQuoted(std::string_view pattern, std::size_t open) {
        const std::size_t close = std::min(pattern.find(pattern[open], open + 1), pattern.size());
        out_.append(pattern.substr(open + 1, close - open - 1));
        return close + 1;
    }

    std::size_t writeDay(std::size_t run) {
        if (run <= 2) out_ += padded(day_, run);
        else if (run == 3) out_ += settings_.ShortDayNames[static_cast<std::size_t>(DayOfWeek(value_) - 1)];
        else if (run == 4) out_ += settings_.LongDayNames[static_cast<std::size_t>(DayOfWeek(value_) - 1)];
        else nested(settings_.ShortDateFormat);
        return std::min<std::size_t>(run, 5);
    }

    std::size_t writeMonth(std::size_t run) {
        if (run <= 2) out_ += padded(month_, run);
        else if (run == 3) out_ += settings_.ShortMonthNames[static_cast<std::size_t>(month_ - 1)];
        else out_ += settings_.LongMonthNames[static_cast<std::size_t>(month_ - 1)];
        return std::min<std::size_t>(run, 4);
    }

    // "am/pm" and "a/p" keep the case the pattern writes them in; "ampm"
    // writes the settings' texts. Any other 'a' is a literal.
    std::size_t writeMeridiem(std::string_view rest) {
        const bool afternoon = hour_ >= 12;
        const std::string lower = LowerCase(rest.substr(0, 5));
        if (lower.starts_with("am/pm")) {
            out_.append(rest.substr(afternoon ? 3 : 0, 2));
            return 5;
        }
        if (lower.starts_with("a/p")) {
            out_.append(rest.substr(afternoon ? 2 : 0, 1));
            return 3;
        }
        if (lower.starts_with("ampm")) {
            out_ += afternoon ? settings_.TimePMString : settings_.TimeAMString;
            return 4;
        }
        out_.append(rest.substr(0, 1));
        return 1;
    }

    void writeDateAndTime() {
        nested(settings_.ShortDateFormat);
        if (hour_ != 0 || minute_ != 0 || second_ != 0) {
            out_ += ' ';
            nested(settings_.LongTimeFormat);
        }
    }

    // Writes a pattern of the settings in place. The depth limit keeps a
    // settings pattern that names itself ("ddddd" as the short date format)
    // from recursing without end.
    void nested(std::string_view pattern) {
        if (depth_ < kMaxDepth) out_ += DateTimeWriter(value_, settings_, depth_ + 1).write(pattern);
    }

    int displayHour() const {
        if (!twelveHour_) return hour_;
        return hour_ % 12 == 0 ? 12 : hour_ % 12;
    }

    static constexpr int kMaxDepth = 2;

    double value_;
    int depth_;
    const TFormatSettings& settings_;
    int year_, month_, day_;
    int hour_, minute_, second_, millisecond_;
    bool twelveHour_ = false;
    std::string out_;
};

}  // namespace

std::string FormatDateTime(std::string_view pattern, double value) {
    return FormatDateTime(pattern, value, FormatSettings());
}

std::string FormatDateTime(std::string_view pattern, double value, const TFormatSettings& settings) {
    return DateTimeWriter(value, settings).write(pattern);
}
