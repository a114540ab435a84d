#pragma once
// Starting, saving and opening a project (.WKR file) for the main window.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/clsWELKORData.h"

namespace modMain {

inline constexpr const char* kSaveDialogTitle = "ウェルコルⅡ工法検討システムファイルを保存";
inline constexpr const char* kProjectFileFilter = "ウェルコルⅡ工法検討システムファイル(*.WKR)|*.WKR|";

// The program's store, empty, asking the engine whether openings are
// placed too close; made once at start-up.
void CreateProjectStore();
// A new project in the open store, marked unchanged.
void InitProjectData();

// Saves the open project as a .WKR file: under the current name when keepName
// is true and there is one, else under the name chooseName gives (the
// window's save dialog; without one the save dialog of the services).
// True when the file was written; then the project is marked unchanged and
// gstrProjectFile names the file. On false (dialog cancelled, a file the user
// may not write or a read-only one, any failure) the previous file, byte for
// byte, the name and the modified flag stay as they were. The file is
// replaced whole (common/SafeReplace.h): a save killed at any moment leaves
// the old file or the new one. The report, when given, tells a cancelled
// dialog from a file that could not be written and names that file, or the
// working folder when the working files could not be written there. A file
// whose lock another program holds past SafeReplace::kLockWait is Busy; one
// on a file system without locks is NoLocks, and a name longer than the file
// system takes NameTooLong. A project longer than a read takes (256 MB,
// ReadFault::TooLarge) is TooLarge: no file is written, as it could not be
// opened again.
//
// The working files ("Backup.~TAG.dat" and ".dat2" in the writable folder,
// common/WorkFile.h) are this save's own, so no other program, whatever its
// process id, reads or removes them; they are removed at the end of the save,
// and those of programs that ended half-way before it.
enum class SaveOutcome { Saved, Cancelled, Failed, WorkFolderFailed, Busy, NoLocks, NameTooLong, TooLarge };
struct SaveReport {
    SaveOutcome outcome = SaveOutcome::Cancelled;
    std::string target;      // the file written or tried; "" when cancelled
    std::string workFolder;  // set with WorkFolderFailed
};
// Answers the chosen path from the current one; nothing or "" to cancel.
using NameChooser = std::function<std::optional<std::string>(const std::string& current)>;
bool SaveProjectFile(bool keepName, SaveReport* report = nullptr, const NameChooser& chooseName = {});

// Why a project file was not read.
enum class ReadFault {
    None,
    Missing,      // no such file (or not a plain file)
    Unreadable,   // it may not or cannot be read
    NotProject,   // damaged, cut short, or no project file at all
    TooLarge,     // a project that goes on past the most a read takes (256 MB)
    NewerFormat,  // a project file of a later format than this program reads
    RingMissing,  // a ring of the file is not in the catalogue (the store said which)
};

struct OpenedProject {
    // ReadDataFile's answer: 0 read, -1 not read, -2 a ring missing.
    int32_t result = -1;
    int32_t closing = 0;
    int32_t version = 0;
    int32_t dbVersion = 0;
    ReadFault fault = ReadFault::Missing;
    std::unique_ptr<clsWELKORData> store;  // set only when result is 0
    // Bytes read from the file, and the most of them held at once.
    std::size_t bytesRead = 0;
    std::size_t bytesHeld = 0;
};

// Decodes a .WKR file in memory and reads it into a fresh store set up as
// the open one; a file that is no project is refused after its first bytes,
// whatever its size, and a damaged one where the damage is met: the file is
// read a part at a time only as far as the reading gets. The open project is not touched: the caller swaps the
// store in when result is 0, after completing old data on it.
OpenedProject ReadProjectFile(const std::string& wkrPath);
// Tests only: the most bytes a read, and so a save, takes (256 MB); nullopt
// returns to it.
void SetLongestProjectForTesting(std::optional<std::size_t> bytes);

// Removes the working files that programs which ended half-way left in the
// writable folder; those of running programs stay. At start and before each
// save.
void RemoveEndedWorkFiles();

} // namespace modMain
