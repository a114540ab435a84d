#pragma once
// The program's two folders. Both answers end with "/", so a file's path is
// the folder followed by its name (AddFolderYen leaves them unchanged).
//
// - ReadOnlyDir: the folder of the executable. It holds what the program only
//   reads: the catalogue databases, the help file and the manual.
// - WritableDir: where the program writes "Welkor3.ini", the working files
//   of saving ("Backup.TAG.dat", "Backup.TAG.dat2"), "Calc.txt"
//   and "TestData": the executable's folder when the program may write
//   there, else the per-user folder $XDG_DATA_HOME/welkor4/ (by default
//   ~/.local/share/welkor4/), which is created when missing.
#include <string>
#include <string_view>

namespace AppFolder {

std::string ReadOnlyDir();
std::string WritableDir();

// The choice WritableDir makes, without touching the system: exeDir when it
// is writable, else "welkor4/" in xdgDataHome when that is an absolute path,
// else in home + "/.local/share". exeDir when home is empty too.
std::string ChooseWritableDir(std::string_view exeDir, bool exeDirWritable, std::string_view xdgDataHome,
                              std::string_view home);

// Replaces both folders until called again; two empty texts return to the
// real ones. Tests only.
void SetForTesting(const std::string& readOnly, const std::string& writable);

} // namespace AppFolder
