#pragma once

#include <string>
#include <string_view>

namespace vbrt {

// A date as the language holds it: days since 30 December 1899, the time of day as the fraction
// (before 1899 the fraction still counts forward from midnight).
struct Date {
    double serial = 0;
    friend bool operator==(const Date&, const Date&) = default;
    friend auto operator<=>(const Date&, const Date&) = default;
};

// The order of day, month and year in the system's short dates.
enum class DateOrder { MDY, DMY, YMD };

// Month 13 is January of the next year, day 0 the last day of the month before; years 0-29 are
// 2000-2029 and 30-99 are 1930-1999. Error 5 outside the years 100 to 9999.
Date DateSerial(int year, int month, int day);
Date TimeSerial(int hour, int minute, int second);

int Year(Date d);
int Month(Date d);
int Day(Date d);
int Weekday(Date d); // 1 is Sunday
int Hour(Date d);
int Minute(Date d);
int Second(Date d);

// The clock of the runtime's state (the system's local time when none is set).
Date Now();
Date Today(); // Now without the time of day

// Reads a date by the system's rules: numbers in the settings' order separated by the date
// separator, "/", "-", "." or blanks, English month names, and an optional time ("10:30",
// "10:30:15 PM"). A year of four digits first reads as year, month, day.
bool ParseDate(std::string_view text, Date& out);
Date DateValue(std::string_view text); // error 13 when the text is not a date
bool IsDate(std::string_view text);

// The date as CStr gives it: the short date in the settings' order and separator with a
// four-digit year, then the time ("h:mm:ss AM") when it is not midnight; the time alone for day 0.
std::string DateText(Date d);

} // namespace vbrt
