#pragma once
// The print dialog's design sizes in twips: the layout keeps the frames'
// own sizes and places them from the window's inner size.
#include <cstdint>

namespace PrintDialogDesign {

inline constexpr int32_t kInnerWidth = 12000;
inline constexpr int32_t kInnerHeight = 9000;
inline constexpr int32_t kStyleWidth = 3060;  // fraStyle, fraStyle2 and fra階高
inline constexpr int32_t kStyleHeight = 3300;
inline constexpr int32_t kSettingWidth = 8700;
inline constexpr int32_t kSettingHeight = 900;
inline constexpr int32_t kButtonsWidth = 8660;
inline constexpr int32_t kButtonsHeight = 1060;

} // namespace PrintDialogDesign
