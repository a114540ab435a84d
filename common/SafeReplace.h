#pragma once
// Replacing a file whole, for the project files and the INI files.
//
// - The new bytes go to a hidden temporary file in the same folder
//   (".NAME.TAG.tmp", TAG a tag with its check: common/RandomTag.h), reach
//   the disk and are renamed over the file: a reader, a crash or a killed
//   program sees the old file or the new one, never a part of one. For a name too long to take these additions, NAME
//   is its head and a check sum ("HEAD~xxxxxxxx"), the same in every program.
// - Writers of one file take turns: each holds an exclusive flock on a hidden
//   lock file beside it (".NAME.lock", removed again when it is done) from
//   reading the old bytes to the rename, so a writer that edits what it read
//   loses no other writer's change. Temporary files of the same file found
//   under the lock were left by a writer that died: they are removed, those
//   whose tag carries the check only (a person's ".NAME.notes.tmp" stays).
// - A writer waits kLockWait at most for its turn (another program holding
//   the lock may hang, or stand in a debugger), then gives up and leaves the
//   file as it is. While that same holder keeps the turn, the next writes to
//   the file try once without waiting (a window writing many settings would
//   else wait for each); any other holder's turn is waited for in full.
// - Where the file system has no locks (a network share without a lock
//   manager) nothing is written, and no lock file is left.
// - A file the user may not write is never replaced, nor is a file without
//   any write permission (the read-only attribute), whoever the user is. The
//   new file keeps the old one's permissions and, where the system allows,
//   its owner. A link is followed: the file it names is replaced. A loop of
//   links, or a chain longer than the system follows, is refused.
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace SafeReplace {

inline constexpr std::chrono::seconds kLockWait{5};

// Why a write left the file as it was.
enum class Failure {
    None,
    Busy,         // another program held the file's turn longer than kLockWait
    NoLocks,      // the file system has no locks (flock: ENOLCK)
    NameTooLong,  // the name is longer than the file system takes
    Other,        // refused, unreadable, no plain file, a failed write
};

// Gets the file's bytes (nothing when there is no file) and answers its new
// bytes, or nothing to leave the file as it is.
using Edit = std::function<std::optional<std::string>(const std::optional<std::string>& old)>;
// Moves the finished temporary file over the file; rename by default.
using Mover = std::function<bool(const std::string& temp, const std::string& target)>;

// Reads, edits and replaces the file under the lock. True when the file now
// holds what the edit answered (also when it asked for no change). False,
// with the file untouched, when it may not be written, exists but cannot be
// read, is no plain file, or anything fails; why says which, when given.
bool Update(const std::string& path, const Edit& edit, const Mover& move = {}, Failure* why = nullptr);

// Gives the file exactly these bytes under the lock, without reading it, and
// waits until the rename too is on the disk (a saved project stays saved).
// False, with the file untouched, as for Update (reading aside).
bool Replace(const std::string& path, std::string_view bytes, Failure* why = nullptr);

// The hidden names used beside a file of this name.
std::string LockName(std::string_view fileName);
// True for a temporary file name made for a file of this name: its tag
// carries the check, which a name a person gives a file holds by chance only.
bool IsTemporaryOf(std::string_view name, std::string_view fileName);

// Tests only: writes fail as on a full disk once this many bytes of one
// temporary file are written; nullopt returns to normal.
void SetDiskSpaceForTesting(std::optional<std::size_t> bytes);

} // namespace SafeReplace
