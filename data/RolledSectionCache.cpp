#include "RolledSectionCache.h"

#include <sys/stat.h>

namespace {

std::string Key(const std::string& table, const std::string& size) { return table + '\x1f' + size; }

} // namespace

bool RolledSectionCache::SameFile(const std::string& path)
{
    // One look at the file a row: its time, size and identity in one call.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        // No file to vouch for the rows: keep nothing.
        rows_.clear();
        path_.clear();
        return false;
    }
    const Stamp stamp{st.st_mtim.tv_sec, st.st_mtim.tv_nsec, st.st_size, st.st_ino, st.st_dev};
    if (path != path_ || !(stamp == stamp_)) {
        rows_.clear();
        path_ = path;
        stamp_ = stamp;
    }
    return true;
}

std::optional<std::optional<SectionData>> RolledSectionCache::Find(const std::string& path, const std::string& table,
                                                                   const std::string& size)
{
    if (!SameFile(path)) return std::nullopt;
    const auto it = rows_.find(Key(table, size));
    if (it == rows_.end()) return std::nullopt;
    return it->second;
}

void RolledSectionCache::Keep(const std::string& path, const std::string& table, const std::string& size,
                              const std::optional<SectionData>& row)
{
    if (SameFile(path)) rows_[Key(table, size)] = row;
}
