#pragma once
// The program's Services on Qt: message boxes, the input box and the file
// dialogs are shown over the active window.
#include "common/Services.h"

class QtServices final : public Services {
public:
    QtServices() = default;
    ~QtServices() override;
    QtServices(const QtServices&) = delete;
    QtServices& operator=(const QtServices&) = delete;

    Answer MsgBox(const std::string& text, Buttons buttons, Icon icon, const std::string& title) override;
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::optional<std::string> GetSaveFileName(const std::string& title, const std::string& filter,
                                               const std::string& initialName) override;
    std::optional<std::string> GetOpenFileName(const std::string& title, const std::string& filter,
                                               const std::string& startFolder) override;
    std::optional<std::string> GetNewFileName(const std::string& title, const std::string& filter,
                                              const std::string& initialName) override;
    void Beep() override;
    int32_t ShellOpen(const std::string& file, const std::string& folder) override;
    void PumpEvents() override;
    void Sleep(int32_t milliseconds) override;
    void SetBusy(bool busy) override;
    bool PrinterSetup(QPrinter& printer) override;

private:
    bool busy_ = false;
};
