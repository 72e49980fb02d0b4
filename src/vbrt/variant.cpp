/*
 * Implements the run-time typed value: its kind, its conversions and its addition and subtraction.
 * CDbl is the hub, since the other numeric conversions and most of the arithmetic pass through it
 * and so share its errors for Null, objects and unreadable texts. Currency is the exception and
 * stays in scaled integers where it can, because a double can't hold each 64-bit value. Add first
 * settles whether texts are joined; otherwise Add and Subtract share Arith, which picks the result
 * kind from the operands and then computes.
 */
#include "vbrt/variant.h"

#include "vbrt/error.h"
#include "vbrt/strings.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace vbrt {

// Scales and rounds to a whole number of ten-thousandths: -12.5 becomes -125000.
Currency Currency::FromDouble(double value) {
    double scaled = std::nearbyint(value * 10000.0);
    // The upper bound is 2^63, which no longer fits, hence "<" there and ">=" below. The test is
    // negated so that a NaN, for which both comparisons are false, raises the error too instead of
    // reaching the cast.
    if (!(scaled >= -9.2233720368547758e18 && scaled < 9.2233720368547758e18)) {
        Raise(6);
    }
    return Currency{static_cast<std::int64_t>(scaled)};
}

VarType Variant::Type() const {
    // Indexed by the position of the held alternative, so this list must keep the order of the
    // types in v_. The enum's own numbers can't serve: bool is at index 9, but Boolean is 11.
    static const VarType kinds[] = {
        VarType::Empty,  VarType::Null,     VarType::Integer, VarType::Long,   VarType::Single,
        VarType::Double, VarType::Currency, VarType::Date,    VarType::String, VarType::Boolean,
        VarType::Byte,   VarType::Error,    VarType::Object};
    return kinds[v_.index()];
}

namespace {

// A text that reads wholly as a number: blanks around it, a sign, digits with one decimal point,
// an exponent, or an &H / &O literal.
bool ParseNumber(std::string_view s, double& out) {
    // Val does the converting, but it stops quietly at the first character it can't use ("12abc"
    // gives 12). The scan here therefore has to accept the complete text before Val is called; out
    // is set only on success.
    std::string t = Trim(s);
    while (!t.empty() && t.back() == '\t') {
        t.pop_back();
    }
    if (t.empty()) {
        return false;
    }
    std::size_t i = 0;
    if (t[0] == '&') {
        if (t.size() < 2) {
            return false;
        }
        char k = UCaseChar(t[1]);
        // Without an H or O after "&" the digits start right there and are read as octal.
        int base = k == 'H' ? 16 : 8;
        i = (k == 'H' || k == 'O') ? 2 : 1;
        if (i == t.size()) {
            return false;
        }
        for (std::size_t j = i; j < t.size(); ++j) {
            char c = UCaseChar(t[j]);
            // 99 marks a character that is no digit in either base, so the one comparison with
            // base rejects it as well as an 8 in an octal literal.
            int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : 99;
            if (d >= base) {
                return false;
            }
        }
        out = Val(t);
        return true;
    }
    if (t[i] == '+' || t[i] == '-') {
        ++i;
    }
    bool digits = false;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
        ++i;
        digits = true;
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
            ++i;
            digits = true;
        }
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, "." and "+" don't.
    if (!digits) {
        return false;
    }
    if (i < t.size() && (UCaseChar(t[i]) == 'E' || UCaseChar(t[i]) == 'D')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            ++i;
        }
        bool expDigits = false;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
            ++i;
            expDigits = true;
        }
        // "1e" is refused here, although Val alone would read it as 1.
        if (!expDigits) {
            return false;
        }
    }
    if (i != t.size()) {
        return false;
    }
    out = Val(t);
    return true;
}

// Marked as not returning so that the Null cases in the switches below can't run on into the next
// case.
[[noreturn]] void NullUse() {
    Raise(94);
}

} // namespace

// Decides by kind, and for a text by ParseNumber. A Date is not numeric here even though CDbl
// converts it.
bool Variant::IsNumeric() const {
    switch (Type()) {
    case VarType::Empty:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency:
    case VarType::Boolean:
    case VarType::Byte:
        return true;
    case VarType::String: {
        double d;
        return ParseNumber(Get<std::string>(), d);
    }
    default:
        return false;
    }
}

// Widens the held value to a double. True is -1, a Date gives its serial day number, and a text
// must read wholly as a number or error 13 is raised.
double CDbl(const Variant& v) {
    switch (v.Type()) {
    case VarType::Empty:
        return 0;
    case VarType::Null:
        NullUse();
    case VarType::Integer:
        return v.Get<Integer>();
    case VarType::Long:
        return v.Get<Long>();
    case VarType::Single:
        return v.Get<float>();
    case VarType::Double:
        return v.Get<double>();
    case VarType::Currency:
        return v.Get<Currency>().ToDouble();
    case VarType::Date:
        return v.Get<Date>().serial;
    case VarType::Boolean:
        return v.Get<bool>() ? -1 : 0;
    case VarType::Byte:
        return v.Get<std::uint8_t>();
    case VarType::String: {
        double d;
        if (!ParseNumber(v.Get<std::string>(), d)) {
            Raise(13);
        }
        return d;
    }
    default:
        Raise(13);
    }
}

Integer CInt(const Variant& v) {
    return CInt(CDbl(v));
}
Long CLng(const Variant& v) {
    return CLng(CDbl(v));
}
Currency CCur(const Variant& v) {
    // Returned as it is: a trip through double keeps 53 significant bits and could change a large
    // amount.
    if (v.Type() == VarType::Currency) {
        return v.Get<Currency>();
    }
    return Currency::FromDouble(CDbl(v));
}

// The words True and False are accepted in any letter case with spaces around them. Another text
// has to be a number, so "0" is false and "maybe" raises 13 from CDbl.
bool CBool(const Variant& v) {
    if (v.Type() == VarType::String) {
        std::string t = UCase(Trim(v.Get<std::string>()));
        if (t == "TRUE") {
            return true;
        }
        if (t == "FALSE") {
            return false;
        }
    }
    if (v.Type() == VarType::Boolean) {
        return v.Get<bool>();
    }
    return CDbl(v) != 0;
}

Date CDate(const Variant& v) {
    switch (v.Type()) {
    case VarType::Date:
        return v.Get<Date>();
    case VarType::String: {
        Date d;
        if (ParseDate(v.Get<std::string>(), d)) {
            return d;
        }
        // A text that is no date may still be a number, so it goes on to CDbl, which raises 13 if
        // it is neither.
        break;
    }
    default:
        break;
    }
    double serial = CDbl(v);
    // 1 January 100 to 31 December 9999
    if (!(serial >= -657434.0 && serial < 2958466.0)) {
        // The upper bound is exclusive so that times within the last day pass; a NaN ends up here
        // as well.
        Raise(6);
    }
    return Date{serial};
}

std::string CStr(const Variant& v) {
    switch (v.Type()) {
    case VarType::Empty:
        return "";
    case VarType::Null:
        NullUse();
    case VarType::Integer:
        return std::to_string(v.Get<Integer>());
    case VarType::Long:
        return std::to_string(v.Get<Long>());
    case VarType::Single:
        // A float carries about 7 digits; with 15, 0.1f would print as 0.100000001490116.
        return NumberText(v.Get<float>(), 7);
    case VarType::Double:
        return NumberText(v.Get<double>(), 15);
    case VarType::Currency: {
        std::int64_t s = v.Get<Currency>().scaled;
        // Negated as unsigned, because the smallest 64-bit value has no positive counterpart and
        // negating it as signed would overflow.
        std::uint64_t a = s < 0 ? 0 - static_cast<std::uint64_t>(s) : static_cast<std::uint64_t>(s);
        std::string out = (s < 0 ? "-" : "") + std::to_string(a / 10000);
        // Adding 10000 and cutting the first digit keeps the leading zeros of the fraction: 500
        // becomes 10500, then "0500", and "05" once the trailing zeros are gone, giving "0.05".
        std::string frac = std::to_string(a % 10000 + 10000).substr(1);
        while (!frac.empty() && frac.back() == '0') {
            frac.pop_back();
        }
        return frac.empty() ? out : out + "." + frac;
    }
    case VarType::Date:
        return DateText(v.Get<Date>());
    case VarType::String:
        return v.Get<std::string>();
    case VarType::Boolean:
        return v.Get<bool>() ? "True" : "False";
    case VarType::Byte:
        return std::to_string(v.Get<std::uint8_t>());
    case VarType::Error:
        return "Error " + std::to_string(v.Get<ErrorValue>().number);
    default:
        Raise(13);
    }
}

std::string Str(const Variant& v) {
    switch (v.Type()) {
    case VarType::Integer:
    case VarType::Long:
    case VarType::Byte:
    case VarType::Boolean:
        // A Boolean goes through CDbl too, so True prints as "-1", not as a word.
        return Str(static_cast<std::int64_t>(CDbl(v)));
    case VarType::Single:
    case VarType::Double:
        return Str(CDbl(v));
    case VarType::Currency: {
        std::string t = CStr(v);
        return t[0] == '-' ? t : " " + t;
    }
    case VarType::String:
        // A text is converted to a number first, so one that isn't numeric raises 13.
        return Str(CDbl(v));
    default:
        return CStr(v);
    }
}

namespace {

// The order in which kinds widen for arithmetic.
int Rank(VarType t) {
    // Currency ranks above Double and Date above both, so a Date plus a Currency stays a Date.
    // Kinds given 0 don't reach this from Arith, because OperandType maps or refuses them and Null
    // has already returned.
    switch (t) {
    case VarType::Byte:
        return 1;
    case VarType::Integer:
        return 2;
    case VarType::Long:
        return 3;
    case VarType::Single:
        return 4;
    case VarType::Double:
        return 5;
    case VarType::Currency:
        return 6;
    case VarType::Date:
        return 7;
    default:
        return 0;
    }
}

// Empty and Boolean count as Integer, a text as Double.
VarType OperandType(const Variant& v) {
    switch (v.Type()) {
    case VarType::Empty:
    case VarType::Boolean:
        return VarType::Integer;
    case VarType::String:
        if (!v.IsNumeric()) {
            Raise(13);
        }
        return VarType::Double;
    case VarType::Object:
    case VarType::Error:
        Raise(13);
    default:
        return v.Type();
    }
}

// Computes a + sign * b, with sign 1 or -1. Null is tested before OperandType, so Null with an
// object gives Null and not error 13.
Variant Arith(const Variant& a, const Variant& b, int sign) {
    if (a.IsNull() || b.IsNull()) {
        return Variant::Null();
    }
    VarType ta = OperandType(a);
    VarType tb = OperandType(b);
    VarType r = Rank(ta) >= Rank(tb) ? ta : tb;
    // A float has 24 significant bits and can't hold each Long exactly, so this pair gives a
    // Double, whichever comes first.
    if ((ta == VarType::Single && tb == VarType::Long) ||
        (ta == VarType::Long && tb == VarType::Single)) {
        r = VarType::Double;
    }
    // The difference of two dates is a number of days, not a date.
    if (r == VarType::Date && sign < 0 && ta == VarType::Date && tb == VarType::Date) {
        r = VarType::Double;
    }
    switch (r) {
    case VarType::Currency: {
        Currency x = CCur(a);
        Currency y = CCur(b);
        std::int64_t out;
        // Added as scaled integers, so the result is exact; leaving the 64-bit range raises 6
        // instead of wrapping.
        if (sign > 0 ? __builtin_add_overflow(x.scaled, y.scaled, &out)
                     : __builtin_sub_overflow(x.scaled, y.scaled, &out)) {
            Raise(6);
        }
        return Currency{out};
    }
    case VarType::Date:
        // CDate repeats the range check, so a sum outside the valid dates raises 6.
        return CDate(Variant(CDbl(a) + sign * CDbl(b)));
    case VarType::Double:
        return CDbl(a) + sign * CDbl(b);
    case VarType::Single:
        return static_cast<float>(CDbl(a) + sign * CDbl(b));
    default:
        break;
    }
    // Only Byte, Integer and Long are left, and a double holds their sums exactly. The tests below
    // take the first kind from r upwards that fits: Byte 255 + 1 gives Integer 256. A result never
    // becomes narrower than r, so two Longs don't give an Integer.
    double exact = CDbl(a) + sign * CDbl(b);
    if (r == VarType::Byte && exact >= 0 && exact <= 255) {
        return static_cast<std::uint8_t>(exact);
    }
    if (Rank(r) <= Rank(VarType::Integer) && exact >= std::numeric_limits<Integer>::min() &&
        exact <= std::numeric_limits<Integer>::max()) {
        return static_cast<Integer>(exact);
    }
    if (exact >= std::numeric_limits<Long>::min() && exact <= std::numeric_limits<Long>::max()) {
        return static_cast<Long>(exact);
    }
    return exact;
}

} // namespace

Variant Add(const Variant& a, const Variant& b) {
    bool sa = a.Type() == VarType::String;
    bool sb = b.Type() == VarType::String;
    // Two texts are joined, as is a text with Empty, which adds "". A text with a number goes to
    // Arith: "5" and "1" give "51", but "5" and 1 give 6.
    if ((sa && sb) || (sa && b.IsEmpty()) || (sb && a.IsEmpty())) {
        return CStr(a) + CStr(b);
    }
    return Arith(a, b, 1);
}

// Texts are never joined here: "5" minus "1" is the Double 4.
Variant Subtract(const Variant& a, const Variant& b) {
    return Arith(a, b, -1);
}

} // namespace vbrt
