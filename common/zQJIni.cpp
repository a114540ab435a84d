#include "zQJIni.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "IniProfile.h"
#include "SafeReplace.h"
#include "Text.h"

namespace {

namespace fs = std::filesystem;

// A missing or unreadable file reads as an empty one: every read answers
// its default. Readers take no lock: a file is only ever replaced whole.
IniProfile::Document LoadDocument(const std::string& path)
{
    std::error_code ec;
    if (fs::is_directory(path, ec)) return IniProfile::Document();
    std::ifstream in(path, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    if (in.bad()) bytes.clear();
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

} // namespace

zQJIni::zQJIni(std::string appFolder) : appFolder_(std::move(appFolder)) {}

zQJIni::~zQJIni()
{
    // The last chance for writes another program kept from their turn.
    try {
        while (!unsaved_.empty()) {
            const std::size_t before = unsaved_.size();
            const std::string file = unsaved_.front().file;
            (void)WriteFile(file, nullptr, nullptr);
            if (unsaved_.size() == before) break;  // still held
        }
    } catch (...) {
        // Nothing is raised, here least of all.
    }
}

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
    const std::string sec = ToProfile(secName_), k = ToProfile(key);
    Modify([sec, k, v = ToProfile(text)](IniProfile::Document& doc) { doc.Set(sec, k, v); },
           [sec, k](const IniProfile::Document& doc) { return doc.Value(sec, k); });
}

std::string zQJIni::Read_Str(std::string_view key, std::string_view def) const
{
    if (readiness_ != kReady || key.empty()) return {};
    const IniProfile::Document doc = Load();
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
    const IniProfile::Document doc = Load();
    const std::string text = FromProfile(
        IniProfile::GetString(doc, ToProfile(secName_), ToProfile(key), NumText::FromDouble(def), 258));
    return NumText::Parse(text).value_or(def);
}

int32_t zQJIni::Read_Int(std::string_view key, int32_t def) const
{
    if (readiness_ != kReady || key.empty()) return 0;
    return IniProfile::GetInt(Load(), ToProfile(secName_), ToProfile(key), def);
}

void zQJIni::Delete_KeyName(std::string_view key)
{
    if (readiness_ != kReady || key.empty()) return;
    const std::string sec = ToProfile(secName_), k = ToProfile(key);
    Modify([sec, k](IniProfile::Document& doc) { doc.DeleteKey(sec, k); },
           [sec, k](const IniProfile::Document& doc) { return doc.Value(sec, k); });
}

void zQJIni::Delete_SecName(std::string_view section)
{
    if (section.empty() ? readiness_ != kReady : (readiness_ & kFileNamed) == 0) return;
    const std::string sec = ToProfile(section.empty() ? std::string_view(secName_) : section);
    Modify([sec](IniProfile::Document& doc) { doc.DeleteSection(sec); },
           [sec](const IniProfile::Document& doc) { return doc.Section(sec); });
}

void zQJIni::Modify(Edit edit, Part part) { (void)WriteFile(fileName_, &edit, &part); }

bool zQJIni::WriteFile(const std::string& file, const Edit* edit, const Part* part)
{
    // Read, changed and replaced in one turn of the file's lock: another
    // program writing the same file meanwhile loses nothing. A file that
    // cannot be read or may not be written is left alone, and what was kept
    // for it goes too.
    const auto kept = [&](const Kept& k) { return k.file == file; };
    SafeReplace::Failure why = SafeReplace::Failure::None;
    const bool written = SafeReplace::Update(
        file,
        [&](const std::optional<std::string>& old) -> std::optional<std::string> {
            const std::string before = old.value_or(std::string());
            const IniProfile::Document read(before);
            IniProfile::Document doc = read;
            ApplyKept(file, read, doc);
            if (edit != nullptr) (*edit)(doc);
            std::string now = doc.Bytes();
            if (now == before) return std::nullopt;
            return now;
        },
        [this](const std::string& temp, const std::string& to) { return ReplaceFile(temp, to); }, &why);
    if (!written && why == SafeReplace::Failure::Busy) {
        // What it changes as the file holds it now (readers take no lock):
        // when it goes in, it goes in only over that.
        if (edit != nullptr) unsaved_.push_back({file, *edit, *part, (*part)(LoadDocument(file))});
        return false;
    }
    std::erase_if(unsaved_, kept);
    return written;
}

// A kept edit goes in only where the file still holds what it held when the
// edit was kept: what another program wrote since is newer and stays.
void zQJIni::ApplyKept(const std::string& file, const IniProfile::Document& read, IniProfile::Document& doc) const
{
    for (const Kept& k : unsaved_)
        if (k.file == file && k.part(read) == k.before) k.edit(doc);
}

// The file as this object would write it: with the kept writes that still apply.
IniProfile::Document zQJIni::Load() const
{
    const IniProfile::Document read = LoadDocument(fileName_);
    IniProfile::Document doc = read;
    ApplyKept(fileName_, read, doc);
    return doc;
}

bool zQJIni::ReplaceFile(const std::string& tempPath, const std::string& filePath)
{
    return std::rename(tempPath.c_str(), filePath.c_str()) == 0;
}
