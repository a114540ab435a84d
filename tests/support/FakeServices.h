#pragma once
// Records what the program asked of the user and answers from a script.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "common/Services.h"

class FakeServices : public Services {
public:
    struct Message {
        std::string text;
        Buttons buttons;
        Icon icon;
        std::string title;
    };

    struct Asked {
        std::string prompt;  // the input box's prompt; a file dialog's filter
        std::string title;
        std::string text;    // the input box's default; the save dialog's proposed name; the open dialog's folder
    };

    std::vector<Message> messages;
    std::vector<Asked> inputBoxes;   // InputBox calls
    std::vector<Asked> fileDialogs;  // open and save dialogs
    std::deque<Answer> answers;                        // MsgBox answers, Ok when empty
    std::deque<std::optional<std::string>> fileNames;  // dialog answers, cancel when empty
    std::deque<std::optional<std::string>> inputs;
    int beeps = 0;
    int pumps = 0;
    std::vector<std::string> opened;   // ShellOpen: folder + file
    std::deque<int32_t> shellAnswers;  // 0 when empty
    std::vector<int32_t> sleeps;       // milliseconds asked for
    std::vector<bool> busy;
    int printerSetups = 0;
    const QPrinter* printerAsked = nullptr;
    std::deque<bool> printerAnswers;  // PrinterSetup: true OK, false cancel; OK when empty

    Answer MsgBox(const std::string& text, Buttons buttons, Icon icon, const std::string& title) override
    {
        messages.push_back({text, buttons, icon, title});
        return Next(answers, Answer::Ok);
    }
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override
    {
        inputBoxes.push_back({prompt, title, defaultText});
        return Next(inputs, std::optional<std::string>{});
    }
    std::optional<std::string> GetSaveFileName(const std::string& title, const std::string& filter,
                                               const std::string& initialName) override
    {
        fileDialogs.push_back({filter, title, initialName});
        return Next(fileNames, std::optional<std::string>{});
    }
    std::optional<std::string> GetOpenFileName(const std::string& title, const std::string& filter,
                                               const std::string& startFolder) override
    {
        fileDialogs.push_back({filter, title, startFolder});
        return Next(fileNames, std::optional<std::string>{});
    }
    void Beep() override { ++beeps; }
    int32_t ShellOpen(const std::string& file, const std::string& folder) override
    {
        opened.push_back(folder + file);
        return Next(shellAnswers, int32_t{0});
    }
    void PumpEvents() override { ++pumps; }
    void Sleep(int32_t milliseconds) override { sleeps.push_back(milliseconds); }
    void SetBusy(bool b) override { busy.push_back(b); }
    // Confirms or cancels without touching the printer: a test sets the
    // printer up itself.
    bool PrinterSetup(QPrinter& printer) override
    {
        ++printerSetups;
        printerAsked = &printer;
        return Next(printerAnswers, true);
    }

private:
    template <class T>
    static T Next(std::deque<T>& q, T fallback)
    {
        if (q.empty()) return fallback;
        T v = q.front();
        q.pop_front();
        return v;
    }
};
