/*
 * Checks the conversions between calendar dates, day numbers and texts. A date is a double whose
 * whole part counts days from 30 December 1899 and whose fraction is the time of day. The text
 * tests first set the formats, separators and names in the settings, because reading and writing
 * both follow them. Refused input makes the Try functions return false and the others throw
 * EConvertError. Expectations for texts with a short or absent year are worked out from today's
 * date, so they hold whatever year the tests run in.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <tuple>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "tests/platform/rtl/SettingsFixture.h"

TEST(Calendar, DaysCountFromTheEndOf1899) {
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
    EXPECT_EQ(EncodeDate(1900, 1, 1), 2);
    EXPECT_EQ(EncodeDate(2024, 1, 5), 45296);
    EXPECT_EQ(EncodeDate(1899, 12, 29), -1);
    EXPECT_EQ(EncodeDate(2024, 3, 1) - EncodeDate(2024, 2, 28), 2);  // a leap year
    EXPECT_EQ(EncodeDate(1900, 3, 1) - EncodeDate(1900, 2, 28), 1);  // 1900 was not
}

TEST(Calendar, RefusesImpossibleDates) {
    // Starts at 5 and is compared after the loop, so a refused date that still wrote a result
    // would be noticed.
    double value = 5;
    // Besides days and months out of range, the years 0 and 10000 mark the limits: the calendar
    // runs from year 1 to year 9999.
    for (auto [year, month, day] : {std::tuple{2024, 2, 30}, std::tuple{2023, 2, 29}, std::tuple{2024, 13, 1},
                                    std::tuple{2024, 0, 1}, std::tuple{2024, 4, 31}, std::tuple{0, 1, 1},
                                    std::tuple{10000, 1, 1}, std::tuple{2024, 1, 0}}) {
        EXPECT_FALSE(TryEncodeDate(year, month, day, value)) << year << "-" << month << "-" << day;
        EXPECT_THROW(EncodeDate(year, month, day), EConvertError);
    }
    EXPECT_EQ(value, 5);
}

TEST(Calendar, DecodesDatesAndTimesBackIncludingBeforeTheEpoch) {
    // The two extremes are the ends of that calendar, 31 December 9999 and 1 January of year 1.
    // The others lie at and around day zero.
    for (double days : {0.0, 1.0, 45296.0, 2958465.0, -1.0, -693593.0}) {
        int year, month, day;
        DecodeDate(days, year, month, day);
        EXPECT_EQ(EncodeDate(year, month, day), days);
    }
    int year, month, day, hour, minute, second, millisecond;
    const double noonAndABit = EncodeDate(2024, 2, 29) + EncodeTime(12, 30, 15, 250);
    DecodeDate(noonAndABit, year, month, day);
    DecodeTime(noonAndABit, hour, minute, second, millisecond);
    EXPECT_EQ(std::tuple(year, month, day, hour, minute, second, millisecond), std::tuple(2024, 2, 29, 12, 30, 15, 250));

    // Before the epoch the fraction still counts forward from midnight: -1.25 is 29 Dec 1899, 06:00.
    DecodeDate(-1.25, year, month, day);
    DecodeTime(-1.25, hour, minute, second, millisecond);
    EXPECT_EQ(std::tuple(year, month, day, hour), std::tuple(1899, 12, 29, 6));

    // A time a hair before midnight rounds into the next day, never to 24:00.
    DecodeDate(1.9999999999, year, month, day);
    DecodeTime(1.9999999999, hour, minute, second, millisecond);
    // The missing 1e-10 of a day is under a hundredth of a millisecond, so the time rounds to
    // 00:00. The date must carry as well, from 31 December 1899 to 1 January 1900; if just one of
    // the two functions rounded up, the pair would be a day off.
    EXPECT_EQ(std::tuple(day, hour, minute, second), std::tuple(1, 0, 0, 0));
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
}

TEST(Calendar, TodayNowAndDayArithmetic) {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    // The expected date is the local one, not UTC. The C structure counts years from 1900 and
    // months from 0, hence the two additions below.
    localtime_r(&seconds, &local);
    const double today = Date();
    EXPECT_EQ(today, EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday));
    const double now = Now();
    EXPECT_GE(now, today);
    EXPECT_LT(now, today + 1.0001);  // the day may turn between the two calls
    EXPECT_EQ(IncDay(EncodeDate(2024, 2, 28), 2), EncodeDate(2024, 3, 1));
    EXPECT_EQ(IncDay(EncodeDate(2024, 1, 1), -1), EncodeDate(2023, 12, 31));
    // Days of the week run from 1 for Sunday to 7 for Saturday. Day -1, 29 December 1899, was a
    // Friday too, so a negative remainder must not leak into the result.
    EXPECT_EQ(DayOfWeek(EncodeDate(2024, 1, 5)), 6);  // a Friday
    EXPECT_EQ(DayOfWeek(EncodeDate(2023, 12, 31)), 1);
    EXPECT_EQ(DayOfWeek(-1), 6);
}

class DateTextTest : public SettingsFixture {
protected:
    // A date text under a short date format and date separator.
    struct FormattedDate {
        const char* format;
        char separator;
        const char* text;
    };

    // Must run before a text is read or written, since the format gives the order of the parts and
    // the separator is a setting of its own.
    void UseFormat(const char* format, char separator) {
        settings().ShortDateFormat = format;
        settings().DateSeparator = separator;
    }
    // True only if the text is rejected and the output still holds the -123 it started with.
    static bool Refused(const char* text) {
        double value = -123;
        return !TryStrToDate(text, value) && value == -123;
    }
};

TEST_F(DateTextTest, ReadsTheOrderOfTheShortDateFormat) {
    const double fifthOfJanuary = EncodeDate(2024, 1, 5);
    // The same day is written in nine ways, and a swapped day and month would show as 1 May.
    // Blanks at the ends and missing leading zeros do no harm. Under "yyyy-mm-dd" with '/' as the
    // separator, both the format's own dash and the slash are read.
    for (const FormattedDate& c :
         {FormattedDate{"dd/mm/yyyy", '/', "05/01/2024"}, FormattedDate{"dd/mm/yyyy", '/', "5/1/2024"},
          FormattedDate{"d/m/yy", '/', " 5/01/24 "}, FormattedDate{"mm/dd/yyyy", '/', "01/05/2024"},
          FormattedDate{"m/d/yyyy", '/', "1/5/2024"}, FormattedDate{"yyyy-mm-dd", '-', "2024-01-05"},
          FormattedDate{"yyyy-mm-dd", '/', "2024-01-05"}, FormattedDate{"yyyy-mm-dd", '/', "2024/1/5"},
          FormattedDate{"dd.mm.yyyy", '.', "05.01.2024"}}) {
        UseFormat(c.format, c.separator);
        double value = 0;
        EXPECT_TRUE(TryStrToDate(c.text, value)) << c.format << " " << c.text;
        EXPECT_EQ(value, fifthOfJanuary) << c.format << " " << c.text;
    }
}

TEST_F(DateTextTest, RefusesTextsThatAreNoDateUnderTheFormatInForce) {
    UseFormat("dd/mm/yyyy", '/');
    // The list covers days the month does not have, missing or surplus parts, the wrong separator,
    // stray letters and signs, and years of three or five digits. The very long digit runs exceed
    // an integer and must be refused rather than wrap around to a plausible day or month.
    for (const char* text : {"31/02/2024", "29/02/2023", "13/13/2024", "00/01/2024", "", "   ", "abc", "05",
                             "05/", "31/02", "05 01 2024", "05/01/2024//", "05/01/2024/1", "5-1-2024", "05/01/202", "05/01/02024", "005/01/2024", "a5/01/2024",
                             "05//2024", "05/01/2024x", "-5/01/2024", "366666666666666/", "05/034000000000000/220"}) {
        EXPECT_TRUE(Refused(text)) << text;
        EXPECT_THROW(StrToDate(text), EConvertError) << text;
    }
    UseFormat("mm/dd/yyyy", '/');
    // The order of the format is binding: a 31 in the month's place is not swapped with the day to
    // make the text fit.
    EXPECT_TRUE(Refused("31/01/2024"));  // month 31
    EXPECT_FALSE(Refused("01/31/2024"));
    UseFormat("yyyy-mm-dd", '-');
    EXPECT_TRUE(Refused("05-01-2024"));
    EXPECT_TRUE(Refused("2024-02-31"));
}

// What the host runtime also reads: no year (the current one), a year of
// one digit, blanks around the separators and a separator after the end.
TEST_F(DateTextTest, ReadsTheShortFormsOfTheHostRuntime) {
    // Texts without a year take the current one, so it is fetched here and used in the expected
    // dates.
    int thisYear, month, day;
    DecodeDate(Date(), thisYear, month, day);
    struct Case {
        const char* format;
        const char* text;
        int year, month, day;
    };
    for (const Case& c : {
             Case{"dd/mm/yyyy", "1/12", thisYear, 12, 1},
             Case{"dd/mm/yyyy", "29/02", thisYear, 2, 29},
             Case{"mm/dd/yyyy", "1/12", thisYear, 1, 12},
             Case{"yyyy-mm-dd", "1-12", thisYear, 1, 12},
             Case{"dd/mm/yyyy", "5/6/7", 2007, 6, 5},
             Case{"dd/mm/yyyy", "05 / 06 / 2026", 2026, 6, 5},
             Case{"dd/mm/yyyy", " 05 /06/ 2026 ", 2026, 6, 5},
             Case{"dd/mm/yyyy", "05/06/2026/", 2026, 6, 5},
             Case{"dd/mm/yyyy", "05/06/", thisYear, 6, 5},
             Case{"dd/mm/yyyy", "05 / 06 /", thisYear, 6, 5},
         }) {
        // The third character tells the formats apart: "dd/" and "mm/" have a slash there, while
        // "yyyy" has a letter and takes the dash.
        UseFormat(c.format, c.format[2] == '/' ? '/' : '-');
        double value = 0;
        // 29/02 without a year exists just in leap years. Whether it should be read is therefore
        // decided by TryEncodeDate for the current year instead of being fixed in the table.
        const bool possible = TryEncodeDate(c.year, c.month, c.day, value);
        double read = -1;
        EXPECT_EQ(TryStrToDate(c.text, read), possible) << c.format << " '" << c.text << "'";
        if (possible) {
            EXPECT_EQ(read, value) << c.format << " '" << c.text << "'";
        }
    }
    UseFormat("dd/mm/yyyy", '/');
    // Blanks within the date must not be mistaken for the gap before the time.
    EXPECT_DOUBLE_EQ(StrToDateTime("05 / 06 / 2026 10:30"), EncodeDate(2026, 6, 5) + EncodeTime(10, 30, 0, 0));
    EXPECT_DOUBLE_EQ(StrToDateTime("1/12 08:00"), EncodeDate(thisYear, 12, 1) + EncodeTime(8, 0, 0, 0));
    // No year has a 30 February, so this one is refused whatever the current year is.
    EXPECT_TRUE(Refused("30/02"));
    // Tolerating blanks does not loosen the rule on years: three digits are still refused.
    EXPECT_TRUE(Refused("5 / 6 / 202"));
}

TEST_F(DateTextTest, TwoDigitYearsFallInTheWindowAroundToday) {
    UseFormat("dd/mm/yy", '/');
    int thisYear, month, day;
    DecodeDate(Date(), thisYear, month, day);
    auto yearOf = [](const std::string& text) {
        int year, month, day;
        DecodeDate(StrToDate(text), year, month, day);
        return year;
    };
    // Pads with a zero, so that 2007 gives "07" and not the one-digit form tested above.
    auto twoDigits = [](int year) { return (year % 100 < 10 ? "0" : "") + std::to_string(year % 100); };
    // The window runs from 50 years back to 49 years ahead, one hundred years in which every pair
    // of digits occurs once. In 2024, for example, 74 would mean 1974 and 73 would mean 2073. Both
    // ends are checked, where an error of one year would show.
    EXPECT_EQ(yearOf("01/01/" + twoDigits(thisYear)), thisYear);
    EXPECT_EQ(yearOf("01/01/" + twoDigits(thisYear - 50)), thisYear - 50);
    EXPECT_EQ(yearOf("01/01/" + twoDigits(thisYear + 49)), thisYear + 49);
}

TEST_F(DateTextTest, WritesWithTheShortDateFormatAndReadsItBack) {
    // Day 9 and month 3 could each pass for the other, so a wrong order changes the text, and both
    // have one digit, which shows the padding.
    const double date = EncodeDate(2024, 3, 9);
    for (const FormattedDate& c :
         {FormattedDate{"dd/mm/yyyy", '/', "09/03/2024"}, FormattedDate{"d/m/yyyy", '-', "9-3-2024"},
          FormattedDate{"mm/dd/yyyy", '/', "03/09/2024"}, FormattedDate{"yyyy-mm-dd", '-', "2024-03-09"},
          FormattedDate{"dd/mm/yy", '/', "09/03/24"}}) {
        UseFormat(c.format, c.separator);
        EXPECT_EQ(DateToStr(date), c.text) << c.format;
        EXPECT_EQ(StrToDate(DateToStr(date)), date) << c.format;
    }
}

// Sums of a date and a time are compared with EXPECT_DOUBLE_EQ, since the fraction may differ in
// its last bits depending on how it was added up.
TEST_F(DateTextTest, DateTimesCarryAnOptionalTime) {
    UseFormat("dd/mm/yyyy", '/');
    const double date = EncodeDate(2024, 1, 5);
    EXPECT_EQ(StrToDateTime("05/01/2024"), date);
    EXPECT_DOUBLE_EQ(StrToDateTime("05/01/2024 10:30"), date + EncodeTime(10, 30, 0, 0));
    EXPECT_DOUBLE_EQ(StrToDateTime(" 05/01/2024   10:30:15 "), date + EncodeTime(10, 30, 15, 0));
    // Digits after the point are a fraction of a second: .5 means 500 milliseconds, not 5.
    EXPECT_DOUBLE_EQ(StrToDateTime("05/01/2024 10:30:15.5"), date + EncodeTime(10, 30, 15, 500));
    // On the twelve-hour clock 12:05 am is five past midnight, hour 0, and 1:05 PM is hour 13.
    EXPECT_DOUBLE_EQ(StrToDateTime("05/01/2024 12:05 am"), date + EncodeTime(0, 5, 0, 0));
    EXPECT_DOUBLE_EQ(StrToDateTime("05/01/2024 1:05 PM"), date + EncodeTime(13, 5, 0, 0));
    EXPECT_DOUBLE_EQ(StrToTime("23:59:59"), EncodeTime(23, 59, 59, 0));
    // With a point as the time separator, "10.30.15" is hours, minutes and seconds and not a
    // fraction. The empty morning marker must not disturb the reading either.
    settings().TimeSeparator = '.';
    settings().TimeAMString = "";
    EXPECT_DOUBLE_EQ(StrToTime("10.30.15"), EncodeTime(10, 30, 15, 0));
    // The colon is put back because the texts that follow, read and written, use it.
    settings().TimeSeparator = ':';
    // A time needs at least hours and minutes, an hour of at most two digits, and no hour above 12
    // beside PM. A time alone is no date-time, although StrToTime would read it.
    for (const char* text : {"05/01/2024 25:00", "05/01/2024 10", "05/01/2024 10:60", "05/01/2024 x",
                             "05/01/2024 13:00 PM", "05/01/2024 010:30", "31/02/2024 10:00", "10:30"}) {
        double value = 1;
        EXPECT_FALSE(TryStrToDateTime(text, value)) << text;
        EXPECT_THROW(StrToDateTime(text), EConvertError) << text;
    }
    // A time of exactly midnight is left out of the text, and reading a text without a time gives
    // midnight again.
    EXPECT_EQ(DateTimeToStr(date), "05/01/2024");
    EXPECT_EQ(DateTimeToStr(date + EncodeTime(10, 30, 15, 0)), "05/01/2024 10:30:15");
    EXPECT_EQ(TimeToStr(EncodeTime(7, 5, 3, 0)), "07:05:03");
    EXPECT_DOUBLE_EQ(StrToDateTime(DateTimeToStr(date + EncodeTime(10, 30, 15, 0))), date + EncodeTime(10, 30, 15, 0));
}

class FormatDateTimeTest : public SettingsFixture {
protected:
    // Fixed English names and a fixed date format keep the results independent of the machine's
    // language.
    void SetUp() override {
        settings().LongMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
        settings().ShortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        settings().LongDayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
        settings().ShortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
        settings().ShortDateFormat = "dd/mm/yyyy";
        settings().DateSeparator = '/';
    }
};

TEST_F(FormatDateTimeTest, Specifiers) {
    // Day, month, minute and second have one digit, so padded and plain specifiers give different
    // texts. The hour 14 separates the 24-hour clock from the 12-hour one.
    const double value = EncodeDate(2024, 3, 9) + EncodeTime(14, 5, 7, 45);
    struct Case {
        const char* pattern;
        const char* expected;
    };
    // Specifiers ignore case, and quoted text is copied as it stands; a quote left open runs to
    // the end of the pattern. "ddddd" stands for the short date format and "c" for that date
    // followed by the time.
    for (const Case& c : {
             Case{"d dd ddd dddd", "9 09 Sat Saturday"},
             Case{"m mm mmm mmmm", "3 03 Mar March"},
             Case{"yy yyyy", "24 2024"},
             Case{"h hh n nn s ss", "14 14 5 05 7 07"},
             Case{"hh:nn:ss.zzz", "14:05:07.045"},
             Case{"hh:mm", "14:05"},  // m right after an hour is the minute
             Case{"h mmm", "14 Mar"},
             Case{"h:mm am/pm", "2:05 pm"},
             Case{"h:mm AM/PM", "2:05 PM"},
             Case{"h a/p", "2 p"},
             Case{"MMMM \"DE\" YYYY", "March DE 2024"},
             Case{"'day' d 'of' mmmm", "day 9 of March"},
             Case{"dd/mm/yyyy", "09/03/2024"},
             Case{"ddddd", "09/03/2024"},
             Case{"c", "09/03/2024 14:05:07"},
             Case{"yyyymmdd", "20240309"},
             Case{"[dd]", "[09]"},
             Case{"\"unclosed", "unclosed"},
             Case{"", ""},
         }) {
        EXPECT_EQ(FormatDateTime(c.pattern, value), c.expected) << c.pattern;
    }
    // Hour 0 is written as 12 on the twelve-hour clock.
    EXPECT_EQ(FormatDateTime("hh:nn am/pm", EncodeTime(0, 30, 0, 0)), "12:30 am");
    settings().ShortDateFormat = "ddddd";  // names itself: written as nothing rather than without end
    // The date part comes out empty, so the blank between date and time is what remains in front
    // of the time.
    EXPECT_EQ(FormatDateTime("[c]", value), "[ 14:05:07]");
    settings().DateSeparator = '-';
    settings().TimeSeparator = '.';
    // The slash and the colon in a pattern stand for the separators in the settings and are not
    // copied literally.
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", value), "09-03-2024 14.05");
}

// Sets LC_ALL for one test and puts back what it was.
class ScopedLocale {
public:
    explicit ScopedLocale(const char* name) {
        // The value is copied because setenv may invalidate the pointer that getenv returned.
        if (const char* value = std::getenv("LC_ALL")) saved_ = value;
        Use(name);
    }
    ~ScopedLocale() {
        // A variable that did not exist before is removed again, which is not the same as leaving
        // it empty; the optional keeps the two cases apart.
        if (saved_) setenv("LC_ALL", saved_->c_str(), 1);
        else unsetenv("LC_ALL");
    }
    // Leaves the saved value alone, so a test may switch locales several times and the destructor
    // still restores the first state.
    void Use(const char* name) { setenv("LC_ALL", name, 1); }

private:
    std::optional<std::string> saved_;
};

TEST(LocaleNames, MonthAndDayNamesComeFromTheLocale) {
    TFormatSettings names;
    ScopedLocale locale("es_ES.UTF-8");
    // The names are read from the environment at the time of this call, so every change of locale
    // below is followed by another load.
    LoadLocaleNames(names);
    EXPECT_EQ(names.LongMonthNames[0], "enero");
    EXPECT_EQ(names.LongMonthNames[2], "marzo");
    EXPECT_EQ(names.LongDayNames[3], "miércoles");
    // UpperCase changes just the ASCII letters, so the accented é keeps its lower case.
    EXPECT_EQ(UpperCase(names.LongDayNames[3]), "MIéRCOLES");

    locale.Use("C");
    LoadLocaleNames(names);
    EXPECT_EQ(names.LongMonthNames[0], "January");
    EXPECT_EQ(names.ShortDayNames[0], "Sun");

    // With nothing to load for this name, the months are expected in English.
    locale.Use("qq_QQ");  // a language without data
    LoadLocaleNames(names);
    EXPECT_EQ(names.LongMonthNames[11], "December");
}

TEST_F(FormatDateTimeTest, SpanishPeriodHeading) {
    {
        // The locale has to last just for the load. The names stay in the settings after the
        // block, so the formatting below runs under the restored environment.
        ScopedLocale locale("es_ES.UTF-8");
        LoadLocaleNames(settings());
    }
    // The quotes keep the D of "DE" from being read as a day specifier. The Spanish names arrive
    // in lower case and UpperCase raises them.
    const std::string heading = UpperCase(FormatDateTime("MMMM \"DE\" YYYY", EncodeDate(2024, 1, 5))) + " A " +
                                UpperCase(FormatDateTime("MMMM \"DE\" YYYY", EncodeDate(2024, 3, 20)));
    EXPECT_EQ(heading, "ENERO DE 2024 A MARZO DE 2024");
}
