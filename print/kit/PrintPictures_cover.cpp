// The study report's cover banner: the program's name between two ring
// emblems in a double frame, in black on white so that it prints alike in
// colour and without. Laid out in 976 × 115 nominal pixels of 10 twips
// (9760 × 1150 twips, the size it has on the cover) and scaled into the
// box it is given.
#include <algorithm>
#include <array>

#include "PrintPictures.h"
#include "platform/print/VSPrinter.h"

namespace dlg印刷用画像 {

namespace {

constexpr double kWidthPx = 976, kHeightPx = 115;
constexpr const char* kBannerText = "ウェルコルⅡ工法検討システム4";
constexpr double kBannerPoints = 22;  // at the nominal size
constexpr int32_t kBlack = 0, kWhite = 0xFFFFFF, kGrey = 0x808080;

class Banner {
public:
    Banner(VSPrinter& vs, const Box& box) : vs_(vs)
    {
        s_ = std::min(box.Width / kWidthPx, box.Height / kHeightPx);
        x0_ = box.X + (box.Width - kWidthPx * s_) / 2;
        y0_ = box.Y + (box.Height - kHeightPx * s_) / 2;
    }
    double X(double px) const { return x0_ + px * s_; }
    double Y(double py) const { return y0_ + py * s_; }
    double Scale() const { return s_; }

    void Frame(double inset, double pen)
    {
        vs_.PenWidth(pen * s_);
        vs_.BrushStyle(1);
        vs_.DrawRectangle(X(inset), Y(inset), X(kWidthPx - inset), Y(kHeightPx - inset));
    }
    void Disc(double cx, double cy, double r, int32_t fill)
    {
        vs_.PenWidth(0);
        vs_.PenColor(fill);
        vs_.BrushStyle(0);
        vs_.BrushColor(fill);
        vs_.DrawCircle(X(cx), Y(cy), r * s_);
        vs_.BrushStyle(1);
        vs_.PenColor(kBlack);
    }
    void Line(double x1, double y1, double x2, double y2, double pen)
    {
        vs_.PenWidth(pen * s_);
        vs_.DrawLine(X(x1), Y(y1), X(x2), Y(y2));
    }
    // The text centred on (cx, cy).
    void Title(double cx, double cy, const char* text)
    {
        vs_.FontName("ＭＳ 明朝");
        vs_.FontSize(kBannerPoints * s_ / 10);
        vs_.FontBold(true);
        vs_.FontItalic(false);
        vs_.TextColor(kBlack);
        vs_.TextAlign(6);
        vs_.CurrentX(X(cx) - vs_.TextWidth(text) / 2);
        vs_.CurrentY(Y(cy) - vs_.TextHeight(text) / 2);
        vs_.Text(text);
    }

private:
    VSPrinter& vs_;
    double s_ = 1, x0_ = 0, y0_ = 0;
};

// A ring welded round an opening, seen face on: a black ring, its grey
// weld line and the hole.
void Emblem(Banner& b, double cx)
{
    constexpr double cy = kHeightPx / 2;
    b.Disc(cx, cy, 36, kBlack);
    b.Disc(cx, cy, 27, kWhite);
    b.Disc(cx, cy, 24, kGrey);
    b.Disc(cx, cy, 20, kWhite);
}

void DrawCoverBanner(VSPrinter& vs, const Box& box)
{
    Banner b(vs, box);
    vs.PenStyle(0);
    vs.PenColor(kBlack);
    b.Frame(2, 4);
    b.Frame(10, 1.2);
    Emblem(b, 70);
    Emblem(b, kWidthPx - 70);
    b.Line(130, 22, kWidthPx - 130, 22, 1.2);
    b.Line(130, kHeightPx - 22, kWidthPx - 130, kHeightPx - 22, 1.2);
    b.Title(kWidthPx / 2, kHeightPx / 2, kBannerText);
}

constexpr std::array kCoverPictures{
    Picture{"pic表紙", static_cast<int32_t>(kWidthPx), static_cast<int32_t>(kHeightPx), DrawCoverBanner, 10},
};

}  // namespace

std::span<const Picture> CoverPictures() { return kCoverPictures; }

}  // namespace dlg印刷用画像
