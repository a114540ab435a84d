/*
 * Looks up a picture by key, checks that there is an engine to print on, and draws it at its
 * nominal size, raising a fault before drawing if either is lacking.
 */
#include "modPrint_formulapicture.h"

#include <string>

#include "GuidePictures.h"
#include "print/kit/PrintPictures.h"
#include "print/kit/modPrint_state.h"

namespace modPrint {

void DrawFormulaPicture(std::string_view key, int32_t x, int32_t y)
{
    const dlg印刷用画像::Picture* p = dlg印刷用画像::Find(key);
    if (p == nullptr) throw ReportFault("図「" + std::string(key) + "」がありません。");
    VSPrinter* vs = Target();
    if (vs == nullptr) throw ReportFault("印刷先がありません。");
    const double perPx = GuidePictures::kTwipsPerPx;
    dlg印刷用画像::DrawPicture(*vs, key, x, y, p->WidthPx * perPx, p->HeightPx * perPx);
}

}  // namespace modPrint
