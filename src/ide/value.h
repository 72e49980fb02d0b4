#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace ide {

// A property value as the object model passes it: empty, an integer, a real number, a text or a
// Boolean. Replaced by the runtime's Variant once it is available.
class Value {
public:
    Value() = default;
    Value(int v) : v_(static_cast<std::int32_t>(v)) {}
    Value(std::int32_t v, int) : v_(v) {}
    Value(double v) : v_(v) {}
    Value(bool v) : v_(v) {}
    Value(const char* v) : v_(std::string(v)) {}
    Value(std::string v) : v_(std::move(v)) {}

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(v_); }
    bool IsString() const { return std::holds_alternative<std::string>(v_); }
    bool IsBoolean() const { return std::holds_alternative<bool>(v_); }
    bool IsNumber() const {
        return std::holds_alternative<std::int32_t>(v_) || std::holds_alternative<double>(v_);
    }
    // Conversions as the language makes them; a text that is no number gives error 13.
    double ToDouble() const;
    std::int32_t ToLong() const; // rounds half to even; error 6 out of range
    bool ToBool() const;
    std::string ToString() const;

    bool operator==(const Value& other) const = default;

private:
    std::variant<std::monostate, std::int32_t, double, bool, std::string> v_;
};

} // namespace ide
