// Section 3 of the quantity table: the scope of application and the
// arrangement pictures of the structures present, with the project's pitch
// factors written after their "P≧" marks.
#include <algorithm>
#include <string>
#include <vector>

#include "QuantityPictures.h"
#include "QuantitySections.h"
#include "common/NumText.h"
#include "platform/print/VSPrinter.h"
#include "print/kit/modPrint_page.h"
#include "print/kit/modPrint_state.h"

namespace modPrint {

namespace {

constexpr double kFooterBand = 1080;  // the page's bottom margin

enum class Which { S, SRC };

struct PicturePlace {
    Which picture;
    double x, dy, width, height;  // dy below the caption
};

struct TextPlace {
    std::string text;
    double x, dy;
};

struct Block {
    std::string caption;
    bool small = false;  // 6-point labels
    std::vector<PicturePlace> pictures;
    std::vector<TextPlace> texts;

    double Extent() const
    {
        double most = 0;
        for (const PicturePlace& p : pictures) most = std::max(most, p.dy + p.height);
        return most;
    }
};

std::string Label(double pitch) { return NumText::FromDouble(pitch) + "d"; }

// The block the rule chooses at the cursor height y; no caption when no
// structure is present.
Block Choose(bool hasS, bool hasSRC, double y, const FloorRecord& project)
{
    const std::string s = Label(project.Pitch), src = Label(project.PitchSRC);
    if (hasS && hasSRC) {
        if (y < 9000)
            return {"　S造用",
                    false,
                    {{Which::S, 1300, 200, 10000, 3300}, {Which::SRC, 1300, 4260, 10000, 3300}},
                    {{s, 6700, 560}, {"SRC造用", 1700, 3860}, {src, 7000, 4610}}};
        return {"　S造用" + std::string(46, ' ') + "SRC造用",
                true,
                {{Which::S, 1300, 200, 5000, 1650}, {Which::SRC, 6300, 200, 5000, 1650}},
                {{s, 4000, 360}, {src, 9150, 360}}};
    }
    if (hasS) {
        if (y < 13000) return {"　S造用", false, {{Which::S, 1300, 200, 10000, 3300}}, {{s, 6700, 560}}};
        return {"　S造用", true, {{Which::S, 1300, 200, 5000, 1650}}, {{s, 4000, 360}}};
    }
    if (hasSRC) {
        if (y < 13000) return {"　SRC造用", false, {{Which::SRC, 1300, 200, 10000, 3300}}, {{src, 7000, 550}}};
        return {"　SRC造用", true, {{Which::SRC, 1300, 200, 5000, 1650}}, {{src, 4150, 350}}};
    }
    return {};
}

// Whether the block chosen at y, caption included, ends above the footer.
bool Fits(VSPrinter& vs, const Block& b, double y)
{
    return b.caption.empty() || y + vs.TextHeight(b.caption) + b.Extent() <= vs.PageHeight() - kFooterBand;
}

// The height of the section's heading: a 20-point blank line and four lines
// in the body size.
double HeadingHeight(VSPrinter& vs)
{
    const double size = vs.FontSize();
    vs.FontSize(20);
    const double blank = vs.TextHeight(" ");
    vs.FontSize(static_cast<double>(Kit().BaseFontSize));
    const double line = vs.TextHeight(" ");
    vs.FontSize(size);
    return blank + 4 * line;
}

void Place(VSPrinter& vs, const Block& b, const QtyScopePictures& keys)
{
    vs.Paragraph(b.caption);
    const double y0 = vs.CurrentY();
    for (const PicturePlace& p : b.pictures)
        DrawQuantityPicture(vs, p.picture == Which::S ? keys.S : keys.SRC, p.x, y0 + p.dy, p.width, p.height);
    vs.FontSize(b.small ? 6.0 : static_cast<double>(Kit().BaseFontSize));
    vs.TextAlign(6);
    for (const TextPlace& t : b.texts) {
        vs.CurrentX(t.x);
        vs.CurrentY(y0 + t.dy);
        vs.Text(t.text);
    }
}

}  // namespace

void PrintQtyScopeBlock(const QtyPage& page, bool hasS, bool hasSRC, const QtyScopePictures& pictures)
{
    VSPrinter& vs = page.vs;
    Block b = Choose(hasS, hasSRC, vs.CurrentY(), page.project);
    if (b.caption.empty()) return;
    // A block that would reach into the footer goes to the next page, where
    // the rule chooses again.
    if (!Fits(vs, b, vs.CurrentY())) {
        page.Close();
        b = Choose(hasS, hasSRC, vs.CurrentY(), page.project);
    }
    Place(vs, b, pictures);
}

void PrintQtyScope(const QtyPage& page, const QtyCollected& data, const QtyScopePictures& pictures)
{
    VSPrinter& vs = page.vs;
    // The heading goes with its picture: where the block would have to move
    // to the next page, the section starts there, at the top.
    const double y = std::max(vs.CurrentY(), vs.MarginTop()) + HeadingHeight(vs);
    if (Fits(vs, Choose(data.QtyHasS, data.QtyHasSRC, y, page.project), y)) {
        PrintBlankLine();
    } else {
        page.Close();
    }
    vs.Paragraph("3.適応範囲");
    vs.Paragraph("  設計用軸力の生じるはりには適用不可。 ");
    vs.Paragraph(" ");
    vs.Paragraph(" ");
    PrintQtyScopeBlock(page, data.QtyHasS, data.QtyHasSRC, pictures);
}

}  // namespace modPrint
