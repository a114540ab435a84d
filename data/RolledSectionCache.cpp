#include "RolledSectionCache.h"

#include <system_error>

namespace {

std::string Key(const std::string& table, const std::string& size) { return table + '\x1f' + size; }

} // namespace

bool RolledSectionCache::SameFile(const std::string& path)
{
    std::error_code ec;
    const auto stamp = std::filesystem::last_write_time(path, ec);
    const std::uintmax_t bytes = ec ? 0 : std::filesystem::file_size(path, ec);
    if (ec) {
        // No file to vouch for the rows: keep nothing.
        rows_.clear();
        path_.clear();
        return false;
    }
    if (path != path_ || stamp != stamp_ || bytes != bytes_) {
        rows_.clear();
        path_ = path;
        stamp_ = stamp;
        bytes_ = bytes;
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
