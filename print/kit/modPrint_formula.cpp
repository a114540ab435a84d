#include <string>

#include "PrintPictures.h"
#include "SheetData.h"
#include "data/BeamKind.h"
#include "data/clsWELKORData.h"
#include "modPrint_page.h"
#include "modPrint_state.h"
#include "modPrint_stresstable.h"
#include "modPrint_textat.h"
#include "platform/print/VSPrinter.h"

namespace modPrint {

namespace {

// The project's ring family for the diameter: 1 types 5 to 7. A project
// without floors has no families, and no picture.
uint8_t ProjectFamily(const clsWELKORData& store, double dia)
{
    if (store.GetFloorCount() < 1) return 0;
    return store.GetUseTypeBySize(dia);
}

// The title stands on the frame's top line, as a group box's caption: the
// line is cleared behind it rather than struck through it.
void DrawCaption(VSPrinter& vs, double x, double y, const std::string& text)
{
    SetFont(kMincho, 10, false);
    vs.PenStyle(5);
    vs.BrushStyle(0);
    vs.BrushColor(0xFFFFFF);
    vs.DrawRectangle(x - 30, y, x + vs.TextWidth(text) + 30, y + vs.TextHeight(text));
    vs.PenStyle(0);
    PrintTextAt(x, y, text);
}

}  // namespace

void PrintFormulaPicture(const SheetData& sheet, const clsWELKORData& store)
{
    VSPrinter* vs = Target();
    if (vs == nullptr || ProjectFamily(store, sheet.Dia) == 0) return;
    const bool small = BeamKind::Of(sheet.GirType).SheetFormula == BeamKind::Side::小梁;
    dlg印刷用画像::DrawPicture(*vs, small ? "pic耐力図判定式小梁" : "pic耐力図判定式大梁", 7200, 8800, 3900,
                               small ? 1000 : 3000);
    vs->PenStyle(0);
    vs->PenWidth(6);
    vs->PenColor(0);
    vs->DrawLine(7100, 8650, 7100, 12000);
    vs->DrawLine(11300, 8650, 11300, 12000);
    vs->DrawLine(7100, 8650, 11300, 8650);
    vs->DrawLine(7100, 12000, 11300, 12000);
    DrawCaption(*vs, 7150, LineY(21, false) + Kit().ChartOffsetY, "判定式");
}

}  // namespace modPrint
