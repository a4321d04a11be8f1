#pragma once

#include <string>
#include <string_view>

struct TFormatSettings;

// Date-times are doubles: days since 1899-12-30, the fraction is the time of day.

double EncodeDate(int year, int month, int day);  // raises EConvertError on an impossible date
bool TryEncodeDate(int year, int month, int day, double& value);
void DecodeDate(double value, int& year, int& month, int& day);
double EncodeTime(int hour, int minute, int second, int millisecond);
void DecodeTime(double value, int& hour, int& minute, int& second, int& millisecond);
// A date's day number with a time of day: before 1899-12-30 the time counts
// forward from the day's midnight, so it takes the day number towards zero.
double ComposeDateTime(double date, double time);
double Date();  // today, local time
double Now();   // now, local time
double IncDay(double value, int days);
int DayOfWeek(double value);  // 1 = Sunday ... 7 = Saturday

// Conversions follow the short date format's order of day, month and year and
// the date separator in force (one- or two-digit day and month, two- or
// four-digit year). An impossible date is no date.
double StrToDate(std::string_view text);  // raises EConvertError
bool TryStrToDate(std::string_view text, double& value);
// Times are h:n[:s[.z]] with the time separator, optionally followed by AM or PM.
double StrToTime(std::string_view text);  // raises EConvertError
bool TryStrToTime(std::string_view text, double& value);
// A date, optionally followed by blanks and a time.
double StrToDateTime(std::string_view text);  // raises EConvertError
bool TryStrToDateTime(std::string_view text, double& value);
// The same with a set of settings other than the process's (a server session's own).
bool TryStrToDateTime(std::string_view text, double& value, const TFormatSettings& settings);
std::string DateToStr(double value);
std::string TimeToStr(double value);
std::string DateTimeToStr(double value);  // the date, and the time when it is not midnight
// d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz am/pm "quoted" 'quoted' / :
std::string FormatDateTime(std::string_view pattern, double value);
std::string FormatDateTime(std::string_view pattern, double value, const TFormatSettings& settings);
