#pragma once
// The run-time error the original platform raised on an arithmetic fault.
// Procedures that trap their own errors catch it; the others let it pass.
#include <stdexcept>
#include <string>

class ArithmeticFault : public std::runtime_error {
public:
    // Error numbers of the original run time, kept so messages and traces match.
    static constexpr int InvalidCall = 5;     // root of a negative, fractional power of a negative
    static constexpr int Overflow = 6;        // result out of range, 0 / 0
    static constexpr int DivisionByZero = 11; // x / 0 with x not 0

    explicit ArithmeticFault(int number);
    int Number() const noexcept { return number_; }

private:
    int number_;
};

// A file error the original let pass to its caller (file not found, input
// past the end, path/file access error).
class FileFault : public std::runtime_error {
public:
    static constexpr int FileNotFound = 53;
    static constexpr int InputPastEnd = 62;
    static constexpr int PathFileAccess = 75;

    FileFault(int number, const std::string& what) : std::runtime_error(what), number_(number) {}
    int Number() const noexcept { return number_; }

private:
    int number_;
};
