#pragma once

#include <array>
#include <string>

// The process-wide format settings. They live in the platform library, so the
// host and the module see one copy; the module's start-up changes the short
// date format and everyone after it reads the new one.
struct TFormatSettings {
    std::string ShortDateFormat = "dd/mm/yyyy";
    char DateSeparator = '/';
    std::string LongTimeFormat = "hh:nn:ss";
    std::string ShortTimeFormat = "hh:nn";
    char TimeSeparator = ':';
    std::string TimeAMString = "AM";
    std::string TimePMString = "PM";
    // A two-digit year is read within this many years before today and the
    // rest of its century after ("75" is 2075 in 2026, "76" is 1976).
    int TwoDigitYearCenturyWindow = 50;
    char DecimalSeparator = '.';
    char ThousandSeparator = ',';
    std::string CurrencyString = "$";
    int CurrencyFormat = 0;         // 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $"
    int NegCurrFormat = 1;          // 1 "-$1"
    int CurrencyDecimals = 2;
    std::array<std::string, 12> LongMonthNames;   // from the locale through ICU
    std::array<std::string, 12> ShortMonthNames;
    std::array<std::string, 7> LongDayNames;      // Sunday first
    std::array<std::string, 7> ShortDayNames;
};

TFormatSettings& FormatSettings();
// Reloads month and day names from the process locale (LC_TIME, LANG).
void LoadLocaleNames(TFormatSettings& settings);
// Month and day names of a language ("es") through ICU, whatever the
// process locale; false, and the names untouched, when ICU has no data for it.
bool LoadLanguageNames(TFormatSettings& settings, const std::string& language);
