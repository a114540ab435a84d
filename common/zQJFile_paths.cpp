// Path names and existence tests.
#include "zQJFile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "Text.h"

namespace fs = std::filesystem;

namespace {

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// The current folder, "" when it cannot be read (removed under us).
std::string CurrentDir()
{
    std::error_code ec;
    std::string cwd = fs::current_path(ec).string();
    return ec ? std::string() : cwd;
}

// The root (as "") or a path under it: a path that carries its own drive part.
bool HasDrive(std::string_view path) { return path.empty() || path.front() == '/'; }

} // namespace

FileError::FileError(const std::string& what, int errorNumber) : std::runtime_error(what), number_(errorNumber) {}

std::string zQJFile::NullToSpace(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c == '\0') c = ' ';
    return out;
}

bool zQJFile::ChkFileExists(const std::string& path)
{
    if (path.empty()) return false;
    std::error_code ec;
    return fs::exists(path, ec);
}

bool zQJFile::ChkDrvExists(const std::string& path)
{
    if (ChkNetworkPath(path)) return false;
    return ChkFileExists(GetDrvName(path, true));
}

bool zQJFile::ChkFolderExists(const std::string& folder)
{
    if (folder.empty()) return false;
    std::error_code ec;
    return fs::is_directory(folder, ec);
}

bool zQJFile::SearchFile(const std::string& fileName)
{
    const std::string name = GetFileName(fileName, 0);
    if (name.empty()) return false;
    return ChkFileExists(AddFolderYen(GetFolderName(fileName, false, 0)) + name);
}

bool zQJFile::ChkNetworkPath(const std::string& path) { return StartsWith(path, "//"); }

bool zQJFile::ChkWildCardStr(const std::string& fileName)
{
    return fileName.find_first_of(WildCardChr()) != std::string::npos;
}

std::string zQJFile::TempPath()
{
    std::error_code ec;
    std::string dir = fs::temp_directory_path(ec).string();
    if (ec || dir.empty()) dir = "/tmp";
    return AddFolderYen(dir);
}

int32_t zQJFile::GetDrvType(const std::string& path)
{
    constexpr int32_t NoRoot = 1;
    constexpr int32_t Fixed = 3;
    return ChkDrvExists(path) ? Fixed : NoRoot;
}

std::string zQJFile::GetDrvName(const std::string& path, bool yen)
{
    if (ChkNetworkPath(path)) {
        const size_t end = path.find('/', 2);
        std::string d = end == std::string::npos ? path + "/" : path.substr(0, end + 1);
        if (!yen) d.pop_back();
        return d;
    }
    if (StartsWith(path, "/")) return yen ? "/" : "";
    const std::string cwd = CurrentDir();
    // A relative current folder cannot happen; the guard keeps this from recursing.
    if (!StartsWith(cwd, "/")) return yen ? "/" : "";
    return GetDrvName(cwd, yen);
}

std::string zQJFile::GetFolderName(const std::string& fileName, bool yen, int16_t drv)
{
    size_t n = fileName.size();
    const size_t first = fileName.find('/');
    if (first != std::string::npos && first + 1 == fileName.size()) {
        if (n > 1) --n;  // "abc/" is the folder abc; "/" the root
    } else {
        const size_t last = fileName.rfind('/');
        n = last == std::string::npos ? 0 : last + 1;
    }
    std::string folder = n < 1 ? CurrentDir() : fileName.substr(0, n);
    if (!folder.empty() && folder.back() == '/') folder.pop_back();
    if (yen) folder += '/';

    if ((drv == 1 || drv == 2) && HasDrive(folder)) {
        const std::string d = GetDrvName(folder.empty() ? "/" : folder, true);
        std::string rest = folder.size() > d.size() ? folder.substr(d.size()) : std::string();
        folder = drv == 2 ? "/" + rest : rest;
    }
    return folder;
}

std::string zQJFile::GetFileName(const std::string& path, int16_t extension)
{
    const size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (extension == 1) {
        const std::string e = GetExtName(name, true);
        if (e != ".") name.resize(name.size() - e.size());
        else if (!name.empty() && name.back() == '.') name.pop_back();
    } else if (extension == 2) {
        name.resize(name.size() - GetExtName(name, false).size());
        if (name.empty() || name.back() != '.') name += '.';
    }
    return name;
}

std::string zQJFile::GetExtName(const std::string& fileName, bool dot)
{
    const size_t p = fileName.find_last_of("./");
    std::string ext;
    if (p != std::string::npos && fileName[p] == '.') ext = fileName.substr(p + 1);
    return dot ? "." + ext : ext;
}

bool zQJFile::SplitFileExt(const std::string& fileName, std::string& name, std::string& extension)
{
    const size_t p = fileName.rfind('.');
    if (fileName == ".." || p == std::string::npos) {
        name = fileName;
        extension.clear();
        return false;
    }
    name = fileName.substr(0, p);
    extension = fileName.substr(p + 1);
    return true;
}

std::string zQJFile::AddFolderYen(const std::string& path)
{
    std::string s = Text::RTrim(NullToSpace(path));
    if (s.empty() || s.back() != '/') s += '/';
    return s;
}

std::string zQJFile::DelFolderYen(const std::string& path)
{
    std::string s = Text::RTrim(NullToSpace(path));
    if (!s.empty() && s.back() == '/') s.pop_back();
    return s;
}

std::string zQJFile::AddQuotation(const std::string& fileName)
{
    if (fileName.find_first_of(", ") == std::string::npos) return fileName;
    return "\"" + fileName + "\"";
}

std::string zQJFile::StripQuotation(const std::string& path)
{
    std::string_view s = path;
    if (StartsWith(s, "\"")) s.remove_prefix(1);
    if (!s.empty() && s.back() == '"') s.remove_suffix(1);
    return std::string(s);
}

std::string zQJFile::GetTruePathName(const std::string& fileName, bool yen)
{
    std::string r = fileName;
    if (!StartsWith(fileName, "/")) {
        // One separator after the current folder, also when it is the root:
        // "//" would make a network path of it.
        const std::string cwd = CurrentDir();
        if (!cwd.empty()) r = AddFolderYen(cwd) + fileName;
    }
    if (yen) {
        if (r.empty() || r.back() != '/') r += '/';
    } else if (!r.empty() && r.back() == '/') {
        r.pop_back();
    }
    return r;
}

std::string zQJFile::GetShortPath(const std::string& longPath) { return longPath; }

std::string zQJFile::GetUNCNameOfNetRes(const std::string& sourcePath) { return sourcePath; }

std::string zQJFile::GetLongPath(const std::string& shortPath)
{
    const std::string p = Text::Trim(shortPath);
    if (p.empty() || p == "/" || ChkNetworkPath(p)) return p;
    std::error_code ec;
    // Made absolute first, so a relative name keeps its folders.
    const fs::path full = fs::weakly_canonical(GetTruePathName(p, false), ec);
    return ec ? p : full.string();
}

std::string zQJFile::GetParentFolder(const std::string& path, bool /*yen*/)
{
    const std::string p = DelFolderYen(path);
    if (Text::EqualsNoCase(p, GetDrvName(p, false))) return "";
    const size_t slash = p.rfind('/');
    return slash == std::string::npos ? std::string() : p.substr(0, slash);
}

bool zQJFile::ChkFileName(std::string& fileName, const std::string& convChar)
{
    const std::string invalid = InvalidFileChr();
    std::string out;
    bool clean = true;
    // The invalid characters are ASCII, so bytes of multi-byte characters never match.
    for (const char c : fileName) {
        if (invalid.find(c) != std::string::npos) {
            out += convChar;
            clean = false;
        } else {
            out += c;
        }
    }
    fileName = out;
    return clean;
}

std::string zQJFile::GetOmitPathName(const std::string& path, int16_t length)
{
    if (path.empty()) return "";
    const std::string d = HasDrive(path) ? GetDrvName(path, true) : std::string();
    const size_t a = std::min(d.size(), path.size());

    if (length == -1) {
        const std::string rest = path.substr(a);
        const size_t slash = rest.rfind('/');
        const std::string name = slash == std::string::npos ? rest : rest.substr(slash + 1);
        std::string r = path;
        if (rest.find(name) + 1 > d.size()) {
            const std::string before = slash == std::string::npos ? std::string() : rest.substr(0, slash);
            const size_t ps = before.rfind('/');
            const std::string parent = ps == std::string::npos ? before : before.substr(ps + 1);
            const std::string candidate = d + ".../" + parent + "/" + name;
            if (Text::Len(candidate) < Text::Len(path)) r = candidate;
        }
        return Text::Replace(r, "&", "&&");
    }

    if (path.size() <= d.size()) return path;
    std::string cur = path;
    size_t c = path.find('/');
    for (size_t i = a; i < path.size(); ++i) {
        if (Text::LenB(cur) <= length) return cur;
        if (path[i] != '/') continue;
        if (c != std::string::npos && i > c + 1) {
            // The folder between the two separators, found where it stands in
            // the shortened text (the part before it only ever shrank).
            const size_t len = i - c - 1;
            const size_t at = c + 1 + cur.size() - path.size();
            cur.replace(at, len, "...");
        }
        c = i;
    }
    return cur;
}
