#pragma once
// Questions about path names and the file system, and the few file and folder
// operations the program needs. The class holds no state; one shared instance
// lives for the whole run and every member may also be called on the class.
//
// On Linux:
// - The folder separator is "/"; "Yen" in a name means that separator. "\" and
//   ":" are ordinary file-name characters and are never rewritten.
// - A path has no drive letter: the drive part of an absolute path is the
//   root, "/" with the separator and "" without it (as "C:\" and "C:" were), so
//   the root folder without its separator is the empty text. A network path
//   starts with "//"; its drive part is "//server/". Network roots cannot be
//   reached by path on this platform: they count as missing roots.
// - Paths go to the operating system unchanged, as UTF-8.
// - Members answer through their result and never throw, except those marked
//   "Throws FileError": there a failure of the operating system is passed on
//   to the caller, as the original let its run-time error pass.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "List1.h"

// A file-system failure that a member passes on to its caller.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& what, int errorNumber);
    int Number() const noexcept { return number_; }  // errno of the failure

private:
    int number_;
};

class zQJFile {
public:
    // Dates are day numbers in local time: 0 is midnight of 30 Dec 1899, one
    // unit one day. Linux file systems keep no creation time: the
    // modification time stands for it.

    // The first entry that matches (the name may hold "*" and "?"); the dates
    // stay as they were when nothing matches.
    static void GetFileTimeStamp(const std::string& fileName, double& createTime, double& writeTime,
                                 double& accessTime);
    // Sets the modification and access times (createTime is ignored). False
    // when the file cannot be opened for reading and writing (missing,
    // read-only, a folder) or a date lies outside the years 1601 to 9999.
    static bool SetFileTimeStamp(const std::string& fileName, double createTime, double writeTime,
                                 double accessTime);

    // Display form: -1 shortens to drive, ".../", parent folder and name when
    // that is shorter, and doubles "&" for a caption. Any other length is a
    // limit in CP932 bytes: folders from the top are replaced by "..." until
    // the text fits or no folder is left. A relative path has no drive part.
    static std::string GetOmitPathName(const std::string& path, int16_t length = -1);

    static bool ChkDrvExists(const std::string& path);
    static bool ChkFileExists(const std::string& path);    // files and folders; "" is false
    static bool SearchFile(const std::string& fileName);   // in its own folder only
    static bool ChkFolderExists(const std::string& folder);
    // The temporary folder ($TMPDIR, else /tmp), ending with "/".
    static std::string TempPath();
    // 3 (fixed) for a local path, 1 (no such root) for a network path.
    static int32_t GetDrvType(const std::string& path);
    // "/" or "" for an absolute path, "//server/" or "//server" for a network
    // path, the drive part of the current folder for a relative one.
    static std::string GetDrvName(const std::string& path, bool yen = true);
    // The folder part; the current folder for a bare name. drv 1 drops the
    // drive part, 2 keeps the "/" after it.
    static std::string GetFolderName(const std::string& fileName, bool yen = false, int16_t drv = 0);
    // extension 0: the name; 1: without its extension; 2: ending with "." ready
    // for another extension.
    static std::string GetFileName(const std::string& path, int16_t extension = 0);
    // Text after the last "." of the last element; with dot, "." in front
    // (so "." for a name without extension).
    static std::string GetExtName(const std::string& fileName, bool dot = false);
    // Splits at the last "." anywhere in the text; false when there is none
    // and for "..".
    static bool SplitFileExt(const std::string& fileName, std::string& name, std::string& extension);
    // NULs become blanks, trailing blanks go, then one "/" is ensured: "" gives "/".
    static std::string AddFolderYen(const std::string& path);
    // NULs become blanks, trailing blanks go, then one trailing "/" is removed.
    static std::string DelFolderYen(const std::string& path);
    static std::string AddQuotation(const std::string& fileName);   // when it holds "," or " "
    static std::string StripQuotation(const std::string& path);
    // The path made absolute against the current folder (".." is not
    // resolved); yen adds a trailing "/", else one is removed.
    static std::string GetTruePathName(const std::string& fileName, bool yen = false);
    // No short names on Linux: the path unchanged.
    static std::string GetShortPath(const std::string& longPath);
    // The absolute path with links, "." and ".." resolved as far as it exists;
    // the path unchanged for a root or a network path or when it cannot be
    // resolved.
    static std::string GetLongPath(const std::string& shortPath);

    // Creates an empty file named TempPath(), up to three characters of the
    // extension, six unique characters, "." and the extension, and answers its
    // name. Throws FileError when it cannot be created.
    static std::string GetTempFile(const std::string& extension = "TMP");
    // Creates every missing folder of the path from the top down; true also
    // when it already exists, false on any failure.
    static bool MakeFolder(const std::string& folder);

    // The shell operations answer 0 on success, else the system error number
    // (errno) of the first failure; they stop there. There is no confirmation
    // window, so -1 (aborted by the user) never comes back, and a folder that
    // the destination needs is always made. The last element of a source may
    // hold "*" and "?"; filesOnly then leaves the matching folders alone. A
    // source folder copied or moved to a destination folder that exists goes
    // into it; otherwise it takes the destination's name. Existing files are
    // replaced and existing folders merged, unless renameOnCollision gives the
    // item a free name "name (2).ext". The window handle is ignored.
    static int32_t CopyFolder(int32_t hwnd, const std::string& srcFolder, const std::string& destFolder,
                              bool noConfirmMkDir = false, bool renameOnCollision = false,
                              bool filesOnly = false, bool silent = false);
    // allowUndo moves to the desktop trash ($XDG_DATA_HOME/Trash, by default
    // ~/.local/share/Trash) when that folder exists; without it the items are
    // deleted. The root folder is never deleted (EPERM).
    static int32_t DeleteFolder(int32_t hwnd, const std::string& srcFolder, bool allowUndo = false,
                                bool filesOnly = false, bool noConfirm = false, bool silent = false);
    // Items 1 to Count(); each loses one trailing "/" in the caller's list as
    // well. Empty items are skipped.
    static int32_t DeleteFiles(int32_t hwnd, List1<std::string>& srcFiles, bool allowUndo = false,
                               bool noConfirm = false, bool silent = false);
    // Deletes one file (or link); false when it is missing, a folder, or
    // cannot be deleted.
    static bool DeleteFileEx(const std::string& path);
    static int32_t MoveFolder(int32_t hwnd, const std::string& srcFolder, const std::string& destFolder,
                              bool noConfirmMkDir = false, bool renameOnCollision = false,
                              bool filesOnly = false);
    // Files (not folders, not hidden dot files) matching path/wildCard.extName,
    // sorted by name, into items 1 to count. "*.*" also matches names without
    // a dot; letters match without regard to case. A three-character extension
    // keeps only names ending in it. A missing folder gives count 0. Throws
    // FileError when the folder cannot be read for another reason.
    static void GetFiles(const std::string& path, const std::string& extName, List1<std::string>& fileNames,
                         int32_t& fileNameCount, const std::string& fileWildCard = "*");
    // DeleteFolder without confirmation and without progress.
    static int32_t DeleteFolderSilent(const std::string& srcFolder, bool allowUndo = false);
    // Sub-folders (not hidden dot folders), sorted by name, into items 1 to
    // count. A missing folder gives count 0; throws FileError as GetFiles.
    static void GetFolders(const std::string& path, List1<std::string>& folders, int32_t& folderCount);
    // True for any existing folder, an empty one too: its listing holds "."
    // and "..".
    static bool ChkDirData(const std::string& path);
    // Replaces each of InvalidFileChr() by convChar (drops it when empty);
    // true when nothing had to be replaced.
    static bool ChkFileName(std::string& fileName, const std::string& convChar = "");
    // Free (to all users) and total size of the file system that holds the
    // path, in bytes, KB, MB or GB for unit 0 to 3 (above 3 counts as 3); -1
    // for a network path; 0 when it cannot be measured.
    static float ChkDiskFreeSpace(const std::string& chkPath, uint8_t unit = 0);
    static float ChkDiskTotalSize(const std::string& chkPath, uint8_t unit = 0);
    // "1,025 Byte" (unit 0), "2 KB" (1, rounded up), "1 MB" (2, rounded up);
    // unitText replaces the unit's text. Any other unit gives "0" and
    // unitText. A missing file counts as 0 bytes.
    static std::string GetFileSize_Str(const std::string& fileName, uint8_t unit = 1,
                                       const std::string& unitText = "");
    // The folder above, never ending with "/"; "" for the root (and for the
    // top folder "/x", as the root's drive part is ""). yen is ignored.
    static std::string GetParentFolder(const std::string& path, bool yen = true);
    static bool ChkWildCardStr(const std::string& fileName);
    // False when the folder is missing; true when it holds a file, or, unless
    // filesOnly, a sub-folder. Throws FileError as GetFiles.
    static bool ChkFolderIncludeFiles(const std::string& folderName, bool filesOnly = false);
    // No mapped network drives on Linux: the path unchanged.
    static std::string GetUNCNameOfNetRes(const std::string& sourcePath);
    static bool ChkNetworkPath(const std::string& path);  // starts with "//"

    // The characters a safe file name avoids, and the wild cards.
    static std::string InvalidFileChr() { return "*+,./:;<=>|?\\\""; }
    static std::string WildCardChr() { return "*?"; }

private:
    static std::string NullToSpace(std::string_view text);
    // Drops one trailing "/" of each item, in the list too; the non-empty
    // items in order.
    static std::vector<std::string> JoinFileList(List1<std::string>& files);
};
