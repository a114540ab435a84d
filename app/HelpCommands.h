#pragma once
// The help menu of the main window: the help page and the manual handed to
// the desktop, the terms of use and the version shown over the window. Terms
// the user does not accept end the program: the window unloads.
#include <functional>

class QWidget;

class HelpCommands {
public:
    HelpCommands(QWidget* window, std::function<void()> unload) : window_(window), unload_(std::move(unload)) {}

    // A document of the program's read-only folder.
    void OpenHelp(const char* file);
    void ShowTerms();
    void ShowVersion();

private:
    QWidget* window_;
    std::function<void()> unload_;
};
