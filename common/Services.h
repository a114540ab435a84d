#pragma once
// Everything the program asks of the user or the desktop goes through this
// one interface: message boxes, the input box, file dialogs, the beep,
// opening documents, pumping events, sleeping, the busy cursor and the
// printer set-up. The Qt layer implements it; tests use
// a recording fake. The core never shows a window itself.
#include <cstdint>
#include <optional>
#include <string>

class QPrinter;  // only named here: the core never touches a printer

class Services {
public:
    enum class Icon { None, Critical, Question, Exclamation, Information };
    enum class Buttons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
    // Numbered as the original's answers (OK 1, Cancel 2, … Yes 6, No 7).
    enum class Answer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

    virtual ~Services() = default;

    virtual Answer MsgBox(const std::string& text, Buttons buttons, Icon icon, const std::string& title) = 0;
    // Empty when the user cancels.
    virtual std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText) = 0;
    // filter in the original's form: "text|pattern|text|pattern|". Empty on
    // cancel. initialName is a proposed path, or a folder ending in '/' to
    // start in; startFolder is the folder the open dialog shows first ("":
    // the dialog's own choice).
    virtual std::optional<std::string> GetSaveFileName(const std::string& title, const std::string& filter,
                                                       const std::string& initialName) = 0;
    virtual std::optional<std::string> GetOpenFileName(const std::string& title, const std::string& filter,
                                                       const std::string& startFolder) = 0;
    // A save dialog that leaves the question about replacing an existing
    // file to the caller, who asks it through MsgBox.
    virtual std::optional<std::string> GetNewFileName(const std::string& title, const std::string& filter,
                                                      const std::string& initialName)
    {
        return GetSaveFileName(title, filter, initialName);
    }
    virtual void Beep() = 0;
    // Opens a document (a full path, or a name in folder) with the program
    // the desktop associates with it. 0 when done, else the shell's error
    // code (2 a missing file). Shows no message.
    virtual int32_t ShellOpen(const std::string& file, const std::string& folder) = 0;
    virtual void PumpEvents() = 0;
    // Waits without pumping events.
    virtual void Sleep(int32_t milliseconds) = 0;
    virtual void SetBusy(bool busy) = 0;
    // The printer set-up dialog over the given printer; the choice holds for
    // later printing ("print to file" gives PDF). True when the user
    // confirmed; a cancelled set-up leaves the printer as it was. Without a
    // dialog of its own a Services answers cancel.
    virtual bool PrinterSetup(QPrinter& printer)
    {
        (void)printer;
        return false;
    }
};
