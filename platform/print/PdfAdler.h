#pragma once
// The Adler-32 sum that ends a zlib stream, sixteen bytes a step where the
// processor can: zlib's own takes a sixth of a page's deflating.
#include <cstdint>
#include <string_view>

namespace PdfAdler {

// The sum of `data` continued from `adler` (1 to begin).
uint32_t Sum(std::string_view data, uint32_t adler = 1);

} // namespace PdfAdler
