/*
 * Writes a page's header, footer and margins, blank lines and text at page positions. The
 * overloads without a recorder act on the installed kit's engine and draw nothing when there is
 * none; the others use the recorder they are given. SetPageHeaderFooter also moves the page number
 * on, so it is called once for each page.
 */
#include "modPrint_page.h"

#include <cmath>

#include "common/NumText.h"
#include "data/FloorRecord.h"
#include "modPrint_state.h"
#include "platform/print/PrintSettings.h"
#include "platform/print/VSPrinter.h"

namespace modPrint {

void SetPageHeaderFooter(const std::string& title, const FloorRecord& project, const PrintSettings& settings,
                         int32_t marginLeft, bool note)
{
    if (!HasKit()) return;
    State& kit = Kit();
    if (VSPrinter* vs = kit.TargetPrinter) {
        PrintFont& font = vs->HeaderFont();
        font.Name = "ＭＳ 明朝";
        font.Size = 10;
        font.Italic = false;
        SetPageMargins(*vs, marginLeft);
        vs->HeaderParts(title, settings.HeaderPrint ? project.Bukken : " ", "");
        const std::string page =
            settings.PagePrint ? "-" + NumText::FromDouble(static_cast<double>(kit.PageNo)) + "-" : " ";
        std::string date = settings.FooterPrint ? project.Date : " ";
        // The break puts the note under the date, or under the blank when the footer is off.
        if (note) date += std::string("\r\n") + kCheckNote;
        vs->FooterParts("", page, date);
    }
    // Counts the page even when the kit has no engine.
    kit.PageNo += 1;
}

void SetPageMargins(PrintRecorder& vs, int32_t marginLeft)
{
    vs.MarginLeft(marginLeft);
    vs.MarginTop(800);
    vs.MarginRight(1080);
    vs.MarginBottom(1080);
}

void PrintBlankLine()
{
    VSPrinter* vs = Target();
    if (vs == nullptr) return;
    PrintBlankLine(*vs, Kit().BaseFontSize);
}

void PrintBlankLine(PrintRecorder& vs, double baseFontSize)
{
    vs.FontSize(20);
    vs.Paragraph("");
    vs.FontSize(baseFontSize);
}

// Without a kit the pitch is 0, since Kit() would throw.
int32_t LineY(int32_t row, bool line) { return LineY(row, line, HasKit() ? Kit().LinePitch : 0); }

void PrintTextAtXY(double x, double y, const std::string& text)
{
    if (VSPrinter* vs = Target()) PrintTextAtXY(*vs, x, y, text);
}

void PrintTextAtXY(PrintRecorder& vs, double x, double y, const std::string& text)
{
    vs.CurrentX(x);
    vs.CurrentY(y);
    vs.Text(text);
}

int32_t MeasureLinePitch(const VSPrinter& printer)
{
    // A height of 181 twips gives 271.5, so a pitch of 271.
    return static_cast<int32_t>(std::floor(1.5 * std::round(printer.TextHeight("A"))));
}

}  // namespace modPrint
