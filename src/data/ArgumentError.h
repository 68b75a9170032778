#pragma once
// The catalogues' two argument errors (the only errors the game raises of its own): a bad
// argument, with the name of the parameter it came in, and its out-of-range kind.
#include <stdexcept>
#include <string>

class ArgumentError : public std::invalid_argument {
public:
    ArgumentError(const std::string& message, std::string paramName)
        : std::invalid_argument(message), _paramName(std::move(paramName)) {}
    const std::string& paramName() const { return _paramName; }

private:
    std::string _paramName;
};

class ArgumentOutOfRangeError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};
