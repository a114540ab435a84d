#include "QuantityPictures.h"

#include <array>
#include <cmath>

#include "platform/print/VSPrinter.h"

namespace dlg印刷用画像 {

namespace {

constexpr std::array<Picture, 3> kPictures{{
    {"picS造別紙2", 1850, 640, DrawArrangementS},
    {"picS造別紙", 1850, 640, DrawArrangementS},
    {"picSRC造別紙", 1850, 640, DrawArrangementSRC},
}};

// The engine's settings a picture may change, put back afterwards.
class Keep {
public:
    explicit Keep(VSPrinter& vs)
        : vs_(vs), font_{vs.FontName(), vs.FontSize(), vs.FontBold(), vs.FontItalic()}, textColor_(vs.TextColor()),
          align_(vs.TextAlign()), angle_(vs.TextAngle()), x_(vs.CurrentX()), y_(vs.CurrentY()),
          penWidth_(vs.PenWidth()), penColor_(vs.PenColor()), penStyle_(vs.PenStyle()),
          brushColor_(vs.BrushColor()), brushStyle_(vs.BrushStyle()),
          margins_{vs.MarginLeft(), vs.MarginTop(), vs.MarginRight(), vs.MarginBottom()}
    {
    }
    ~Keep()
    {
        vs_.FontName(font_.Name);
        vs_.FontSize(font_.Size);
        vs_.FontBold(font_.Bold);
        vs_.FontItalic(font_.Italic);
        vs_.TextColor(textColor_);
        vs_.TextAlign(align_);
        vs_.TextAngle(angle_);
        vs_.PenWidth(penWidth_);
        vs_.PenColor(penColor_);
        vs_.PenStyle(penStyle_);
        vs_.BrushColor(brushColor_);
        vs_.BrushStyle(brushStyle_);
        vs_.MarginLeft(margins_[0]);
        vs_.MarginTop(margins_[1]);
        vs_.MarginRight(margins_[2]);
        vs_.MarginBottom(margins_[3]);
        vs_.CurrentX(x_);
        vs_.CurrentY(y_);
    }
    Keep(const Keep&) = delete;
    Keep& operator=(const Keep&) = delete;

private:
    VSPrinter& vs_;
    PrintFont font_;
    int32_t textColor_;
    int16_t align_;
    double angle_, x_, y_, penWidth_;
    int32_t penColor_;
    int16_t penStyle_;
    int32_t brushColor_;
    int16_t brushStyle_;
    std::array<double, 4> margins_;
};

}  // namespace

std::span<const Picture> QuantityTablePictures() { return kPictures; }

}  // namespace dlg印刷用画像

namespace modPrint {

bool DrawQuantityPicture(VSPrinter& vs, std::string_view key, double x, double y, double width, double height)
{
    return dlg印刷用画像::DrawPicture(vs, key, x, y, width, height);
}

}  // namespace modPrint
