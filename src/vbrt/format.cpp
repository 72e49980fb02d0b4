/*
 * Turns a value into text by a pattern. Format decides first whether the pattern is for dates or
 * numbers, then converts the value to suit it and hands it to FormatDate or FormatNumber. Text
 * that cannot be converted comes back unchanged. FormatDate reads the date separator from
 * Runtime() at each call, so a changed setting takes effect at once.
 */
#include "vbrt/format.h"

#include "vbrt/runtime.h"
#include "vbrt/strings.h"

#include <cmath>
#include <cstdio>

namespace vbrt {
namespace {

// One such letter anywhere is enough, even in literal text: "0 items" counts as a date pattern
// because of its m and s.
bool IsDatePattern(std::string_view p) {
    for (char c : p) {
        char u = UCaseChar(c);
        if (u == 'D' || u == 'M' || u == 'Y' || u == 'H' || u == 'N' || u == 'S') {
            return true;
        }
    }
    return false;
}

// The width is a minimum: a longer number is kept whole.
std::string Padded(int value, std::size_t width) {
    std::string s = std::to_string(value);
    if (s.size() < width) {
        s.insert(0, width - s.size(), '0');
    }
    return s;
}

// Walks the pattern in runs of the same letter, ignoring case; the length of a run chooses between
// the short and the padded form.
std::string FormatDate(Date d, std::string_view p) {
    const std::string& sep = Runtime().dateSeparator;
    std::string out;
    bool afterHour = false; // "m" right after an hour means minutes
    // Searched ahead because the marker usually follows the hour it changes.
    bool twelveHour = UCase(p).find("AM/PM") != std::string::npos;
    std::size_t i = 0;
    while (i < p.size()) {
        char u = UCaseChar(p[i]);
        std::size_t run = 1;
        while (i + run < p.size() && UCaseChar(p[i + run]) == u) {
            ++run;
        }
        std::string rest = UCase(p.substr(i));
        // Must come before the switch, which would copy the A and take the M for a month or
        // minute.
        if (rest.starts_with("AM/PM")) {
            out += Hour(d) < 12 ? "AM" : "PM";
            i += 5;
            continue;
        }
        switch (u) {
        case 'D':
            out += run >= 2 ? Padded(Day(d), 2) : std::to_string(Day(d));
            break;
        case 'M':
            if (afterHour) {
                out += run >= 2 ? Padded(Minute(d), 2) : std::to_string(Minute(d));
            } else {
                out += run >= 2 ? Padded(Month(d), 2) : std::to_string(Month(d));
            }
            break;
        case 'N':
            out += run >= 2 ? Padded(Minute(d), 2) : std::to_string(Minute(d));
            break;
        case 'S':
            out += run >= 2 ? Padded(Second(d), 2) : std::to_string(Second(d));
            break;
        case 'H': {
            int h = Hour(d);
            if (twelveHour) {
                // Hours 0 and 12 both show as 12, and 13 shows as 1.
                h = h % 12 == 0 ? 12 : h % 12;
            }
            out += run >= 2 ? Padded(h, 2) : std::to_string(h);
            break;
        }
        case 'Y':
            // For 2026, "yyyy" gives 2026 while "y" and "yy" give 26.
            out += run >= 3 ? Padded(Year(d), 4) : Padded(Year(d) % 100, 2);
            break;
        case '/':
            out.append(run == 1 ? sep : std::string(p.substr(i, run)));
            break;
        default:
            out.append(p.substr(i, run));
            break;
        }
        // A colon or blank keeps the flag, so "h:mm" gives minutes. Any other run clears it, the
        // minutes included, so a later "m" is a month again.
        if (u == 'H') {
            afterHour = true;
        } else if (u != ':' && u != ' ') {
            afterHour = false;
        }
        i += run;
    }
    return out;
}

// Rounds the absolute value to a string of digits, splits that at the decimals, then lays both
// parts into the pattern's slots. The sign is added last.
std::string FormatNumber(double value, std::string_view p) {
    auto isSlot = [](char c) { return c == '0' || c == '#'; };
    std::size_t dot = p.find('.');
    std::string_view intPart = p.substr(0, dot);
    std::string_view fracPart =
        dot == std::string_view::npos ? std::string_view() : p.substr(dot + 1);
    // Decimals: every slot is shown up to the last "0", the "#" after it only when not zero.
    std::size_t fracDigits = 0;
    std::size_t fracForced = 0;
    for (char c : fracPart) {
        if (isSlot(c)) {
            ++fracDigits;
            if (c == '0') {
                // "0.0#" ends with fracDigits 2 and fracForced 1: up to two decimals, at least
                // one.
                fracForced = fracDigits;
            }
        }
    }
    // Integer digits: zero-padded over the slots from the first "0" to the right.
    std::size_t intForced = 0;
    std::size_t firstZero = intPart.find('0');
    // Without a "0" firstZero is npos, so the loop does not run and no padding is forced.
    for (std::size_t k = firstZero; k < intPart.size(); ++k) {
        intForced += isSlot(intPart[k]);
    }
    // Round half away from zero at the pattern's decimals.
    double rounded = std::round(std::fabs(value) * std::pow(10.0, double(fracDigits)));
    // The largest finite double has 309 digits before the point, which fits here.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", rounded);
    std::string digits = buf;
    if (digits.size() <= fracDigits) {
        // Leaves at least one digit before the decimals: 0.05 under "0.00" rounds to "5" and
        // becomes "005", split into "0" and "05".
        digits.insert(0, fracDigits + 1 - digits.size(), '0');
    }
    std::string whole = digits.substr(0, digits.size() - fracDigits);
    std::string frac = digits.substr(digits.size() - fracDigits);
    while (frac.size() > fracForced && frac.back() == '0') {
        frac.pop_back();
    }
    if (whole == "0") {
        // A zero whole part counts as no digits, so "####" shows nothing for 0; the padding below
        // restores it where the pattern has a "0".
        whole.clear();
    }
    if (whole.size() < intForced) {
        whole.insert(0, intForced - whole.size(), '0');
    }
    // Digits fill the integer slots from the right; those left over go before the first slot.
    std::string out;
    std::size_t next = whole.size();
    for (std::size_t k = intPart.size(); k-- > 0;) {
        if (isSlot(intPart[k])) {
            if (next > 0) {
                out.insert(0, 1, whole[--next]);
            }
        } else {
            out.insert(0, 1, intPart[k]);
        }
    }
    // For 1234567 under "00000" the slots take 34567 and next stops at 2, so "12" goes in front.
    out.insert(0, whole, 0, next);
    if (dot != std::string_view::npos) {
        out += '.';
        std::size_t fi = 0;
        for (char c : fracPart) {
            if (!isSlot(c)) {
                out += c;
            } else if (fi < frac.size()) {
                // Slots beyond the remaining decimals print nothing, but the point stays: 3 under
                // "0.##" gives "3.".
                out += frac[fi++];
            }
        }
    }
    // A value that rounds to zero loses its minus: -0.4 under "0" gives "0".
    return (value < 0 && rounded != 0 ? "-" : "") + out;
}

} // namespace

std::string Format(const Variant& value, std::string_view pattern) {
    // Null gives an empty text here and does not reach CStr; a Boolean ignores the pattern.
    if (pattern.empty() || value.IsNull() || value.Type() == VarType::Boolean) {
        return value.IsNull() ? std::string() : CStr(value);
    }
    if (IsDatePattern(pattern)) {
        Date d;
        if (value.Type() == VarType::Date) {
            d = value.Get<Date>();
        } else if (value.Type() == VarType::String) {
            // Date text is tried first. "5" is not a date but is numeric, so it is taken as a day
            // serial.
            if (!ParseDate(value.Get<std::string>(), d)) {
                if (!value.IsNumeric()) {
                    return value.Get<std::string>();
                }
                d = CDate(Variant(CDbl(value)));
            }
        } else {
            d = CDate(value);
        }
        return FormatDate(d, pattern);
    }
    if (value.Type() == VarType::String && !value.IsNumeric()) {
        return value.Get<std::string>();
    }
    return FormatNumber(CDbl(value), pattern);
}

} // namespace vbrt
