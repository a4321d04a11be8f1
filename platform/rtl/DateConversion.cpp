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

int currentYear() {
    int year;
    int month;
    int day;
    DecodeDate(Date(), year, month, day);
    return year;
}

int fullYear(int shortYear, int window) {
    const int windowStart = currentYear() - window;
    const int candidate = windowStart / 100 * 100 + shortYear;
    return window > 0 && candidate < windowStart ? candidate + 100 : candidate;
}

// The numbers at the start of a date text and where they end.
struct DateFields {
    std::vector<NumberField> numbers;
    std::size_t end = 0;
};

// Reads two or three numbers of one to four digits from the start of `text`,
// each but the first after one of `separators`, with blanks allowed around
// the separators and one separator allowed after the last number, as the
// host runtime reads dates: " 5 / 6 /" holds 5 and 6.
std::optional<DateFields> dateFields(std::string_view text, std::string_view separators) {
    DateFields fields;
    std::size_t at = 0;
    const auto skipBlanks = [&] {
        while (at < text.size() && text[at] == ' ') ++at;
    };
    const auto isDigit = [&] { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    while (fields.numbers.size() < 3) {
        skipBlanks();
        if (!isDigit()) break;
        NumberField number{0, 0};
        for (; isDigit(); ++at) {
            if (++number.digits > 4) return std::nullopt;
            number.value = number.value * 10 + (text[at] - '0');
        }
        fields.numbers.push_back(number);
        fields.end = at;
        skipBlanks();
        const bool blankSeparates = at > fields.end && separators.find(' ') != std::string_view::npos;
        if (at < text.size() && text[at] != ' ' && separators.find(text[at]) != std::string_view::npos) ++at;
        else if (!blankSeparates) break;
        fields.end = at;
    }
    if (fields.numbers.size() < 2) return std::nullopt;
    return fields;
}

// The date of day, month and year numbers in the order of the short date
// format; two numbers are day and month of the current year. A year of one
// or two digits falls in the century window, one of four is taken as it is.
bool tryEncodeFields(const std::vector<NumberField>& numbers, double& value, const TFormatSettings& settings) {
    std::string order = dateOrder(settings.ShortDateFormat);
    if (numbers.size() == 2) order.erase(order.find('y'), 1);
    int day = 0;
    int month = 0;
    int year = currentYear();
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const NumberField number = numbers[i];
        if (order[i] == 'y') {
            if (number.digits == 3) return false;
            year = number.digits <= 2 ? fullYear(number.value, settings.TwoDigitYearCenturyWindow) : number.value;
        } else if (number.digits > 2) {
            return false;
        } else {
            (order[i] == 'd' ? day : month) = number.value;
        }
    }
    return TryEncodeDate(year, month, day, value);
}

// Reads the date at the start of `text`; `end` is where it stops.
bool tryParseDatePrefix(std::string_view text, double& value, std::size_t& end, const TFormatSettings& settings) {
    const auto fields = dateFields(text, dateSeparators(settings));
    if (!fields || !tryEncodeFields(fields->numbers, value, settings)) return false;
    end = fields->end;
    return true;
}

// Takes a trailing AM or PM (or A / P) off `text`; 0 when there is none.
char takeMeridiem(std::string& text, const TFormatSettings& settings) {
    for (const auto& [marker, kind] : {std::pair{settings.TimeAMString, 'a'}, std::pair{settings.TimePMString, 'p'},
                                       std::pair{std::string("A"), 'a'}, std::pair{std::string("P"), 'p'}}) {
        if (!marker.empty() && text.size() > marker.size() &&
            SameText(text.substr(text.size() - marker.size()), marker)) {
            text = TrimRight(text.substr(0, text.size() - marker.size()));
            return kind;
        }
    }
    return 0;
}

bool tryParseTime(std::string_view text, double& value, const TFormatSettings& settings) {
    std::string clock = Trim(text);
    const char meridiem = takeMeridiem(clock, settings);
    const char separator = settings.TimeSeparator;
    // Milliseconds follow a '.', unless the '.' separates the clock's parts.
    const std::size_t secondsEnd = separator == '.' ? std::string::npos : clock.find('.');
    const auto fields = numberFields(clock.substr(0, secondsEnd), std::string(1, separator));
    if (!fields || fields->size() < 2 || fields->size() > 3) return false;
    for (const NumberField& field : *fields)
        if (field.digits > 2) return false;
    int millisecond = 0;
    if (secondsEnd != std::string::npos) {
        const auto fraction = numberFields(clock.substr(secondsEnd + 1), "");
        if (!fraction || fields->size() != 3 || (*fraction)[0].digits > 3) return false;
        millisecond = (*fraction)[0].value;
        for (std::size_t digits = (*fraction)[0].digits; digits < 3; ++digits) millisecond *= 10;
    }
    int hour = (*fields)[0].value;
    if (meridiem != 0) {
        if (hour < 1 || hour > 12) return false;
        hour = hour % 12 + (meridiem == 'p' ? 12 : 0);
    }
    const int minute = (*fields)[1].value;
    const int second = fields->size() == 3 ? (*fields)[2].value : 0;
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
    const std::string trimmed = Trim(text);
    double date;
    std::size_t end;
    if (!tryParseDatePrefix(trimmed, date, end, FormatSettings()) || end != trimmed.size()) return false;
    value = date;
    return true;
}

double StrToDate(std::string_view text) {
    return parseOrRaise(text, TryStrToDate, "date");
}

bool TryStrToTime(std::string_view text, double& value) {
    return tryParseTime(text, value, FormatSettings());
}

double StrToTime(std::string_view text) {
    return parseOrRaise(text, TryStrToTime, "time");
}

bool TryStrToDateTime(std::string_view text, double& value) {
    return TryStrToDateTime(text, value, FormatSettings());
}

bool TryStrToDateTime(std::string_view text, double& value, const TFormatSettings& settings) {
    const std::string trimmed = Trim(text);
    double date;
    std::size_t end;
    if (!tryParseDatePrefix(trimmed, date, end, settings)) return false;
    const std::string_view rest = std::string_view(trimmed).substr(end);
    double time = 0;
    if (!rest.empty() && (rest.front() != ' ' || !tryParseTime(rest, time, settings))) return false;
    value = ComposeDateTime(date, time);
    return true;
}

double StrToDateTime(std::string_view text) {
    return parseOrRaise(text, [](std::string_view given, double& value) { return TryStrToDateTime(given, value); },
                        "date and time");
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
