/*
 * Lets the program's start-up run unattended: bench_app.cpp hands one such object to
 * ProgramContext, and each call returns at once with a fixed result.
 */
#pragma once
// Services for benchmarks: every message answered with `answer` and counted,
// every dialog cancelled, nothing shown, nothing waited for.
#include <optional>
#include <string>

#include "common/Services.h"

class SilentServices : public Services {
public:
    // Returned whatever buttons the caller asks for.
    Answer answer = Answer::Yes;
    // Never set back here, so an object kept over several iterations holds their sum.
    int messages = 0;

    Answer MsgBox(const std::string&, Buttons, Icon, const std::string&) override
    {
        ++messages;
        return answer;
    }
    // No value, as distinct from an empty text entered.
    std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    std::optional<std::string> GetSaveFileName(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    std::optional<std::string> GetOpenFileName(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    void Beep() override {}
    int32_t ShellOpen(const std::string&, const std::string&) override { return 0; }
    void PumpEvents() override {}
    // Returns at once, so requested pauses add nothing to the measured wall time.
    void Sleep(int32_t) override {}
    void SetBusy(bool) override {}
};
