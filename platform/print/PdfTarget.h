#pragma once
// The file a PDF is written to, treated as the project's saves treat theirs.
//
// - The writer writes a hidden working file of this export's own beside the
//   target (".welkor-pdf.~TAG.part": exclusive create, a random part, short
//   whatever the target's length, common/WorkFile.h). Once the file is whole
//   it takes the target's name in one rename, with no removal first: a
//   reader sees the old file or the new one, of two exports to one name the
//   last to finish wins, and an export that fails or is given up leaves the
//   old file as it was.
// - The working file is held while the export runs; one left by an export
//   that was killed is held by nobody and goes at the next export into its
//   folder, when it is empty or starts as a PDF does.
// - A file the user may not write, or one without any write permission (the
//   read-only attribute), is never replaced. A link is followed: the file it
//   names is replaced and the link stays; a loop of links, or a chain longer
//   than the system follows, is refused. The new file keeps the old one's
//   permissions and, where the system allows, its owner.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace WorkFile {
class Set;
}

class PdfTarget {
public:
    // Paths are the system's bytes (UTF-8).
    explicit PdfTarget(const std::string& path);
    // A working file not committed goes.
    ~PdfTarget();
    PdfTarget(const PdfTarget&) = delete;
    PdfTarget& operator=(const PdfTarget&) = delete;

    // False when the target is refused or its folder took no working file.
    bool Opened() const { return work_ != nullptr; }
    // Where the writer writes; empty when not opened.
    const std::string& WorkPath() const;
    // After the writer closed the working file: puts it on the disk and
    // under the target's name. True when the target now holds it; false,
    // with the target as it was, otherwise. Only the first call moves.
    bool Commit();

    // The folder where an export to this path would make its working file,
    // when the user may not make files there (a read-only folder, a
    // read-only file system): a file in it, writable or not, can then not
    // be replaced. Nothing otherwise.
    static std::optional<std::string> ClosedFolder(const std::string& path);

    // The names of the working files in a folder.
    static constexpr std::string_view kStem = ".welkor-pdf";
    static constexpr std::string_view kExtension = ".part";

private:
    std::string target_;
    std::string folder_;
    int folderError_ = 0;  // why the folder took no working file
    std::unique_ptr<WorkFile::Set> work_;
    bool committed_ = false;
};
