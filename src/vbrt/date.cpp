/*
 * Handles dates as serial numbers: whole days from 30 December 1899, with the time as a fraction
 * of a day. Calendar parts come from turning the day number into a civil date and the fraction
 * into whole seconds; DateSerial and TimeSerial go the other way. ParseDate splits a text into
 * date and time, cuts the date into tokens and tries the readings that fit the settings. Those
 * settings, and a clock that can replace the system's, come from the shared Runtime() state.
 */
#include "vbrt/date.h"

#include "vbrt/error.h"
#include "vbrt/runtime.h"
#include "vbrt/strings.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

namespace vbrt {
namespace {

// Days from 1 January 1970 of a proleptic Gregorian date.
constexpr long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // The year is counted from March, so that the leap day falls at its end and one formula gives
    // the month starts. 1 January 1970 becomes year 1969, day 306; that makes 4 * 146097 + 135080
    // = 719468 days, and taking off 719468 leaves 0.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

// Undoes DaysFromCivil: first the 400-year era, then the year in it, then the day of a year
// starting in March. January and February go back to the next calendar year at the end.
Civil CivilFromDays(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The divisions take out the leap days already passed, so that dividing by 365 gives the right
    // year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// Computed at compile time, so dates are right in other files' static initialisers too.
constexpr long long kEpoch = DaysFromCivil(1899, 12, 30);

// Whole days and seconds of the day; the fraction counts forward from midnight on either side
// of day 0.
long long DayPart(Date d) {
    // Truncates toward zero: -1.25 is day -1 at 06:00, not day -2 at 18:00.
    return static_cast<long long>(std::trunc(d.serial));
}

long long SecondsOfDay(Date d) {
    double frac = std::fabs(d.serial - std::trunc(d.serial));
    long long s = std::llround(frac * 86400.0);
    // A time that rounds up to midnight stays at 23:59:59, since DayPart would not move on to the
    // next day with it: 0.999999 rounds to 86400 and becomes 86399.
    return s >= 86400 ? 86399 : s;
}

Civil CivilOf(Date d) {
    return CivilFromDays(DayPart(d) + kEpoch);
}

int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

// Below day 0 the fraction is subtracted, to match DayPart and SecondsOfDay: day -1 and 21600
// seconds give -1.25.
Date FromParts(long long days, long long seconds) {
    double frac = static_cast<double>(seconds) / 86400.0;
    return Date{days >= 0 ? static_cast<double>(days) + frac : static_cast<double>(days) - frac};
}

} // namespace

Date DateSerial(int year, int month, int day) {
    if (year >= 0 && year < 30) {
        year += 2000;
    } else if (year >= 30 && year < 100) {
        year += 1900;
    }
    // Months outside 1 to 12 carry into the year: month 14 of 1999 is February 2000. Month 0
    // leaves the remainder -1, which becomes December of the year before.
    long long y = year + (month - 1) / 12;
    int m = (month - 1) % 12;
    if (m < 0) {
        m += 12;
        --y;
    }
    // The day is counted on from the first of the month, so day 0 is the last day of the month
    // before and 32 January is 1 February.
    long long days = DaysFromCivil(y, static_cast<unsigned>(m + 1), 1) + (day - 1) - kEpoch;
    Civil c = CivilFromDays(days + kEpoch);
    // Tested after the carrying, because month and day can push the year out of range.
    if (c.year < 100 || c.year > 9999) {
        Raise(5);
    }
    return Date{static_cast<double>(days)};
}

Date TimeSerial(int hour, int minute, int second) {
    long long s = hour * 3600LL + minute * 60LL + second;
    // Rounds the days down, so that the seconds left lie within 0 to 86399: 25 hours give day 1
    // and 3600 seconds, -60 seconds give day -1 and 86340.
    long long days = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
    return FromParts(days, s - days * 86400);
}

int Year(Date d) {
    return CivilOf(d).year;
}
int Month(Date d) {
    return CivilOf(d).month;
}
int Day(Date d) {
    return CivilOf(d).day;
}
int Weekday(Date d) {
    long long w = (DayPart(d) + 6) % 7; // day 0 was a Saturday
    // The remainder can be negative for days before -6 and is then shifted up; Sunday is 1 and
    // Saturday 7.
    return static_cast<int>(w < 0 ? w + 7 : w) + 1;
}
int Hour(Date d) {
    return static_cast<int>(SecondsOfDay(d) / 3600);
}
int Minute(Date d) {
    return static_cast<int>(SecondsOfDay(d) / 60 % 60);
}
int Second(Date d) {
    return static_cast<int>(SecondsOfDay(d) % 60);
}

Date Now() {
    // A clock set in the runtime state also decides Today and the year that parsing fills in.
    const RuntimeState& s = Runtime();
    if (s.clock) {
        return s.clock();
    }
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    Date day = DateSerial(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    return FromParts(DayPart(day), tm.tm_hour * 3600LL + tm.tm_min * 60LL + tm.tm_sec);
}

Date Today() {
    return Date{static_cast<double>(DayPart(Now()))};
}

namespace {

// Keeps the number of digits as written, because it decides the reading: three or more mark a
// year, while a shorter year still needs its century. A month name has 0.
struct Token {
    bool isMonthName;
    int value;
    std::size_t digits;
};

int MonthFromName(std::string_view word) {
    static const char* const names[] = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                        "MAY",       "JUNE",     "JULY",     "AUGUST",
                                        "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};
    std::string w = UCase(word);
    // Three letters are enough, as no two months share their first three.
    if (w.size() < 3) {
        return 0;
    }
    for (int i = 0; i < 12; ++i) {
        std::string_view n = names[i];
        if (w.size() <= n.size() && n.substr(0, w.size()) == w) {
            return i + 1;
        }
    }
    if (w == "SEPT") {
        return 9;
    }
    return 0;
}

bool ValidDay(long long y, int m, int d) {
    // The month is tested before DaysInMonth uses it as an index into its table.
    return y >= 100 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= DaysInMonth(int(y), m);
}

int FullYear(const Token& t) {
    if (t.digits <= 2) {
        // The same split as in DateSerial: 29 becomes 2029 and 30 becomes 1930.
        return t.value < 30 ? 2000 + t.value : 1900 + t.value;
    }
    return t.value;
}

bool MakeDate(int y, int m, int d, long long& days) {
    // On failure days is left alone, so callers can chain attempts with || and keep the first that
    // fits.
    if (!ValidDay(y, m, d)) {
        return false;
    }
    days = DaysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d)) - kEpoch;
    return true;
}

// Three numbers: the settings' order first, then the other readings the system accepts.
bool ThreeNumbers(const std::vector<Token>& t, DateOrder order, long long& days) {
    if (t[0].digits >= 3) {
        return MakeDate(FullYear(t[0]), t[1].value, t[2].value, days);
    }
    int y = FullYear(t[2]);
    if (order == DateOrder::YMD) {
        // With 25/12/99 the first reading fails on day 99, the second on month 25, and the third
        // gives 25 December 1999.
        return MakeDate(FullYear(t[0]), t[1].value, t[2].value, days) ||
               MakeDate(y, t[0].value, t[1].value, days) ||
               MakeDate(y, t[1].value, t[0].value, days);
    }
    if (order == DateOrder::DMY) {
        return MakeDate(y, t[1].value, t[0].value, days) ||
               MakeDate(y, t[0].value, t[1].value, days);
    }
    return MakeDate(y, t[0].value, t[1].value, days) || MakeDate(y, t[1].value, t[0].value, days);
}

bool TwoNumbers(const std::vector<Token>& t, DateOrder order, long long& days) {
    int thisYear = Year(Now());
    if (t[0].digits >= 3) {
        return MakeDate(t[0].value, t[1].value, 1, days);
    }
    int a = t[0].value;
    int b = t[1].value;
    bool dayFirst = order == DateOrder::DMY;
    // Without a year this one is used; only DMY puts the day first.
    if (dayFirst ? MakeDate(thisYear, b, a, days) : MakeDate(thisYear, a, b, days)) {
        return true;
    }
    if (!dayFirst && MakeDate(thisYear, b, a, days)) {
        return true;
    }
    // Under MDY in a common year, 2/29 fails as a day both ways round and ends here as 1 February
    // 2029.
    return MakeDate(FullYear(t[1]), a, 1, days); // month and year
}

bool WithMonthName(const std::vector<Token>& t, long long& days) {
    int month = 0;
    std::vector<Token> numbers;
    for (const Token& x : t) {
        if (x.isMonthName) {
            if (month != 0) {
                return false;
            }
            month = x.value;
        } else {
            numbers.push_back(x);
        }
    }
    if (numbers.size() == 1) {
        // A lone number of three or more digits is the year, so May 2001 is the first of that
        // month; a shorter one is a day in this year.
        if (numbers[0].digits >= 3) {
            return MakeDate(numbers[0].value, month, 1, days);
        }
        return MakeDate(Year(Now()), month, numbers[0].value, days);
    }
    if (numbers.size() != 2) {
        return false;
    }
    if (numbers[0].digits >= 3) {
        return MakeDate(numbers[0].value, month, numbers[1].value, days);
    }
    // The place of the name does not matter: 5 May 01 and May 5 01 both give 5 May 2001.
    return MakeDate(FullYear(numbers[1]), month, numbers[0].value, days);
}

// "h", "h:mm" or "h:mm:ss", then an optional AM/PM (or A/P).
bool ParseTime(std::string_view s, long long& seconds) {
    std::string t = UCase(Trim(s));
    int ampm = 0;
    for (const char* suffix : {"AM", "PM", "A", "P"}) {
        std::string_view suf = suffix;
        if (t.size() > suf.size() && t.compare(t.size() - suf.size(), suf.size(), suf) == 0) {
            ampm = suf[0] == 'A' ? 1 : 2;
            t = RTrim(t.substr(0, t.size() - suf.size()));
            break;
        }
    }
    int parts[3] = {0, 0, 0};
    int n = 0;
    std::size_t i = 0;
    while (i < t.size()) {
        if (n == 3 || !std::isdigit(static_cast<unsigned char>(t[i]))) {
            return false;
        }
        int v = 0;
        std::size_t start = i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
            v = v * 10 + (t[i] - '0');
            if (i - start > 3) {
                return false;
            }
            ++i;
        }
        parts[n++] = v;
        if (i < t.size()) {
            if (t[i] != ':') {
                return false;
            }
            ++i;
            if (i == t.size()) {
                return false;
            }
        }
    }
    // A single number is a time only with a suffix: 5 PM, but not 5.
    if (n == 0 || (n == 1 && ampm == 0)) {
        return false;
    }
    int h = parts[0];
    if (ampm != 0) {
        if (h < 1 || h > 12) {
            return false;
        }
        // 12 AM becomes hour 0 and 12 PM stays 12.
        h = h % 12 + (ampm == 2 ? 12 : 0);
    }
    if (h > 23 || parts[1] > 59 || parts[2] > 59) {
        return false;
    }
    seconds = h * 3600LL + parts[1] * 60LL + parts[2];
    return true;
}

} // namespace

bool ParseDate(std::string_view text, Date& out) {
    std::string s = Trim(text);
    if (s.empty()) {
        return false;
    }
    // The time is the part from the first word holding a ":" or ending in AM/PM.
    std::string datePart = s;
    std::string timePart;
    std::size_t colon = s.find(':');
    if (colon != std::string::npos) {
        // The time runs from the start of the word with the first colon to the end of the text, so
        // it must come after the date.
        std::size_t start = s.find_last_of(' ', colon);
        start = start == std::string::npos ? 0 : start + 1;
        datePart = s.substr(0, start);
        timePart = s.substr(start);
    } else {
        std::size_t sp = s.find_last_of(' ');
        std::string last = UCase(s.substr(sp == std::string::npos ? 0 : sp + 1));
        if (last == "AM" || last == "PM" ||
            (last.size() > 2 && (last.ends_with("AM") || last.ends_with("PM")) &&
             std::isdigit(static_cast<unsigned char>(last[0])))) {
            std::size_t wordStart = sp == std::string::npos ? 0 : sp + 1;
            if (last == "AM" || last == "PM") {
                // A suffix standing alone belongs to the word before it: 5 May 2001 3 PM splits
                // into 5 May 2001 and 3 PM.
                std::size_t prev =
                    sp == std::string::npos ? std::string::npos : s.find_last_of(' ', sp - 1);
                wordStart = prev == std::string::npos ? 0 : prev + 1;
            }
            datePart = s.substr(0, wordStart);
            timePart = s.substr(wordStart);
        }
    }
    long long seconds = 0;
    if (!timePart.empty() && !ParseTime(timePart, seconds)) {
        return false;
    }
    const RuntimeState& st = Runtime();
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < datePart.size()) {
        unsigned char c = static_cast<unsigned char>(datePart[i]);
        if (std::isdigit(c)) {
            long long v = 0;
            std::size_t start = i;
            while (i < datePart.size() && std::isdigit(static_cast<unsigned char>(datePart[i]))) {
                v = v * 10 + (datePart[i] - '0');
                // A fifth digit rejects the text, which also keeps the value small enough for the
                // cast to int.
                if (i - start >= 4) {
                    return false;
                }
                ++i;
            }
            tokens.push_back({false, static_cast<int>(v), i - start});
        } else if (std::isalpha(c)) {
            std::size_t start = i;
            while (i < datePart.size() && std::isalpha(static_cast<unsigned char>(datePart[i]))) {
                ++i;
            }
            int m = MonthFromName(std::string_view(datePart).substr(start, i - start));
            if (m == 0) {
                return false;
            }
            tokens.push_back({true, m, 0});
        } else if (c == '/' || c == '-' || c == '.' || c == ',' || c == ' ' ||
                   (!st.dateSeparator.empty() &&
                    datePart.compare(i, st.dateSeparator.size(), st.dateSeparator) == 0)) {
            // Separators only divide tokens, so different kinds may be mixed. An empty
            // dateSeparator is ruled out first, because comparing with it would match at every
            // position.
            ++i;
        } else {
            return false;
        }
    }
    long long days = 0;
    bool named = false;
    for (const Token& t : tokens) {
        named = named || t.isMonthName;
    }
    bool ok = false;
    if (tokens.empty()) {
        // A time without a date is valid and falls on day 0.
        ok = !timePart.empty();
    } else if (named) {
        ok = tokens.size() <= 3 && tokens.size() >= 2 && WithMonthName(tokens, days);
    } else if (tokens.size() == 3) {
        ok = ThreeNumbers(tokens, st.dateOrder, days);
    } else if (tokens.size() == 2) {
        ok = TwoNumbers(tokens, st.dateOrder, days);
    }
    if (!ok) {
        return false;
    }
    // Reached only on success, so out keeps its old value when the text is rejected.
    out = FromParts(days, seconds);
    return true;
}

Date DateValue(std::string_view text) {
    Date d;
    if (!ParseDate(text, d)) {
        // Raises error 13 for the same texts for which IsDate returns false.
        Raise(13);
    }
    return d;
}

bool IsDate(std::string_view text) {
    Date d;
    return ParseDate(text, d);
}

std::string DateText(Date d) {
    const RuntimeState& st = Runtime();
    std::string out;
    // Day 0 is left out when there is a time, so 0.5 gives just 12:00:00 PM. Serial 0 still shows
    // its date, so the result is never empty.
    if (DayPart(d) != 0 || SecondsOfDay(d) == 0) {
        Civil c = CivilOf(d);
        std::string y = std::to_string(c.year);
        std::string m = std::to_string(c.month);
        std::string dd = std::to_string(c.day);
        const std::string& sep = st.dateSeparator;
        switch (st.dateOrder) {
        case DateOrder::MDY:
            out = m + sep + dd + sep + y;
            break;
        case DateOrder::DMY:
            out = dd + sep + m + sep + y;
            break;
        case DateOrder::YMD:
            out = y + sep + m + sep + dd;
            break;
        }
    }
    long long s = SecondsOfDay(d);
    if (s != 0) {
        long long h = s / 3600;
        char buf[32];
        // Hours 0 and 12 both show as 12, told apart by AM and PM.
        std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld %s", h % 12 == 0 ? 12 : h % 12,
                      s / 60 % 60, s % 60, h < 12 ? "AM" : "PM");
        if (!out.empty()) {
            out += ' ';
        }
        out += buf;
    }
    return out;
}

} // namespace vbrt
