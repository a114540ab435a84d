#pragma once
// The file a path names through its links, so that replacing it keeps a link
// a link: also a chain of links, relative ones and one naming a file not
// made yet. Saves and PDF exports treat their targets alike through it.
#include <filesystem>
#include <optional>

// As many links as the system itself follows in one name.
inline constexpr int kMostLinks = 40;

// Nothing for a loop or a longer chain, which the system would not follow
// either: replacing the last link reached would put a plain file in place
// of a link and leave the file the chain ends in as it was.
std::optional<std::filesystem::path> FollowLinks(std::filesystem::path p);
