#pragma once
// The random part of the names of temporary and working files, which
// several programs make in one folder at once.
#include <cstddef>
#include <string>
#include <string_view>

namespace RandomTag {

inline constexpr std::string_view kChars = "abcdefghijklmnopqrstuvwxyz0123456789";
inline constexpr std::size_t kLength = 8;

// kLength characters of kChars, drawn from the system's random source:
// programs forked from one another, or with the same process id in other
// namespaces, draw different ones.
std::string Make();
// True when the text could be a tag Make answered.
bool Is(std::string_view text);

// A tag that proves where it came from: Make's characters and kCheckLength
// more that follow from them. A name a person gives a file ("original",
// a date) holds one only by a chance of one in 36^4 (1.7 million).
inline constexpr std::size_t kCheckLength = 4;
std::string MakeChecked();
bool IsChecked(std::string_view text);

} // namespace RandomTag
