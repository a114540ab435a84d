#include "RandomTag.h"

#include <sys/random.h>

#include <algorithm>
#include <cstdint>
#include <random>

namespace RandomTag {
namespace {

// Asked of the system at each draw: no state is shared with a forked copy.
uint32_t Draw()
{
    uint32_t v = 0;
    if (::getrandom(&v, sizeof v, 0) == static_cast<ssize_t>(sizeof v)) return v;
    std::random_device source;
    return source();
}

} // namespace

std::string Make()
{
    std::string tag;
    // 36 does not divide 2^32: the first characters come out a little more
    // often, which a name that must only differ does not mind.
    for (std::size_t i = 0; i < kLength; ++i) tag.push_back(kChars[Draw() % kChars.size()]);
    return tag;
}

bool Is(std::string_view text)
{
    return text.size() == kLength &&
           std::all_of(text.begin(), text.end(), [](char c) { return kChars.find(c) != std::string_view::npos; });
}

} // namespace RandomTag
