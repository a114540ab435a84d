#pragma once
// The open and save dialogs as the windows use them: set DialogTitle and
// Filter ("description|pattern|…|"), call ShowOpen or ShowSave, read
// FileName ("" when the user cancelled). The dialogs themselves come from the
// program's Services, so tests answer them from a script.
#include <string>

class CommonDialog {
public:
    std::string DialogTitle;
    std::string Filter;
    // The proposed name for ShowSave; the chosen path afterwards.
    std::string FileName;

    void ShowOpen();
    void ShowSave();
};
