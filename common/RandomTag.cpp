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

// The check of a tag: FNV-1a of the program's word and the tag, in kChars.
std::string CheckOf(std::string_view tag)
{
    uint32_t sum = 2166136261u;
    for (const char c : std::string_view("welkor4:"))
        sum = (sum ^ static_cast<unsigned char>(c)) * 16777619u;
    for (const char c : tag) sum = (sum ^ static_cast<unsigned char>(c)) * 16777619u;
    constexpr auto kBase = static_cast<uint32_t>(kChars.size());
    std::string check;
    for (std::size_t i = 0; i < kCheckLength; ++i, sum /= kBase) check.push_back(kChars[sum % kBase]);
    return check;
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

std::string MakeChecked()
{
    const std::string tag = Make();
    return tag + CheckOf(tag);
}

bool IsChecked(std::string_view text)
{
    return text.size() == kLength + kCheckLength && Is(text.substr(0, kLength)) &&
           text.substr(kLength) == CheckOf(text.substr(0, kLength));
}

} // namespace RandomTag
