#include "FollowLinks.h"

std::filesystem::path FollowLinks(std::filesystem::path p)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    for (int hop = 0; hop < 40 && fs::is_symlink(p, ec); ++hop) {
        const fs::path to = fs::read_symlink(p, ec);
        if (ec) break;
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    return p;
}
