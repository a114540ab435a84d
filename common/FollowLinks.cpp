#include "FollowLinks.h"

std::optional<std::filesystem::path> FollowLinks(std::filesystem::path p)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    for (int hop = 0; fs::is_symlink(p, ec); ++hop) {
        if (hop == kMostLinks) return std::nullopt;
        const fs::path to = fs::read_symlink(p, ec);
        if (ec) return std::nullopt;
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    return p;
}
