#pragma once
// The file commands of the main window: a new project, a project file
// opened (from the dialog or the command line), the floors of another file
// inserted, the project saved. A file is read into a store of its own and
// completed there; only then does it replace the open project, so every
// failure leaves the open project, its file name and the caption as they
// were. The open, insert and save dialogs start where the project is.
#include <cstdint>
#include <utility>
#include <functional>
#include <string>

#include "DialogFolder.h"
#include "ListAccess.h"

class CommonDialog;
class EditSession;
class FloorTabs;
class FormBase;
class ProjectCommands;
class ToolBarHost;
class UndoCommands;

class FileCommands {
public:
    struct Parts {
        EditSession& session;
        FormBase& window;      // its caption; the owner of the old-file notice
        CommonDialog& dialog;  // cdgCommon
        ToolBarHost& tools;    // the study-mode tool follows the project
        ListAccess list;
        FloorTabs& floors;
        UndoCommands& undo;
        ProjectCommands& project;  // the insertion dialog
        // The item of the list's row shown on the pages.
        std::function<void(int32_t row)> showItem;
    };

    explicit FileCommands(Parts parts) : p_(std::move(parts)) {}
    FileCommands(const FileCommands&) = delete;
    FileCommands& operator=(const FileCommands&) = delete;

    // The commands: each asks first when the project is not saved.
    void FileNew();
    void FileOpen();
    // keepName: under the project's file name, else under one chosen.
    void FileSave(bool keepName);
    // Reads another project file and offers its floors for insertion.
    void InsertFromFile();

    // Opens a project file (the path may be quoted; "" asks with the open
    // dialog). rResult: 0 opened; 1 a cancelled dialog or a file that could
    // not be read (the user is told why, naming it); -1 an old file
    // declined; -2 a ring missing. Only 0 changes the open project, its file
    // name and the caption.
    void OpenProjectFile(const std::string& vstrPath, int32_t& rResult);
    // Replaces the open project by a new one.
    void NewProject();
    // The file named on the command line, opened as the window loads.
    void OpenCommandLineFile(const std::string& commandLine);

private:
    void SetProjectCaption();
    void ShowOpenedProject();
    void ShowProjectDialog(bool save);

    Parts p_;
    DialogFolder folder_;
};
