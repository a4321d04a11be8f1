/*
 * Reads dates and times under the format settings in force and writes them with the same settings.
 * A parser first cuts the text into digit fields with numberFields, then gives them their meaning:
 * by the short date format's order for dates, by position for times. The Try functions report a
 * bad text by returning false, and their StrTo counterparts go through parseOrRaise to raise
 * EConvertError instead.
 */
#include <optional>
#include <vector>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SysUtils.h"

// Reading dates and times from texts, and the short forms that write them.

namespace {

// The digit count is kept because the value alone loses it: "24" and "0024" are different years.
struct NumberField {
    int value;
    std::size_t digits;
};

// Splits `text` at any of `separators` into fields of one to four digits.
std::optional<std::vector<NumberField>> numberFields(std::string_view text, std::string_view separators) {
    std::vector<NumberField> fields;
    NumberField current{0, 0};
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            if (++current.digits > 4) return std::nullopt;
            current.value = current.value * 10 + (c - '0');
        } else if (separators.find(c) != std::string_view::npos && current.digits > 0) {
            fields.push_back(current);
            current = {0, 0};
        } else {
            return std::nullopt;
        }
    }
    // A trailing separator or an empty text ends here without digits; a leading or doubled
    // separator has already failed above. A returned list therefore has at least one field.
    if (current.digits == 0) return std::nullopt;
    fields.push_back(current);
    return fields;
}

bool isDateLetter(char c) {
    return std::string_view("dDmMyY").find(c) != std::string_view::npos;
}

// The order of day, month and year in the short date format, e.g. "dmy".
std::string dateOrder(std::string_view shortDateFormat) {
    // The first occurrence of each letter counts: "yyyy-mm-dd" gives "ymd". A format that lacks
    // one of the three falls back to "dmy".
    std::string order;
    for (char c : LowerCase(shortDateFormat))
        if (isDateLetter(c) && order.find(c) == std::string::npos) order += c;
    return order.size() == 3 ? order : "dmy";
}

// The separator in force, and the one the short date format itself writes
// when that differs (a format "yyyy-mm-dd" writes dashes).
std::string dateSeparators(const TFormatSettings& settings) {
    // Repeated characters do no harm, as numberFields tests only whether a character is in the
    // set.
    std::string separators(1, settings.DateSeparator);
    for (char c : settings.ShortDateFormat)
        if (!isDateLetter(c) && c != '/' && c != '"' && c != '\'') separators += c;
    return separators;
}

int fullYear(int twoDigitYear, int window) {
    int year;
    int month;
    int day;
    DecodeDate(Date(), year, month, day);
    // With a current year of 2024 and a window of 50 the span is 1974 to 2073: 80 becomes 1980,
    // while 30 first gives 1930, lies before the start and moves to 2030. A window of 0 keeps the
    // current century.
    const int windowStart = year - window;
    const int candidate = windowStart / 100 * 100 + twoDigitYear;
    return window > 0 && candidate < windowStart ? candidate + 100 : candidate;
}

bool tryParseDate(std::string_view text, double& value) {
    const TFormatSettings& settings = FormatSettings();
    const auto fields = numberFields(text, dateSeparators(settings));
    if (!fields || fields->size() != 3) return false;
    const std::string order = dateOrder(settings.ShortDateFormat);
    int day = 0;
    int month = 0;
    int year = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const NumberField field = (*fields)[i];
        if (order[i] == 'y') {
            // The digit count decides here, so a year of one or three digits is refused.
            if (field.digits != 2 && field.digits != 4) return false;
            year = field.digits == 2 ? fullYear(field.value, settings.TwoDigitYearCenturyWindow) : field.value;
        } else if (field.digits > 2) {
            return false;
        } else {
            (order[i] == 'd' ? day : month) = field.value;
        }
    }
    return TryEncodeDate(year, month, day, value);
}

// Takes a trailing AM or PM (or A / P) off `text`; 0 when there is none.
char takeMeridiem(std::string& text) {
    const TFormatSettings& settings = FormatSettings();
    for (const auto& [marker, kind] : {std::pair{settings.TimeAMString, 'a'}, std::pair{settings.TimePMString, 'p'},
                                       std::pair{std::string("A"), 'a'}, std::pair{std::string("P"), 'p'}}) {
        // An empty marker would match every text. A text that is nothing but the marker is left
        // alone, as no clock would remain.
        if (!marker.empty() && text.size() > marker.size() &&
            SameText(text.substr(text.size() - marker.size()), marker)) {
            text = TrimRight(text.substr(0, text.size() - marker.size()));
            return kind;
        }
    }
    return 0;
}

bool tryParseTime(std::string_view text, double& value) {
    std::string clock = Trim(text);
    const char meridiem = takeMeridiem(clock);
    const char separator = FormatSettings().TimeSeparator;
    // Milliseconds follow a '.', unless the '.' separates the clock's parts.
    const std::size_t secondsEnd = separator == '.' ? std::string::npos : clock.find('.');
    const auto fields = numberFields(clock.substr(0, secondsEnd), std::string(1, separator));
    if (!fields || fields->size() < 2 || fields->size() > 3) return false;
    for (const NumberField& field : *fields)
        if (field.digits > 2) return false;
    int millisecond = 0;
    if (secondsEnd != std::string::npos) {
        // With no separators allowed, the fraction must be one run of digits, and it needs seconds
        // before it.
        const auto fraction = numberFields(clock.substr(secondsEnd + 1), "");
        if (!fraction || fields->size() != 3 || (*fraction)[0].digits > 3) return false;
        millisecond = (*fraction)[0].value;
        // Scales a short fraction to thousandths: ".5" is read as 5 with one digit and becomes
        // 500.
        for (std::size_t digits = (*fraction)[0].digits; digits < 3; ++digits) millisecond *= 10;
    }
    int hour = (*fields)[0].value;
    if (meridiem != 0) {
        if (hour < 1 || hour > 12) return false;
        // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
        hour = hour % 12 + (meridiem == 'p' ? 12 : 0);
    }
    const int minute = (*fields)[1].value;
    const int second = fields->size() == 3 ? (*fields)[2].value : 0;
    // Lower bounds need no test, since numberFields accepts no sign.
    if (hour > 23 || minute > 59 || second > 59) return false;
    value = EncodeTime(hour, minute, second, millisecond);
    return true;
}

template <class Parser>
double parseOrRaise(std::string_view text, Parser parse, const char* kind) {
    double value;
    // The message quotes the text as the caller passed it, before any trimming.
    if (!parse(text, value)) throw EConvertError("'" + std::string(text) + "' is not a valid " + kind);
    return value;
}

}  // namespace

bool TryStrToDate(std::string_view text, double& value) {
    return tryParseDate(Trim(text), value);
}

double StrToDate(std::string_view text) {
    return parseOrRaise(text, TryStrToDate, "date");
}

bool TryStrToTime(std::string_view text, double& value) {
    return tryParseTime(text, value);
}

double StrToTime(std::string_view text) {
    return parseOrRaise(text, TryStrToTime, "time");
}

bool TryStrToDateTime(std::string_view text, double& value) {
    const std::string trimmed = Trim(text);
    // Without a blank the whole text is the date and the time stays 0. A date of -2 with a time of
    // 0.25 gives -2.25.
    const std::size_t blank = trimmed.find(' ');
    double date;
    if (!tryParseDate(std::string_view(trimmed).substr(0, blank), date)) return false;
    double time = 0;
    if (blank != std::string::npos && !tryParseTime(std::string_view(trimmed).substr(blank + 1), time)) return false;
    // Before the epoch the time counts forward from midnight, so it moves the value towards zero.
    value = date < 0 ? date - time : date + time;
    return true;
}

double StrToDateTime(std::string_view text) {
    return parseOrRaise(text, TryStrToDateTime, "date and time");
}

std::string DateToStr(double value) {
    return FormatDateTime(FormatSettings().ShortDateFormat, value);
}

std::string TimeToStr(double value) {
    return FormatDateTime(FormatSettings().LongTimeFormat, value);
}

std::string DateTimeToStr(double value) {
    return FormatDateTime("c", value);
}
