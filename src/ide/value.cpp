#include "ide/value.h"

#include "vbrt/error.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ide {

double Value::ToDouble() const {
    if (auto* i = std::get_if<std::int32_t>(&v_))
        return *i;
    if (auto* d = std::get_if<double>(&v_))
        return *d;
    // True counts as -1, not 1.
    if (auto* b = std::get_if<bool>(&v_))
        return *b ? -1 : 0;
    if (auto* s = std::get_if<std::string>(&v_)) {
        const char* begin = s->c_str();
        while (*begin == ' ')
            ++begin;
        char* end = nullptr;
        // Spaces around the number are allowed: " 12 " gives 12, while "12x" and blank text raise
        // error 13.
        double d = std::strtod(begin, &end);
        while (end && *end == ' ')
            ++end;
        if (end == begin || (end && *end != '\0'))
            vbrt::Raise(13);
        return d;
    }
    return 0;
}

std::int32_t Value::ToLong() const {
    if (auto* i = std::get_if<std::int32_t>(&v_))
        return *i;
    double d = std::nearbyint(ToDouble());
    // Checked before the cast, which is undefined out of range.
    if (d < -2147483648.0 || d > 2147483647.0)
        vbrt::Raise(6);
    return static_cast<std::int32_t>(d);
}

bool Value::ToBool() const {
    if (auto* b = std::get_if<bool>(&v_))
        return *b;
    if (auto* s = std::get_if<std::string>(&v_)) {
        if (*s == "True" || *s == "true")
            return true;
        if (*s == "False" || *s == "false")
            return false;
    }
    return ToDouble() != 0;
}

std::string Value::ToString() const {
    if (auto* i = std::get_if<std::int32_t>(&v_))
        return std::to_string(*i);
    if (auto* d = std::get_if<double>(&v_)) {
        char buf[64];
        // Seven significant digits: 1234567.8 becomes "1234568".
        std::snprintf(buf, sizeof buf, "%.7g", *d);
        return buf;
    }
    if (auto* b = std::get_if<bool>(&v_))
        return *b ? "True" : "False";
    if (auto* s = std::get_if<std::string>(&v_))
        return *s;
    return "";
}

} // namespace ide
