#pragma once
// Opening a document with the program the desktop associates with its type.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace zQJShellEx {

// Shell codes the answer may carry.
constexpr int32_t FileNotFound = 2;
constexpr int32_t PathNotFound = 3;
constexpr int32_t NoAssociation = 31;

// One request as it reaches the opener, after ShellExec has tidied it.
struct Request {
    QWidget* owner = nullptr;
    std::string verb;    // "open", "print" or "explore"
    std::string file;
    std::string folder;  // ending in a separator unless blank
    int32_t showCommand = 5;
};

// Carries out a request; answers a shell result: above 32 on success, else
// the error code.
using Opener = std::function<int32_t(const Request&)>;

// The desktop's opener: "open" and "explore" through QDesktopServices
// ("explore" of a file shows its folder), "print" through the print spooler
// command lp. A missing file answers FileNotFound, a missing folder
// PathNotFound, a refusal NoAssociation. Shows nothing. The show command is
// the started program's business and is not passed on.
int32_t DesktopOpen(const Request& request);

// Opens (prints, explores) file, a full path or a name relative to folder.
// A folder that does not end in "/" or "\" gets "/"; a show command outside
// 0 to 6 becomes 5; a verb other than "open", "print" or "explore" (after
// trimming, letter case counting) becomes "open". Answers 0 on success, else
// the shell code (2 for a missing file). Shows no message. An empty opener
// means DesktopOpen.
int32_t ShellExec(QWidget* owner, std::string_view file, std::string_view folder, int32_t showCommand,
                  std::string_view verb, const Opener& opener = {});

} // namespace zQJShellEx
