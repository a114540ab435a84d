/*
 * Maps the installed files of the report families read-only and registers them with Qt, once, from
 * the application's thread. Share takes the paths from FilesOf, has Map check and map each file,
 * and records those Qt accepts together with views of two of their tables. FileOf later finds a
 * recorded mapping by comparing those tables, and TableOf is the parser that both Map and Share
 * rely on. The byte arrays are views, not copies, so the mapping of a recorded file must stay for
 * the program's life.
 */
#include "PrintFaceFiles.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QThread>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "PrintFont.h"

namespace {

struct SharedFile {
    QByteArray bytes;  // a view of the mapping, which is never undone
    // Views into bytes as well; head and name together are the key by which FileOf tells files
    // apart.
    QByteArray head;
    QByteArray name;
};

struct Files {
    std::mutex mutex;
    // Set before the work starts, so a run that could share nothing is not tried again.
    bool done = false;
    std::vector<SharedFile> files;
};

Files& Program()
{
    static Files files;
    return files;
}

// Reads four bytes, highest first, as font files store numbers: 00 01 00 00 gives 65536. Out of
// range gives 0, so callers need no check of their own.
uint32_t U32(const QByteArray& b, qsizetype at)
{
    if (at < 0 || at + 4 > b.size()) return 0;
    return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) |
           (uint32_t(uint8_t(b[at + 2])) << 8) | uint32_t(uint8_t(b[at + 3]));
}

uint32_t Tag(const char (&t)[5])
{
    return (uint32_t(uint8_t(t[0])) << 24) | (uint32_t(uint8_t(t[1])) << 16) | (uint32_t(uint8_t(t[2])) << 8) |
           uint32_t(uint8_t(t[3]));
}

// The canonical paths of the files fontconfig lists for the families, once
// each (a family is often reachable through a link as well). Collections
// and faces past the first of a file are left to Qt.
std::vector<std::string> FilesOf(const QStringList& families)
{
    std::set<std::string> seen;
    std::vector<std::string> out;
    using SetPtr = std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)>;
    for (const QString& family : families) {
        const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
        const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(
            FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr), FcObjectSetDestroy);
        if (!pattern || !objects) continue;
        const QByteArray name = family.toUtf8();
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
        const SetPtr set(FcFontList(nullptr, pattern.get(), objects.get()), FcFontSetDestroy);
        if (!set) continue;
        for (int i = 0; i < set->nfont; ++i) {
            FcChar8* file = nullptr;
            int index = 0;
            // The string belongs to the pattern and is not freed here, unlike the one realpath
            // returns.
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch || file == nullptr) continue;
            if (FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index) == FcResultMatch && index != 0) continue;
            char* real = realpath(reinterpret_cast<const char*>(file), nullptr);
            if (real == nullptr) continue;
            const std::string path(real);
            std::free(real);
            if (seen.insert(path).second) out.push_back(path);
        }
    }
    return out;
}

// The whole file, mapped read-only; empty when it cannot be, or when it is
// not a font file of one face.
QByteArray Map(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    struct stat st {};
    void* at = MAP_FAILED;
    // Twelve bytes is the fixed header before the table records, so a shorter file has none. The
    // mapping outlives the descriptor closed below.
    if (fstat(fd, &st) == 0 && st.st_size >= 12 && st.st_size < (qsizetype(1) << 31))
        at = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    close(fd);
    if (at == MAP_FAILED) return {};
    const QByteArray bytes = QByteArray::fromRawData(static_cast<const char*>(at), qsizetype(st.st_size));
    if (U32(bytes, 0) == Tag("ttcf") || PrintFaceFiles::TableOf(bytes, Tag("head")).isEmpty()) {
        munmap(at, size_t(st.st_size));
        return {};
    }
    return bytes;
}

bool OnApplicationThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return qobject_cast<const QGuiApplication*>(app) != nullptr && QThread::currentThread() == app->thread();
}

} // namespace

namespace PrintFaceFiles {

void Share()
{
    Files& program = Program();
    const std::lock_guard lock(program.mutex);
    // Returning here leaves done unset, so a call made too early or on another thread does not use
    // up the one attempt.
    if (program.done || !OnApplicationThread()) return;
    program.done = true;
    for (const std::string& path : FilesOf(PrintFontMap::Installed())) {
        const QByteArray bytes = Map(path);
        if (bytes.isEmpty()) continue;
        if (QFontDatabase::addApplicationFontFromData(bytes) < 0) {
            // Qt refused the file and it was not recorded, so its mapping can go.
            munmap(const_cast<char*>(bytes.constData()), size_t(bytes.size()));
            continue;
        }
        program.files.push_back({bytes, TableOf(bytes, Tag("head")), TableOf(bytes, Tag("name"))});
    }
}

QByteArray FileOf(const QByteArray& head, const QByteArray& name)
{
    Files& program = Program();
    const std::lock_guard lock(program.mutex);
    for (const SharedFile& file : program.files)
        if (file.head == head && file.name == name) return file.bytes;
    return {};
}

QByteArray TableOf(const QByteArray& file, uint32_t tag)
{
    // The table count is the 16-bit number at byte 4, the upper half of this read: 00 0C 00 80
    // gives 12.
    const uint32_t count = U32(file, 4) >> 16;
    for (uint32_t i = 0; i < count; ++i) {
        // Records are 16 bytes each: the third starts at 44, with the table's offset at 52 and its
        // length at 56.
        const qsizetype entry = 12 + qsizetype(i) * 16;
        if (entry + 16 > file.size()) break;
        if (U32(file, entry) != tag) continue;
        const qsizetype at = U32(file, entry + 8);
        const qsizetype size = U32(file, entry + 12);
        // A table reaching past the end of the file gives nothing rather than a shortened view.
        if (at + size > file.size()) return {};
        return QByteArray::fromRawData(file.constData() + at, size);
    }
    return {};
}

} // namespace PrintFaceFiles
