#include "platform/rtl/DateUtils.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/rtl/Exceptions.h"

// Calendar arithmetic on days since 1899-12-30 and the local clock.

namespace {

using namespace std::chrono;

constexpr std::int64_t kMillisecondsPerDay = 86'400'000;
constexpr sys_days kEpoch = sys_days(year(1899) / December / 30);

// A date-time split into whole days and milliseconds of the day. The time of
// a date before the epoch counts forward from its midnight, so -1.25 is
// 1899-12-29 06:00, as the runtime keeps it.
struct DayAndTime {
    std::int64_t day;
    std::int64_t millisecond;
};

// Rounds the fraction to the nearest millisecond, since a double seldom holds a clock time
// exactly.
DayAndTime split(double value) {
    DayAndTime parts{static_cast<std::int64_t>(std::trunc(value)), 0};
    parts.millisecond = std::llround(std::fabs(value - static_cast<double>(parts.day)) * kMillisecondsPerDay);
    // Rounding can fill the whole day: 1.9999999999 gives 86,400,000 ms, which becomes day 2 at 0
    // ms. Without the carry DecodeTime would report hour 24.
    if (parts.millisecond >= kMillisecondsPerDay) {
        parts.millisecond -= kMillisecondsPerDay;
        parts.day += value < 0 ? -1 : 1;
    }
    return parts;
}

double localDateTime(bool withTime) {
    // Date and time come from this single reading, so a midnight between two readings cannot pair
    // the old date with the new time.
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const double date = EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    if (!withTime) return date;
    const auto milliseconds = duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    // tm_sec may be 60 in a leap second, which EncodeTime would refuse with an exception.
    return date + EncodeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59), static_cast<int>(milliseconds));
}

}  // namespace

bool TryEncodeDate(int yearNumber, int month, int day, double& value) {
    if (yearNumber < 1 || yearNumber > 9999) return false;
    const year_month_day date{year(yearNumber), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    // ok() rejects dates such as 31 April or 29 February of a common year, but it sees only the
    // converted unsigned numbers, so the sign of the originals is tested here. On failure `value`
    // stays untouched.
    if (month < 1 || day < 1 || !date.ok()) return false;
    value = static_cast<double>((sys_days(date) - kEpoch).count());
    return true;
}

double EncodeDate(int year, int month, int day) {
    double value;
    if (!TryEncodeDate(year, month, day, value)) throw EConvertError("Invalid argument to date encode");
    return value;
}

void DecodeDate(double value, int& yearNumber, int& month, int& day) {
    const year_month_day date{kEpoch + days(split(value).day)};
    yearNumber = static_cast<int>(date.year());
    month = static_cast<int>(static_cast<unsigned>(date.month()));
    day = static_cast<int>(static_cast<unsigned>(date.day()));
}

double EncodeTime(int hour, int minute, int second, int millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw EConvertError("Invalid argument to time encode");
    // 60LL moves the sum to 64 bits. 06:00 gives 21,600,000 ms, a quarter of a day, so the result
    // is 0.25; it stays below 1 for every accepted time.
    const std::int64_t total = ((hour * 60LL + minute) * 60 + second) * 1000 + millisecond;
    return static_cast<double>(total) / kMillisecondsPerDay;
}

void DecodeTime(double value, int& hour, int& minute, int& second, int& millisecond) {
    const std::int64_t total = split(value).millisecond;
    millisecond = static_cast<int>(total % 1000);
    second = static_cast<int>(total / 1000 % 60);
    minute = static_cast<int>(total / 60'000 % 60);
    // No modulo is needed because split keeps the total under one day: 0.75 is 64,800,000 ms, hour
    // 18.
    hour = static_cast<int>(total / 3'600'000);
}

int DayOfWeek(double value) {
    // 1899-12-30 was a Saturday; the week runs Sunday = 1 to Saturday = 7.
    const std::int64_t day = split(value).day;
    // Day 0 gives 6 + 1 = 7. The second modulo serves negative days, where % keeps the sign: day
    // -8 gives -2, then 5, then 6, a Friday. DateTimeWriter indexes its day names with the result
    // less one, so it must stay within 1 to 7.
    return static_cast<int>(((day + 6) % 7 + 7) % 7) + 1;
}

double ComposeDateTime(double date, double time) {
    return date < 0 ? date - time : date + time;
}

double Date() {
    return localDateTime(false);
}

double Now() {
    return localDateTime(true);
}

double IncDay(double value, int days) {
    return value + days;
}
