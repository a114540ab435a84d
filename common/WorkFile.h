#pragma once
// Working files that programs make in a folder they share, also programs
// with the same process id in other namespaces (containers, sandboxes):
// each file is made by an exclusive create under a name no person gives a
// file, "STEM.~TAG.EXT" with a tag that carries its own check
// (common/RandomTag.h), and its maker holds an exclusive flock on it for as
// long as it uses it. A working file nobody holds, still empty or holding
// what the program writes there, was left by a program that ended half-way
// (killed, crashed) and may go. Every other file of the folder may be a
// person's and is never touched: "STEM.20241201.EXT", "STEM.~original.EXT",
// and the working files of former versions alike (they are harmless; a
// person's copy removed would be lost for good).
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace WorkFile {

// The working files "STEM.~TAG.EXT" for each of the extensions, one tag for
// all, made empty and held until the set goes; then they are removed. They
// are written and read only through what was made: another user who swaps
// a name for a link in a folder all may write changes nothing but the name.
class Set {
public:
    Set(const std::string& folder, std::string_view stem, const std::vector<std::string>& extensions);
    ~Set();
    Set(const Set&) = delete;
    Set& operator=(const Set&) = delete;

    // False when the folder took none (full, not writable); no file is left.
    bool Made() const { return !files_.empty(); }
    // Why the folder took none: the system's error (EACCES, EROFS…); 0 when made.
    int Error() const { return error_; }
    // The file of the extension at this place of the list.
    const std::string& Path(std::size_t i) const { return files_.at(i).path; }
    // Gives the file at this place exactly these bytes; false on a failure.
    bool Write(std::size_t i, std::string_view bytes) const;
    // The bytes of the file at this place; false on a failure.
    bool Read(std::size_t i, std::string& bytes) const;

private:
    struct Held {
        std::string path;
        int fd;
    };
    enum class Try { Made, Again, Failed };
    Try MakeAll(const std::string& folder, std::string_view stem, const std::vector<std::string>& extensions);
    void RemoveAll();
    std::vector<Held> files_;
    int error_ = 0;
};

// Whether a working file of this extension starting with these bytes (its
// first kHeadBytes at most, never none) holds what the program writes there.
using Written = std::function<bool(std::string_view extension, std::string_view head)>;
inline constexpr std::size_t kHeadBytes = 1024;

// Removes the working files of this stem and these extensions in the folder
// that no program holds (where the folder has no locks: those untouched for
// ten minutes) and that are empty, as made, or hold what written
// recognises.
void RemoveEnded(const std::string& folder, std::string_view stem, const std::vector<std::string>& extensions,
                 const Written& written);

} // namespace WorkFile
