#pragma once
// Where the window's file dialogs start: the open project's folder; for a
// project never saved, the folder last used, else the user's documents.
#include <string>

class DialogFolder {
public:
    std::string StartIn(const std::string& projectFile) const;
    // A file chosen in a dialog, opened or saved: its folder is the last used.
    void Note(const std::string& path);

    static std::string Documents();

private:
    std::string last_;
};
