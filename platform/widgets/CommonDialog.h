#pragma once
// The open and save dialogs as the windows use them: set DialogTitle and
// Filter ("description|pattern|…|"), call ShowOpen or ShowSave, read
// FileName ("" when the user cancelled). InitDir names the folder they start in. The dialogs themselves come from the
// Services the window hands over, so tests answer them from a script.
#include <string>

class Services;

class CommonDialog {
public:
    explicit CommonDialog(Services& services) : services_(services) {}

    std::string DialogTitle;
    std::string Filter;
    // The proposed name for ShowSave; the chosen path afterwards.
    std::string FileName;
    // Without a dot: ShowSave adds it to a name typed not ending in it
    // (FileFilter::WithSuffix), and asks before that name overwrites a
    // file; "" adds nothing.
    std::string DefaultExt;
    // The folder a dialog starts in; a save dialog with a proposed path
    // starts in that path's folder.
    std::string InitDir;

    void ShowOpen();
    void ShowSave();

private:
    Services& services_;
};
