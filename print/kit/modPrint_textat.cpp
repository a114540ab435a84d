/*
 * Sets the font on the kit's current engine before handing each text to PrintTextAtXY, so the font
 * left behind by one call carries over to whatever is drawn next.
 */
#include "modPrint_textat.h"

#include "modPrint_page.h"
#include "modPrint_state.h"
#include "platform/print/VSPrinter.h"

namespace modPrint {

void SetFont(const char* name, double points, bool italic)
{
    VSPrinter* vs = Target();
    if (vs == nullptr) return;
    vs->FontName(name);
    vs->FontSize(points);
    vs->FontItalic(italic);
}

void PrintTextAt(double x, double y, const std::string& text)
{
    SetFont(kMincho, 10, false);
    PrintTextAtXY(x, y, text);
}

void PrintTextAt2(double x, double y, const std::string& text) { PrintTextAt(x, y, text); }

void PrintSymbolAt(double x, double y, const std::string& text)
{
    SetFont(kRoman, 10, true);
    PrintTextAtXY(x, y, text);
    // Without this reset, later text that sets no font would come out in italic Times New Roman.
    SetFont(kMincho, 9, false);
}

void PrintSubscriptAt(double x, double y, const std::string& text)
{
    SetFont(kRoman, 7, true);
    PrintTextAtXY(x, y, text);
    SetFont(kMincho, 9, false);
}

}  // namespace modPrint
