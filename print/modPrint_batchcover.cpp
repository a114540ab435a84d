// The study report's cover: the banner and a borderless table of the
// title, the project name and the date, on one page.
#include <algorithm>

#include "data/FloorRecord.h"
#include "modPrint_batch.h"
#include "platform/print/VSPrinter.h"
#include "print/kit/PrintPictures.h"

namespace modPrint {

namespace {

constexpr int32_t kCoverParagraphs = 20;
constexpr double kRowHeights[] = {2000, 6000, 2000};
constexpr double kTableHeight = kRowHeights[0] + kRowHeights[1] + kRowHeights[2];
// Twenty empty lines of 10 points from a top margin of 1440 leave the table
// 42 twips too low for a bottom margin of 1440; the cover alone gets a
// smaller one, and the empty lines stop where the table would no longer
// fit, whatever font size the engine holds.
constexpr double kCoverMarginBottom = 720;

void DescribeTable(VSPrinter& vs)
{
    vs.StartTable();
    vs.AddTable("9000", "", "");
    vs.TableCell(VSPrinter::CellRows) = 3;
    vs.TableBorder(0);
    // Alignment 1 for the three rows: the engine reads an alignment as
    // value % 3, so 1 is centred, as its other alignments.
    vs.TableCell(VSPrinter::CellAlign, 1, 1, 3, 1) = 1;
}

void MoveDownTheCover(VSPrinter& vs)
{
    const double lastTop = vs.PageHeight() - kCoverMarginBottom - kTableHeight;
    for (int32_t k = 0; k < kCoverParagraphs; ++k) {
        const double y = std::max(vs.CurrentY(), vs.MarginTop());
        if (y + vs.TextHeight("") > lastTop) break;
        vs.Paragraph("");
    }
}

void FillRows(VSPrinter& vs, const FloorRecord& project)
{
    vs.TableCell(VSPrinter::CellRowHeight, 1) = kRowHeights[0];
    vs.TableCell(VSPrinter::CellText, 1, 1) = kCoverTitle;
    vs.TableCell(VSPrinter::CellFontSize, 1, 1) = 28;
    vs.TableCell(VSPrinter::CellRowHeight, 2) = kRowHeights[1];
    vs.TableCell(VSPrinter::CellFontBold, 2, 1) = true;
    vs.TableCell(VSPrinter::CellFontSize, 2, 1) = 20;
    vs.TableCell(VSPrinter::CellText, 2, 1) = project.Bukken;
    vs.TableCell(VSPrinter::CellRowHeight, 3) = kRowHeights[2];
    vs.TableCell(VSPrinter::CellText, 3, 1) = project.Date;
    vs.TableCell(VSPrinter::CellFontSize, 3, 1) = 20;
}

}  // namespace

void PrintBatchCover(VSPrinter& vs, const FloorRecord& project)
{
    const double bottom = vs.MarginBottom();
    vs.MarginBottom(kCoverMarginBottom);
    DescribeTable(vs);
    MoveDownTheCover(vs);
    dlg印刷用画像::DrawPicture(vs, kCoverPicture, 1000, 2600, 9760, 1150);
    FillRows(vs, project);
    vs.EndTable();
    vs.MarginBottom(bottom);
}

}  // namespace modPrint
