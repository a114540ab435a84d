#pragma once
// Starting, saving and opening a project (.WKR file) for the main window.
#include <cstdint>
#include <memory>
#include <string>

#include "data/clsWELKORData.h"

namespace modMain {

inline constexpr const char* kSaveDialogTitle = "ウェルコルⅡ工法検討システムファイルを保存";
inline constexpr const char* kProjectFileFilter = "ウェルコルⅡ工法検討システムファイル(*.WKR)|*.WKR|";

// A new project in the open store, marked unchanged.
void InitProjectData();

// Saves the open project as a .WKR file: under the current name when keepName
// is true and there is one, else under the name the save dialog gives.
// True when the file was written; then the project is marked unchanged and
// gstrProjectFile names the file. On false (dialog cancelled, a file the user
// may not write or a read-only one, any failure) the previous file, byte for
// byte, the name and the modified flag stay as they were. The file is
// replaced whole (common/SafeReplace.h): a save killed at any moment leaves
// the old file or the new one. The report, when given, tells a cancelled
// dialog from a file that could not be written and names that file.
enum class SaveOutcome { Saved, Cancelled, Failed };
struct SaveReport {
    SaveOutcome outcome = SaveOutcome::Cancelled;
    std::string target;  // the file written or tried; "" when cancelled
};
bool SaveProjectFile(bool keepName, SaveReport* report = nullptr);

struct OpenedProject {
    // ReadDataFile's answer: 0 read, -1 not a project file or damaged (also
    // when the file is missing or cannot be decoded), -2 a ring missing.
    int32_t result = -1;
    int32_t closing = 0;
    int32_t version = 0;
    int32_t dbVersion = 0;
    std::unique_ptr<clsWELKORData> store;  // set only when result is 0
};

// Decodes a .WKR file into "Backup.dat" in the writable folder and reads it
// into a fresh store set up as the open one. The open project is not
// touched: the caller swaps the store in when result is 0, after completing
// old data on it.
OpenedProject ReadProjectFile(const std::string& wkrPath);

} // namespace modMain
