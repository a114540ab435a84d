#pragma once
// The file a path names through its links, so that replacing it keeps a link
// a link: also a chain of links, relative ones and one naming a file not
// made yet. Saves and PDF exports treat their targets alike through it.
#include <filesystem>

std::filesystem::path FollowLinks(std::filesystem::path p);
