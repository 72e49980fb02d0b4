#pragma once

#include "vbrt/date.h"
#include "vbrt/integer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace vbrt {

// A currency value: a 64-bit integer of ten-thousandths.
struct Currency {
    std::int64_t scaled = 0;
    static Currency FromDouble(double value); // error 6 outside the range
    double ToDouble() const { return static_cast<double>(scaled) / 10000.0; }
    friend bool operator==(const Currency&, const Currency&) = default;
};

// The kinds a Variant holds (numbered as VarType gives them).
enum class VarType {
    Empty = 0,
    Null = 1,
    Integer = 2,
    Long = 3,
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    String = 8,
    Object = 9,
    Error = 10,
    Boolean = 11,
    Byte = 17,
};

struct NullValue {
    friend bool operator==(const NullValue&, const NullValue&) = default;
};
// An error value (CVErr) and an object reference: kinds other than the plain values.
struct ErrorValue {
    Long number = 0;
    friend bool operator==(const ErrorValue&, const ErrorValue&) = default;
};
struct ObjectRef {
    std::shared_ptr<void> object; // nullptr is Nothing
    friend bool operator==(const ObjectRef&, const ObjectRef&) = default;
};

class Variant {
public:
    Variant() = default; // Empty
    Variant(NullValue) : v_(NullValue{}) {}
    Variant(Integer i) : v_(i) {}
    Variant(Long l) : v_(l) {}
    Variant(float f) : v_(f) {}
    Variant(double d) : v_(d) {}
    Variant(Currency c) : v_(c) {}
    Variant(Date d) : v_(d) {}
    Variant(std::string s) : v_(std::move(s)) {}
    Variant(const char* s) : v_(std::string(s)) {}
    Variant(bool b) : v_(b) {}
    Variant(std::uint8_t b) : v_(b) {}
    Variant(ErrorValue e) : v_(e) {}
    Variant(ObjectRef o) : v_(std::move(o)) {}

    static Variant Null() { return Variant(NullValue{}); }

    VarType Type() const;
    bool IsEmpty() const { return Type() == VarType::Empty; }
    bool IsNull() const { return Type() == VarType::Null; }
    bool IsNumeric() const; // a number, or a text that reads as one

    // The held value of the exact kind (std::bad_variant_access otherwise).
    template <class T> const T& Get() const { return std::get<T>(v_); }
    template <class T> bool Holds() const { return std::holds_alternative<T>(v_); }

    friend bool operator==(const Variant&, const Variant&) = default;

private:
    std::variant<std::monostate, NullValue, Integer, Long, float, double, Currency, Date,
                 std::string, bool, std::uint8_t, ErrorValue, ObjectRef>
        v_;
};

// Conversions by the language's rules. Null raises 94; a text that is no number, and objects and
// error values, raise 13; out of range raises 6. CInt and CLng round half to even.
Integer CInt(const Variant& v);
Long CLng(const Variant& v);
double CDbl(const Variant& v);
bool CBool(const Variant& v);
Date CDate(const Variant& v);
std::string CStr(const Variant& v);
Currency CCur(const Variant& v);

// Str of a variant: numbers with their leading blank, texts of other kinds as CStr.
std::string Str(const Variant& v);

// Variant arithmetic: Empty counts as 0, Null gives Null, Boolean counts as an Integer, a numeric
// text as a Double; the result has the wider kind of the two and an Integer or Long result that
// overflows widens to Long or Double. Date plus a number is a Date.
Variant Add(const Variant& a, const Variant& b);
Variant Subtract(const Variant& a, const Variant& b);

} // namespace vbrt
