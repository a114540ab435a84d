#pragma once
// Every handler connected to a Qt signal runs through Guard::Run: a failure
// is told through the program's Services and never reaches Qt's event loop,
// so the window that asked stays usable.
#include <exception>
#include <string>

namespace Guard {

inline constexpr const char* kCannotGoOn = "処理を続行できませんでした。";

// Tells heading, and what went wrong on the next line when it says anything;
// quiet while no program state is installed.
void Report(const char* heading, const std::string& what) noexcept;

template <class F>
void Run(F&& f, const char* heading = kCannotGoOn) noexcept
{
    try {
        f();
    } catch (const std::exception& e) {
        Report(heading, e.what());
    } catch (...) {
        Report(heading, "");
    }
}

} // namespace Guard
