#pragma once
// Rolled sections already read from the catalogue file. Opening the keyed
// file derives its key anew each time, which costs far more than the look-up
// itself, and reports resolve the same few sizes over and over. The rows
// are kept for one file as it stands on disk: a file replaced, touched or
// named differently starts afresh.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "data/SectionData.h"

class RolledSectionCache {
public:
    // The row kept for (table, size) of the file at path: nullopt when it was
    // never read, an empty optional inside when the size is not listed.
    std::optional<std::optional<SectionData>> Find(const std::string& path, const std::string& table,
                                                   const std::string& size);
    void Keep(const std::string& path, const std::string& table, const std::string& size,
              const std::optional<SectionData>& row);

private:
    // Forgets every row when path no longer names the file they came from.
    bool SameFile(const std::string& path);

    // When the file was written, its size and which file it is.
    struct Stamp {
        int64_t seconds = 0, nanoseconds = 0, bytes = -1;
        uint64_t inode = 0, device = 0;
        bool operator==(const Stamp&) const = default;
    };
    std::string path_;
    Stamp stamp_;
    std::map<std::string, std::optional<SectionData>> rows_;
};
