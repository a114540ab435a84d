#pragma once
// The program's open and save dialogs: Qt's own file dialog, never the
// desktop's, whose filters tell letter case apart and whose words and types
// are not the program's. The filter is the original's
// "description|pattern|…|" (platform/widgets/FileFilter.h):
//   - names match the type's patterns in any letter case;
//   - a name typed follows one rule (FileFilter::WithSuffix): saved, it
//     gets the chosen type's extension unless it ends in it already, and
//     the question before replacing a file asks about that name; opened,
//     a name that is no file is looked for with the extension. Choosing a
//     type puts its extension, never a pattern, into the name;
//   - the list names a file of a type by the type's description
//     ("ウェルコルⅡ工法検討システムファイル"), folders and other files in
//     Japanese, and its columns are whole at the first size.
// The dialog's words are Qt's (Japanese once Translations::InstallJapanese
// has run).
#include <QFileDialog>
#include <optional>
#include <string>

class QWidget;

namespace FileDialog {

enum class Mode {
    Open,
    Save,          // asks before a name replaces a file
    SaveNoAsking,  // leaves that question to the caller
};

inline constexpr const char* kObjectName = "FileDialog";

// Shows the dialog modally over parent: the path chosen, nothing when the
// user cancelled. start is a proposed path, or a folder ending in "/"
// ("": the dialog's own choice).
std::optional<std::string> Run(QWidget* parent, Mode mode, const std::string& title, const std::string& filter,
                               const std::string& start);

// The name the list gives a file or folder while the filter is shown.
QString TypeOf(const std::string& filter, const QFileInfo& file);

} // namespace FileDialog
