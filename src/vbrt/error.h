#pragma once

#include <stdexcept>
#include <string>

namespace vbrt {

// A runtime error of the language: its number and description.
class VbError : public std::runtime_error {
public:
    VbError(int number, std::string description)
        : std::runtime_error(description), number_(number), description_(std::move(description)) {}

    int number() const { return number_; }
    const std::string& description() const { return description_; }

private:
    int number_;
    std::string description_;
};

// The language's standard description for an error number ("Overflow" for 6, ...).
std::string ErrorDescription(int number);

// Throws VbError with the number and its standard description, or the given one.
[[noreturn]] void Raise(int number);
[[noreturn]] void Raise(int number, const std::string& description);

} // namespace vbrt
