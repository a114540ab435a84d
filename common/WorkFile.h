#pragma once
// Working files that programs make in a folder they share, also programs
// with the same process id in other namespaces (containers, sandboxes):
// each file is made by an exclusive create under a name with a random part
// ("STEM.TAG.EXT", common/RandomTag.h), and its maker holds an exclusive
// flock on it for as long as it uses it. A working file nobody holds was
// left by a program that ended half-way (killed, crashed) and may go.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace WorkFile {

// The working files "STEM.TAG.EXT" for each of the extensions, one tag for
// all, made empty and held until the set goes; then they are removed.
class Set {
public:
    Set(const std::string& folder, std::string_view stem, const std::vector<std::string>& extensions);
    ~Set();
    Set(const Set&) = delete;
    Set& operator=(const Set&) = delete;

    // False when the folder took none (full, not writable); no file is left.
    bool Made() const { return !files_.empty(); }
    // The file of the extension at this place of the list.
    const std::string& Path(std::size_t i) const { return files_.at(i).path; }

private:
    struct Held {
        std::string path;
        int fd;
    };
    enum class Try { Made, Again, Failed };
    Try MakeAll(const std::string& folder, std::string_view stem, const std::vector<std::string>& extensions);
    void RemoveAll();
    std::vector<Held> files_;
};

// Removes the working files of this stem and these extensions in the folder
// that no program holds. Files of the former names "STEM.PID.EXT", which no
// program held, go once nobody has touched them for ten minutes: no open or
// save kept its files that long.
void RemoveEnded(const std::string& folder, std::string_view stem, const std::vector<std::string>& extensions);

} // namespace WorkFile
