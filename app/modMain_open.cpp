/*
 * Hands a document to the desktop shell through the installed Services and returns the shell's
 * code, turning any other code than 0 into an error message that shows the path.
 */
#include "modMain_open.h"

#include "common/Services.h"
#include "data/modMain.h"

namespace modMain {
namespace {

// Shell codes of a missing file or folder.
constexpr int32_t kFileNotFound = 2;
constexpr int32_t kPathNotFound = 3;

std::string PathOf(const std::string& file, const std::string& folder)
{
    // Builds the path for the message alone. A file starting with "/" ignores the folder and an
    // empty file gives the folder itself; "a.pdf" in "/d" becomes "/d/a.pdf".
    if (folder.empty() || file.empty() || file.front() == '/') return file.empty() ? folder : file;
    const char last = folder.back();
    return last == '/' || last == '\\' ? folder + file : folder + "/" + file;
}

} // namespace

std::string OpenFailedText(int32_t code, const std::string& path)
{
    if (code == kFileNotFound || code == kPathNotFound) return "ファイルが見つかりません。\n" + path;
    return "このファイルを開くことのできるプログラムがありません。\n" + path;
}

int32_t OpenDocument(const std::string& file, const std::string& folder)
{
    Services* services = HasApp() ? App().services : nullptr;
    if (services == nullptr) return 0;
    const int32_t code = services->ShellOpen(file, folder);
    if (code != 0) MsgError(OpenFailedText(code, PathOf(file, folder)));
    return code;
}

} // namespace modMain
