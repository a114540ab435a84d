#include "AppFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "zQJFile.h"

namespace fs = std::filesystem;

namespace AppFolder {
namespace {

std::string testReadOnly;
std::string testWritable;

std::string ExeDir()
{
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.has_parent_path()) return zQJFile::AddFolderYen(exe.parent_path().string());
    return zQJFile::AddFolderYen(fs::current_path(ec).string());
}

std::string Home()
{
    if (const char* h = std::getenv("HOME"); h != nullptr && h[0] != '\0') return h;
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr) return pw->pw_dir;
    return "";
}

} // namespace

std::string ChooseWritableDir(std::string_view exeDir, bool exeDirWritable, std::string_view xdgDataHome,
                              std::string_view home)
{
    const std::string exe = zQJFile::AddFolderYen(std::string(exeDir));
    if (exeDirWritable) return exe;
    // A relative XDG_DATA_HOME is invalid and ignored.
    if (!xdgDataHome.empty() && xdgDataHome.front() == '/')
        return zQJFile::AddFolderYen(std::string(xdgDataHome)) + "welkor4/";
    if (home.empty()) return exe;
    return zQJFile::AddFolderYen(std::string(home)) + ".local/share/welkor4/";
}

std::string ReadOnlyDir()
{
    if (!testReadOnly.empty()) return testReadOnly;
    static const std::string dir = ExeDir();
    return dir;
}

std::string WritableDir()
{
    if (!testWritable.empty()) return testWritable;
    static const std::string dir = [] {
        const std::string exe = ExeDir();
        const char* xdg = std::getenv("XDG_DATA_HOME");
        return ChooseWritableDir(exe, ::access(exe.c_str(), W_OK) == 0, xdg != nullptr ? xdg : "", Home());
    }();
    // Made on every call: the user may have removed it while the program ran.
    zQJFile::MakeFolder(dir);
    return dir;
}

void SetForTesting(const std::string& readOnly, const std::string& writable)
{
    testReadOnly = readOnly.empty() ? std::string() : zQJFile::AddFolderYen(readOnly);
    testWritable = writable.empty() ? std::string() : zQJFile::AddFolderYen(writable);
}

} // namespace AppFolder
