#pragma once
// The pictures the reports place on their pages, by key (the names of the
// picture boxes or image-list entries that held them). Each picture is
// drawn with the engine's own lines and texts, so its texts stay text in a
// PDF. A picture has a nominal size in pixels (15 twips each, or as its
// entry says) for reports that draw it in its own size, and is scaled in
// proportion into any other box.
//
// The pictures come in groups, each group in files of its own with a table
// of its entries; Pictures() joins the groups' tables. A new group is a new
// file, its declaration below and one line in the list of PrintPictures.cpp.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

class PrintRecorder;
class VSPrinter;

namespace dlg印刷用画像 {

struct Box {
    double X, Y, Width, Height;  // twips
};

struct Picture {
    std::string_view Key;
    int32_t WidthPx, HeightPx;
    // Draws into the box with the engine's margins lifted; the caller
    // restores the engine's settings afterwards.
    void (*Draw)(VSPrinter& vs, const Box& box);
    int32_t TwipsPerPx = 15;  // of the nominal size
    // The same drawing on any recorder, for a picture that reads nothing of
    // the engine's window: a page body composed on another thread may draw
    // it. Null for the others.
    void (*DrawOn)(PrintRecorder& vs, const Box& box) = nullptr;
};

// Every picture of every group; keys are unique across the groups.
std::span<const Picture> Pictures();
const Picture* Find(std::string_view key);

// The groups.
std::span<const Picture> SheetPictures();  // the strength sheets' formulas
std::span<const Picture> GuidePictures();  // the selection guide's formulas and figures (print/ranges)
std::span<const Picture> QuantityTablePictures();  // the arrangement rules of S and SRC beams (print/tables)
std::span<const Picture> SelectionTablePictures();  // the selection table's legends (print/tables)
std::span<const Picture> RangeTablePictures();  // the range table's zone sketches (print/ranges)
std::span<const Picture> SectionListPictures();  // the section list's study overview (print/tables)
std::span<const Picture> CoverPictures();  // the study report's cover banner

// The picture at (x, y) in the given size, or its nominal one (pixels
// times the entry's twips per pixel). The
// engine's font, colours, pen, brush, cursor and margins are as before
// afterwards. False for an unknown key, a size that is not above zero or
// while no page is open.
bool DrawPicture(VSPrinter& vs, std::string_view key, double x, double y, std::optional<double> width = {},
                 std::optional<double> height = {});
// As DrawPicture, on any recorder, for a picture with DrawOn; false for the
// others.
bool DrawPictureOn(PrintRecorder& vs, std::string_view key, double x, double y, std::optional<double> width = {},
                   std::optional<double> height = {});

// The judgement formulas of the strength sheets: long-term only (small
// beams and cantilevers), and long-term, short-term and ultimate (girders).
void DrawFormulaSmallBeam(VSPrinter& vs, const Box& box);
void DrawFormulaGirder(VSPrinter& vs, const Box& box);

}  // namespace dlg印刷用画像
