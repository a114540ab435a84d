#pragma once
// A flag set for the length of a scope and put back as it was on every way
// out (the editor's filling and check-lock flags).
#include <utility>

class FlagHold {
public:
    FlagHold(bool& flag, bool value) : flag_(flag), was_(std::exchange(flag, value)) {}
    ~FlagHold() { flag_ = was_; }
    FlagHold(const FlagHold&) = delete;
    FlagHold& operator=(const FlagHold&) = delete;

private:
    bool& flag_;
    bool was_;
};
