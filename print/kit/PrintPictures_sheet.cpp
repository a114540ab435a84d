// The strength sheets' pictures.
#include <array>

#include "PrintPictures.h"

namespace dlg印刷用画像 {

namespace {

constexpr std::array<Picture, 2> kSheet{{
    {"pic耐力図判定式小梁", 260, 66, DrawFormulaSmallBeam},
    {"pic耐力図判定式大梁", 260, 200, DrawFormulaGirder},
}};

}  // namespace

std::span<const Picture> SheetPictures() { return kSheet; }

}  // namespace dlg印刷用画像
