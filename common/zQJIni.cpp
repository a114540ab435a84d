#include "zQJIni.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "IniProfile.h"
#include "Text.h"

namespace {

namespace fs = std::filesystem;

enum class Load { Ok, Missing, Failed };

Load ReadFile(const std::string& path, std::string& bytes)
{
    bytes.clear();
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (st.type() == fs::file_type::not_found) return Load::Missing;
    if (ec || fs::is_directory(st)) return Load::Failed;
    std::ifstream in(path, std::ios::binary);
    if (!in) return Load::Failed;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        bytes.clear();
        return Load::Failed;
    }
    return Load::Ok;
}

// A missing or unreadable file reads as an empty one: every read answers
// its default.
IniProfile::Document LoadDocument(const std::string& path)
{
    std::string bytes;
    ReadFile(path, bytes);
    return IniProfile::Document(bytes);
}

// Text as the profile services took it: a C string in code page 932.
std::string ToProfile(std::string_view s)
{
    const size_t nul = s.find('\0');
    if (nul != std::string_view::npos) s = s.substr(0, nul);
    return Text::ToCp932(s);
}

// An answer of the profile services as the original took it: cut at the
// first zero byte, trailing blanks removed.
std::string FromProfile(std::string_view s)
{
    const size_t nul = s.find('\0');
    if (nul != std::string_view::npos) s = s.substr(0, nul);
    return Text::RTrim(Text::FromCp932(s));
}

bool WriteAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string RandomTag()
{
    static std::minstd_rand rng(static_cast<std::minstd_rand::result_type>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
    static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string tag;
    for (int i = 0; i < 8; ++i) tag.push_back(kChars[rng() % (sizeof kChars - 1)]);
    return tag;
}

} // namespace

zQJIni::zQJIni(std::string appFolder) : appFolder_(std::move(appFolder)) {}

void zQJIni::prpFileName(std::string_view file)
{
    if (Text::Trim(file).empty()) return;
    if (file.find('/') == std::string_view::npos) {
        fileName_ = appFolder_;
        if (!fileName_.empty() && fileName_.back() != '/') fileName_ += '/';
        fileName_ += file;
    } else {
        fileName_ = std::string(file);
    }
    // The section must be named again, even when the name is the same.
    readiness_ = kFileNamed;
}

void zQJIni::prpSecName(std::string_view section)
{
    secName_ = std::string(section);
    if (readiness_ < kSectionNamed) readiness_ = static_cast<int16_t>(readiness_ + kSectionNamed);
}

void zQJIni::Write_Value(std::string_view key, const Variant& value)
{
    switch (value.GetKind()) {
    case Variant::Kind::Empty: WriteText(key, ""); break;
    case Variant::Kind::Null: break;  // has no text: the write fails
    case Variant::Kind::Boolean: Write_Value(key, value.AsBool()); break;
    case Variant::Kind::Integer: Write_Value(key, value.AsInteger()); break;
    case Variant::Kind::Double: Write_Value(key, value.AsDouble()); break;
    case Variant::Kind::Text: WriteText(key, value.AsText()); break;
    }
}

void zQJIni::Write_StrValue(std::string_view key, std::string_view value)
{
    std::string quoted(1, kQuote);
    quoted += value;
    quoted += kQuote;
    WriteText(key, quoted);
}

void zQJIni::WriteText(std::string_view key, std::string_view text)
{
    if (readiness_ != kReady || key.empty()) return;
    const std::string sec = ToProfile(secName_), k = ToProfile(key), v = ToProfile(text);
    Modify([&](IniProfile::Document& doc) { doc.Set(sec, k, v); });
}

std::string zQJIni::Read_Str(std::string_view key, std::string_view def) const
{
    if (readiness_ != kReady || key.empty()) return {};
    const IniProfile::Document doc = LoadDocument(fileName_);
    const std::string sec = ToProfile(secName_), k = ToProfile(key), d = ToProfile(def);
    // Each answer that may have filled its buffer is asked again with the
    // next one; the length is counted two bytes a character, as the
    // original counted it.
    static constexpr int32_t kBuffers[] = {258, 514, 1026, 2050, 10002, 20002};
    std::string text;
    for (const int32_t size : kBuffers) {
        text = FromProfile(IniProfile::GetString(doc, sec, k, d, size));
        if (2 * Text::Len(text) < size - 2) break;
    }
    return text;
}

double zQJIni::Read_Dbl(std::string_view key, double def) const
{
    if (readiness_ != kReady || key.empty()) return 0.0;
    const IniProfile::Document doc = LoadDocument(fileName_);
    const std::string text = FromProfile(
        IniProfile::GetString(doc, ToProfile(secName_), ToProfile(key), NumText::FromDouble(def), 258));
    return NumText::Parse(text).value_or(def);
}

int32_t zQJIni::Read_Int(std::string_view key, int32_t def) const
{
    if (readiness_ != kReady || key.empty()) return 0;
    return IniProfile::GetInt(LoadDocument(fileName_), ToProfile(secName_), ToProfile(key), def);
}

void zQJIni::Delete_KeyName(std::string_view key)
{
    if (readiness_ != kReady || key.empty()) return;
    const std::string sec = ToProfile(secName_), k = ToProfile(key);
    Modify([&](IniProfile::Document& doc) { doc.DeleteKey(sec, k); });
}

void zQJIni::Delete_SecName(std::string_view section)
{
    if (section.empty() ? readiness_ != kReady : (readiness_ & kFileNamed) == 0) return;
    const std::string sec = ToProfile(section.empty() ? std::string_view(secName_) : section);
    Modify([&](IniProfile::Document& doc) { doc.DeleteSection(sec); });
}

template <class Edit>
void zQJIni::Modify(Edit edit)
{
    std::string old;
    // A file we could not read is never replaced: its contents would be lost.
    if (ReadFile(fileName_, old) == Load::Failed) return;
    IniProfile::Document doc(old);
    edit(doc);
    const std::string now = doc.Bytes();
    if (now != old) Save(fileName_, now);
}

bool zQJIni::Save(const std::string& path, const std::string& bytes)
{
    std::error_code ec;
    fs::path target(path);
    // Through a link to the file it names, so the link stays a link.
    if (fs::is_symlink(target, ec)) {
        const fs::path real = fs::canonical(target, ec);
        if (!ec) target = real;
    }
    struct stat old {};
    const bool hasOld = ::stat(target.c_str(), &old) == 0;

    // A new name in the same folder: the rename stays on one file system.
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = (target.parent_path() / ("." + target.filename().string() + "." + RandomTag() + ".tmp")).string();
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    if (hasOld && ::fchmod(fd, old.st_mode & 07777) != 0) {
        // The new file keeps the default permissions.
    }
    // On disk before the rename, so a crash leaves the old file or the new.
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || !ReplaceFile(temp, target.string())) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

bool zQJIni::ReplaceFile(const std::string& tempPath, const std::string& filePath)
{
    return std::rename(tempPath.c_str(), filePath.c_str()) == 0;
}
