// Creating, copying, moving, deleting and listing files and folders, time
// stamps, temporary files and sizes.
#include "zQJFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>

#include "NumText.h"
#include "Text.h"

namespace fs = std::filesystem;

namespace {

// ---- Names and patterns -------------------------------------------------------

char32_t FoldAscii(char32_t c) { return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c; }

// "*" any run of characters, "?" one character; ASCII letters match either case.
bool Match(std::u32string_view name, std::u32string_view pat)
{
    size_t n = 0, p = 0;
    size_t starP = std::u32string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pat.size() && (pat[p] == U'?' || FoldAscii(pat[p]) == FoldAscii(name[n]))) {
            ++n;
            ++p;
        } else if (p < pat.size() && pat[p] == U'*') {
            starP = p++;
            starN = n;
        } else if (starP != std::u32string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pat.size() && pat[p] == U'*') ++p;
    return p == pat.size();
}

// The platform's matching: "x.*" also matches "x" and "x." matches a name
// without a dot, so "*.*" lists every file.
bool MatchName(const std::string& name, const std::string& pattern)
{
    const std::u32string n = Text::Decode(name);
    const std::u32string p = Text::Decode(pattern);
    if (Match(n, p)) return true;
    if (p.size() >= 2 && p.ends_with(U".*") && Match(n, std::u32string_view(p).substr(0, p.size() - 2)))
        return true;
    return p.ends_with(U'.') && n.find(U'.') == std::u32string::npos && Match(n + U'.', p);
}

struct Entry {
    std::string name;
    bool isDir;
};

// The entries of a folder sorted by name; errno of a failure.
int ListFolder(const std::string& folder, std::vector<Entry>& out)
{
    out.clear();
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? "." : folder, ec);
    if (ec) return ec.value();
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code ec2;
        out.push_back({it->path().filename().string(), it->is_directory(ec2)});
    }
    if (ec) return ec.value();
    std::sort(out.begin(), out.end(),
              [](const Entry& a, const Entry& b) { return Text::CompareUtf16(a.name, b.name) < 0; });
    return 0;
}

// A folder that is missing or is no folder lists as empty; other failures pass.
bool ListOrThrow(const std::string& folder, std::vector<Entry>& out)
{
    const int err = ListFolder(folder, out);
    if (err == ENOENT || err == ENOTDIR) return false;
    if (err != 0) throw FileError("cannot list " + folder + ": " + std::generic_category().message(err), err);
    return true;
}

bool Hidden(const std::string& name) { return !name.empty() && name.front() == '.'; }

// Splits "folder/pattern" after its last "/"; the folder keeps the "/".
void SplitPattern(const std::string& pattern, std::string& folder, std::string& mask)
{
    const size_t slash = pattern.rfind('/');
    folder = slash == std::string::npos ? std::string() : pattern.substr(0, slash + 1);
    mask = slash == std::string::npos ? pattern : pattern.substr(slash + 1);
}

// ---- Dates ------------------------------------------------------------------------

// Days from 1 Jan 1970 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d)
{
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int64_t& y, int64_t& m, int64_t& d)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = yoe + era * 400 + (m <= 2);
}

constexpr int64_t DayZero = -25569;  // 30 Dec 1899 in days from 1 Jan 1970
constexpr double FirstDate = -109205;  // 1 Jan 1601
constexpr double EndDate = 2958466;    // 1 Jan 10000

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// A file time as a local day number, to whole 100-nanosecond ticks.
std::optional<double> ToDate(const timespec& ts)
{
    const time_t t = ts.tv_sec;
    tm lt{};
    if (localtime_r(&t, &lt) == nullptr) return std::nullopt;
    const int64_t days = DaysFromCivil(lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday) - DayZero;
    const int64_t secs = lt.tm_hour * 3600 + lt.tm_min * 60 + lt.tm_sec;
    const double ms = static_cast<double>(secs * 1000) + static_cast<double>(ts.tv_nsec / 100) / 10000.0;
    return static_cast<double>(days) + ms / 86400000.0;
}

// A local day number as a file time.
std::optional<timespec> FromDate(double date)
{
    if (!std::isfinite(date) || date < FirstDate || date >= EndDate) return std::nullopt;
    const double ms = date * 86400000.0;
    int64_t wholeMs = static_cast<int64_t>(std::floor(ms));
    int64_t ticks = std::llround((ms - std::floor(ms)) * 10000.0);
    if (ticks == 10000) {
        ++wholeMs;
        ticks = 0;
    }
    const int64_t secs = FloorDiv(wholeMs, 1000);
    const int64_t day = FloorDiv(secs, 86400);
    const int64_t sod = secs - day * 86400;
    int64_t y = 0, m = 0, d = 0;
    CivilFromDays(day + DayZero, y, m, d);
    tm lt{};
    lt.tm_year = static_cast<int>(y - 1900);
    lt.tm_mon = static_cast<int>(m - 1);
    lt.tm_mday = static_cast<int>(d);
    lt.tm_hour = static_cast<int>(sod / 3600);
    lt.tm_min = static_cast<int>(sod % 3600 / 60);
    lt.tm_sec = static_cast<int>(sod % 60);
    lt.tm_isdst = -1;
    errno = 0;
    const time_t t = mktime(&lt);
    if (t == static_cast<time_t>(-1) && errno != 0) return std::nullopt;
    timespec ts{};
    ts.tv_sec = t;
    ts.tv_nsec = static_cast<long>((wholeMs - secs * 1000) * 1000000 + ticks * 100);
    return ts;
}

// ---- Text -------------------------------------------------------------------------

std::string Padded(int64_t v, size_t width)
{
    std::string s = NumText::FromDouble(static_cast<double>(v));
    if (s.size() < width) s.insert(0, width - s.size(), '0');
    return s;
}

// "1234567" -> "1,234,567": the program's fixed separator, never the locale's.
std::string GroupDigits(const std::string& digits)
{
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// ---- Shell operations -------------------------------------------------------------

// One trailing "/" off, but the root stays the root.
std::string DropYen(const std::string& path)
{
    if (path.size() > 1 && path.back() == '/') return path.substr(0, path.size() - 1);
    return path;
}

fs::path Resolved(const fs::path& p)
{
    std::error_code ec;
    fs::path r = fs::weakly_canonical(p, ec);
    if (ec) r = fs::absolute(p, ec).lexically_normal();
    std::string s = r.string();
    if (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

bool Inside(const fs::path& inner, const fs::path& outer)
{
    const std::string i = Resolved(inner).string();
    const std::string o = Resolved(outer).string();
    return i == o || (i.size() > o.size() && i.compare(0, o.size(), o) == 0 && (o == "/" || i[o.size()] == '/'));
}

// The items a source names: itself, or the matches of a wild card in its
// last element. errno when there is none.
int Expand(const std::string& source, bool filesOnly, std::vector<fs::path>& items, bool& wild)
{
    items.clear();
    wild = false;
    if (source.empty()) return ENOENT;
    std::string folder, mask;
    SplitPattern(source, folder, mask);
    if (!zQJFile::ChkWildCardStr(mask)) {
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(source, ec))) return ENOENT;
        items.emplace_back(source);
        return 0;
    }
    wild = true;
    std::vector<Entry> entries;
    if (const int err = ListFolder(folder, entries); err != 0) return err;
    for (const Entry& e : entries)
        if (MatchName(e.name, mask) && !(filesOnly && e.isDir)) items.push_back(fs::path(folder) / e.name);
    return items.empty() ? ENOENT : 0;
}

// "name (k).ext"; a folder keeps its whole name in front of the number.
std::string NumberedName(const fs::path& name, bool isDir, int64_t k)
{
    const std::string stem = isDir ? name.filename().string() : name.stem().string();
    const std::string ext = isDir ? std::string() : name.extension().string();
    return stem + " (" + NumText::FromDouble(static_cast<double>(k)) + ")" + ext;
}

// The first of "name (2).ext", "name (3).ext", ... that is free in the folder.
fs::path FreeName(const fs::path& target, bool isDir)
{
    for (int64_t k = 2;; ++k) {
        fs::path p = target.parent_path() / NumberedName(target.filename(), isDir, k);
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(p, ec))) return p;
    }
}

std::error_code Errc(int e) { return std::error_code(e, std::generic_category()); }

// Copies or moves one item onto target: files replace files, folders merge.
std::error_code Transfer(const fs::path& src, const fs::path& target, bool move)
{
    std::error_code ec;
    const fs::file_status sst = fs::symlink_status(src, ec);
    if (ec) return ec;
    std::error_code ignored;
    const fs::file_status tst = fs::symlink_status(target, ignored);
    const bool targetExists = fs::exists(tst);

    if (fs::is_directory(sst)) {
        if (targetExists && !fs::is_directory(tst)) return Errc(EEXIST);
        if (!targetExists && move) {
            fs::rename(src, target, ec);
            if (!ec || ec.value() != EXDEV) return ec;
            ec.clear();
        }
        if (!targetExists) {
            fs::create_directory(target, ec);
            if (ec) return ec;
        }
        std::vector<Entry> children;
        if (const int err = ListFolder(src.string(), children); err != 0) return Errc(err);
        for (const Entry& c : children)
            if (auto e = Transfer(src / c.name, target / c.name, move)) return e;
        if (move) fs::remove(src, ec);
        return ec;
    }

    if (targetExists && fs::is_directory(tst)) return Errc(EISDIR);
    if (move) {
        fs::rename(src, target, ec);
        if (!ec || ec.value() != EXDEV) return ec;
        ec.clear();
    }
    if (fs::is_symlink(sst)) {
        if (targetExists) fs::remove(target, ec);
        if (!ec) fs::copy_symlink(src, target, ec);
    } else {
        fs::copy_file(src, target, fs::copy_options::overwrite_existing, ec);
    }
    if (!ec && move) fs::remove(src, ec);
    return ec;
}

int32_t ShellTransfer(const std::string& srcFolder, const std::string& destFolder, bool move,
                      bool renameOnCollision, bool filesOnly)
{
    const std::string src = DropYen(srcFolder);
    const std::string dest = DropYen(destFolder);
    if (dest.empty()) return ENOENT;
    std::vector<fs::path> items;
    bool wild = false;
    if (const int err = Expand(src, filesOnly, items, wild); err != 0) return err;

    std::error_code ec;
    if (wild) fs::create_directories(dest, ec);
    if (ec) return ec.value();
    const bool intoDest = wild || fs::is_directory(dest, ec);

    for (const fs::path& item : items) {
        fs::path target = intoDest ? fs::path(dest) / item.filename() : fs::path(dest);
        std::error_code e2;
        const bool isDir = fs::is_directory(fs::symlink_status(item, e2));
        if (renameOnCollision && fs::exists(fs::symlink_status(target, e2))) target = FreeName(target, isDir);
        if (Inside(target, item)) return EINVAL;  // onto itself or into itself
        if (!intoDest && target.has_parent_path()) {
            fs::create_directories(target.parent_path(), e2);
            if (e2) return e2.value();
        }
        if (auto e = Transfer(item, target, move)) return e.value();
    }
    return 0;
}

// ---- Trash ---------------------------------------------------------------------------

// The user's desktop trash when its folder exists.
std::optional<fs::path> TrashFolder()
{
    fs::path base;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (xdg != nullptr && xdg[0] == '/') base = xdg;
    else if (home != nullptr && home[0] == '/') base = fs::path(home) / ".local/share";
    else return std::nullopt;
    const fs::path trash = base / "Trash";
    std::error_code ec;
    if (!fs::is_directory(trash, ec)) return std::nullopt;
    fs::create_directory(trash / "files", ec);
    fs::create_directory(trash / "info", ec);
    if (!fs::is_directory(trash / "files", ec) || !fs::is_directory(trash / "info", ec)) return std::nullopt;
    return trash;
}

std::string PercentEncode(const std::string& path)
{
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (const char ch : path) {
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string LocalStamp()
{
    const time_t now = time(nullptr);
    tm lt{};
    localtime_r(&now, &lt);
    return Padded(lt.tm_year + 1900, 4) + "-" + Padded(lt.tm_mon + 1, 2) + "-" + Padded(lt.tm_mday, 2) + "T" +
           Padded(lt.tm_hour, 2) + ":" + Padded(lt.tm_min, 2) + ":" + Padded(lt.tm_sec, 2);
}

// The item goes to trash/files under a free name, described by
// trash/info/<name>.trashinfo, which is created first to claim the name.
int MoveToTrash(const fs::path& item, const fs::path& trash)
{
    const std::string name = item.filename().string();
    std::error_code ec;
    const bool isDir = fs::is_directory(fs::symlink_status(item, ec));
    for (int k = 1; k <= 10000; ++k) {
        const std::string n = k == 1 ? name : NumberedName(name, isDir, k);
        const fs::path info = trash / "info" / (n + ".trashinfo");
        const fs::path dest = trash / "files" / n;
        const int fd = ::open(info.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return errno;
        }
        if (fs::exists(fs::symlink_status(dest, ec))) {
            ::close(fd);
            ::unlink(info.c_str());
            continue;
        }
        const std::string text =
            "[Trash Info]\nPath=" + PercentEncode(item.string()) + "\nDeletionDate=" + LocalStamp() + "\n";
        const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::close(fd);
        if (written) {
            fs::rename(item, dest, ec);
            if (ec && ec.value() == EXDEV) {  // another file system: copy, then delete
                ec.clear();
                fs::copy(item, dest, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
                if (!ec) fs::remove_all(item, ec);
            }
        } else {
            ec = Errc(EIO);
        }
        if (ec) ::unlink(info.c_str());
        return ec ? ec.value() : 0;
    }
    return EEXIST;
}

// Deletes the sources, or with allowUndo moves them to the trash where the
// user has one; the root is never touched.
int32_t DeleteSources(const std::vector<std::string>& sources, bool allowUndo, bool filesOnly)
{
    const std::optional<fs::path> trash = allowUndo ? TrashFolder() : std::nullopt;
    for (const std::string& source : sources) {
        std::vector<fs::path> items;
        bool wild = false;
        if (const int err = Expand(DropYen(source), filesOnly, items, wild); err != 0) return err;
        for (const fs::path& item : items) {
            std::error_code ec;
            const fs::path full = fs::absolute(item, ec).lexically_normal();
            if (ec) return ec.value();
            std::string s = full.string();
            if (s.size() > 1 && s.back() == '/') s.pop_back();
            if (s == "/") return EPERM;
            if (trash) {
                if (const int err = MoveToTrash(s, *trash); err != 0) return err;
            } else {
                fs::remove_all(s, ec);
                if (ec) return ec.value();
            }
        }
    }
    return 0;
}

float DiskSize(const std::string& path, uint8_t unit, bool free)
{
    if (unit > 3) unit = 3;
    const int32_t type = zQJFile::GetDrvType(path);
    if (type != 2 && type != 3) return -1;
    // The file system that holds the path: that of its nearest existing folder.
    fs::path p = zQJFile::GetTruePathName(path, false);
    if (p.empty()) p = "/";
    std::error_code ec;
    while (!fs::exists(p, ec) && p.has_relative_path()) p = p.parent_path();
    const fs::space_info si = fs::space(p, ec);
    const uintmax_t count = ec ? 0 : (free ? si.free : si.capacity);
    double v = static_cast<double>(count);
    for (uint8_t i = 0; i < unit; ++i) v /= 1024.0;
    return static_cast<float>(v);
}

} // namespace

// ---- Members -------------------------------------------------------------------------

void zQJFile::GetFileTimeStamp(const std::string& fileName, double& createTime, double& writeTime,
                               double& accessTime)
{
    std::string target = fileName;
    std::string folder, mask;
    SplitPattern(fileName, folder, mask);
    if (ChkWildCardStr(mask)) {
        std::vector<Entry> entries;
        if (ListFolder(folder, entries) != 0) return;
        const auto hit = std::find_if(entries.begin(), entries.end(),
                                      [&](const Entry& e) { return MatchName(e.name, mask); });
        if (hit == entries.end()) return;
        target = folder + hit->name;
    }
    struct stat st{};
    if (target.empty() || ::stat(target.c_str(), &st) != 0) return;
    const std::optional<double> w = ToDate(st.st_mtim);
    const std::optional<double> a = ToDate(st.st_atim);
    if (!w || !a) return;
    createTime = *w;  // no creation time on Linux file systems
    writeTime = *w;
    accessTime = *a;
}

bool zQJFile::SetFileTimeStamp(const std::string& fileName, double /*createTime*/, double writeTime,
                               double accessTime)
{
    const std::optional<timespec> w = FromDate(writeTime);
    const std::optional<timespec> a = FromDate(accessTime);
    if (fileName.empty() || !w || !a) return false;
    // Opened for writing as the original did: a read-only file or a folder fails.
    const int fd = ::open(fileName.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    const timespec times[2] = {*a, *w};
    const bool ok = ::futimens(fd, times) == 0;
    ::close(fd);
    return ok;
}

std::string zQJFile::GetTempFile(const std::string& extension)
{
    std::string name = TempPath() + Text::Left(extension, 3) + "XXXXXX." + extension;
    const int suffix = static_cast<int>(extension.size() + 1);
    const int fd = ::mkstemps(name.data(), suffix);
    if (fd < 0) {
        const int err = errno;
        throw FileError("cannot create a temporary file: " + std::generic_category().message(err), err);
    }
    ::close(fd);
    return name;
}

bool zQJFile::MakeFolder(const std::string& folder)
{
    if (!ChkDrvExists(folder)) return false;
    std::string p = folder;
    if (p.empty() || p.back() != '/') p += '/';
    for (size_t i = GetDrvName(p, true).size(); i < p.size(); ++i) {
        if (p[i] != '/') continue;
        const std::string level = p.substr(0, i + 1);
        std::error_code ec;
        if (fs::is_directory(level, ec)) continue;
        fs::create_directory(level, ec);
        if (!fs::is_directory(level, ec)) return false;
    }
    return true;
}

int32_t zQJFile::CopyFolder(int32_t /*hwnd*/, const std::string& srcFolder, const std::string& destFolder,
                            bool /*noConfirmMkDir*/, bool renameOnCollision, bool filesOnly, bool /*silent*/)
{
    return ShellTransfer(srcFolder, destFolder, false, renameOnCollision, filesOnly);
}

int32_t zQJFile::MoveFolder(int32_t /*hwnd*/, const std::string& srcFolder, const std::string& destFolder,
                            bool /*noConfirmMkDir*/, bool renameOnCollision, bool filesOnly)
{
    return ShellTransfer(srcFolder, destFolder, true, renameOnCollision, filesOnly);
}

int32_t zQJFile::DeleteFolder(int32_t /*hwnd*/, const std::string& srcFolder, bool allowUndo, bool filesOnly,
                              bool /*noConfirm*/, bool /*silent*/)
{
    return DeleteSources({srcFolder}, allowUndo, filesOnly);
}

int32_t zQJFile::DeleteFolderSilent(const std::string& srcFolder, bool allowUndo)
{
    return DeleteSources({srcFolder}, allowUndo, false);
}

std::vector<std::string> zQJFile::JoinFileList(List1<std::string>& files)
{
    std::vector<std::string> out;
    for (std::string& f : files) {
        if (!f.empty() && f.back() == '/') f.pop_back();
        // The original joined the items with NULs, so an empty item ended the
        // list and the files after it were silently kept.
        if (!f.empty()) out.push_back(f);
    }
    return out;
}

int32_t zQJFile::DeleteFiles(int32_t /*hwnd*/, List1<std::string>& srcFiles, bool allowUndo, bool /*noConfirm*/,
                             bool /*silent*/)
{
    return DeleteSources(JoinFileList(srcFiles), allowUndo, false);
}

bool zQJFile::DeleteFileEx(const std::string& path)
{
    if (path.empty()) return false;
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(path, ec);
    if (!fs::exists(st) || fs::is_directory(st)) return false;
    // A file's own write permission does not guard its deletion on Linux, so
    // the read-only mark is left as it is.
    return fs::remove(path, ec) && !ec;
}

void zQJFile::GetFiles(const std::string& path, const std::string& extName, List1<std::string>& fileNames,
                       int32_t& fileNameCount, const std::string& fileWildCard)
{
    fileNames = List1<std::string>();
    fileNameCount = 0;
    std::string folder, mask;
    SplitPattern(AddFolderYen(path) + fileWildCard + "." + extName, folder, mask);
    std::vector<Entry> entries;
    if (!ListOrThrow(folder, entries)) return;
    const bool byExt = Text::Len(extName) == 3;
    for (const Entry& e : entries) {
        if (e.isDir || Hidden(e.name) || !MatchName(e.name, mask)) continue;
        if (byExt && !Text::EqualsNoCase(Text::Right(e.name, 3), extName)) continue;
        fileNames.Add(e.name);
    }
    fileNameCount = fileNames.Count();
}

void zQJFile::GetFolders(const std::string& path, List1<std::string>& folders, int32_t& folderCount)
{
    folders = List1<std::string>();
    folderCount = 0;
    std::vector<Entry> entries;
    if (!ListOrThrow(AddFolderYen(path), entries)) return;
    for (const Entry& e : entries)
        if (e.isDir && !Hidden(e.name)) folders.Add(e.name);
    folderCount = folders.Count();
}

bool zQJFile::ChkDirData(const std::string& path)
{
    std::error_code ec;
    return fs::is_directory(AddFolderYen(path), ec);
}

bool zQJFile::ChkFolderIncludeFiles(const std::string& folderName, bool filesOnly)
{
    if (!ChkFolderExists(folderName)) return false;
    List1<std::string> names;
    int32_t count = 0;
    GetFiles(folderName, "*", names, count, "*");
    if (count > 0) return true;
    if (filesOnly) return false;
    GetFolders(folderName, names, count);
    return count > 0;
}

float zQJFile::ChkDiskFreeSpace(const std::string& chkPath, uint8_t unit) { return DiskSize(chkPath, unit, true); }

float zQJFile::ChkDiskTotalSize(const std::string& chkPath, uint8_t unit) { return DiskSize(chkPath, unit, false); }

std::string zQJFile::GetFileSize_Str(const std::string& fileName, uint8_t unit, const std::string& unitText)
{
    std::error_code ec;
    uintmax_t bytes = fs::file_size(fileName, ec);
    if (ec) bytes = 0;
    uintmax_t value = 0;
    std::string text = unitText;
    switch (unit) {
    case 0:
        value = bytes;
        if (text.empty()) text = " Byte";
        break;
    case 1:
        value = (bytes + 1023) / 1024;
        if (text.empty()) text = " KB";
        break;
    case 2:
        value = (bytes + 1048575) / 1048576;
        if (text.empty()) text = " MB";
        break;
    default:
        break;
    }
    return GroupDigits(NumText::FromDouble(static_cast<double>(value))) + text;
}
