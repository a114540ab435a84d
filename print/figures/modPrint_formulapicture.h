#pragma once
// The selection guide's pictures on the page.
#include <cstdint>
#include <string_view>

#include "print/kit/ReportFault.h"

namespace modPrint {

// The picture of the key with its top-left corner at (x, y) twips on the
// kit's engine, 5 twips a pixel of its nominal size. Raises ReportFault
// for a key no picture has, or when the kit has no engine; nothing is drawn
// then, nor while the engine has no open document. The engine's settings
// are as before afterwards.
void DrawFormulaPicture(std::string_view key, int32_t x, int32_t y);

}  // namespace modPrint
