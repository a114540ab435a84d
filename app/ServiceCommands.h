#pragma once
// The service outputs of the current opening: the trace "Calc.txt" of its
// chosen ring's candidate and the detailed calculation sheet of it. Only in
// the service mode and the strength study; the user is told why otherwise.
#include <cstdint>
#include <functional>

class EditSession;
class QWidget;

class ServiceCommands {
public:
    struct Parts {
        EditSession& session;
        // The window the sheet's preview stands over.
        QWidget* window = nullptr;
        // Whether the service mode is on.
        std::function<bool()> serviceMode;
        // The current opening checked as it stands (its candidates refilled).
        std::function<void()> check;
    };

    explicit ServiceCommands(Parts parts) : parts_(std::move(parts)) {}
    ServiceCommands(const ServiceCommands&) = delete;
    ServiceCommands& operator=(const ServiceCommands&) = delete;

    void WriteCalcText();
    void PrintDetailCalc();

private:
    int32_t ChosenCandidate();
    int32_t ServiceCandidate();

    Parts parts_;
};
