/*
 * Joins the picture groups into one list, finds a picture by key and draws it into a box on a
 * print engine. DrawPicture and DrawPictureOn differ in the recorder type and the draw function
 * they take from the picture; both go through Place, which checks the request, saves the engine's
 * settings, sets neutral ones and draws. False means that nothing was drawn: an unknown key, no
 * matching draw function, no open page or an unusable box.
 */
#include "PrintPictures.h"

#include <array>
#include <cmath>
#include <vector>

#include "platform/print/VSPrinter.h"

namespace dlg印刷用画像 {

namespace {

// The groups of pictures, one line each.
constexpr std::array kGroups{
    SheetPictures,
    GuidePictures,
    QuantityTablePictures,
    SelectionTablePictures,
    RangeTablePictures,
    SectionListPictures,
    CoverPictures,
};

// What a picture may change on the engine, put back when it is done.
class Restore {
public:
    // Reads the settings through the same functions that set them. A setting a picture newly
    // changes must be added here and in the destructor, or it leaks into the text that follows.
    explicit Restore(PrintRecorder& vs)
        : vs_(vs), font_{vs.FontName(), vs.FontSize(), vs.FontBold(), vs.FontItalic()}, textColor_(vs.TextColor()),
          align_(vs.TextAlign()), angle_(vs.TextAngle()), x_(vs.CurrentX()), y_(vs.CurrentY()),
          penWidth_(vs.PenWidth()), penColor_(vs.PenColor()), penStyle_(vs.PenStyle()),
          brushColor_(vs.BrushColor()), brushStyle_(vs.BrushStyle()),
          margins_{vs.MarginLeft(), vs.MarginTop(), vs.MarginRight(), vs.MarginBottom()}
    {
    }
    ~Restore()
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
        // The position goes back last, so that no other setting restored here can move it
        // afterwards.
        vs_.CurrentX(x_);
        vs_.CurrentY(y_);
    }
    // A copy would put the settings back a second time, at the end of its own life.
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

private:
    PrintRecorder& vs_;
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

// Rejects NaN and infinity as well as zero and negative sizes.
bool Usable(double v) { return std::isfinite(v) && v > 0; }

}  // namespace

std::span<const Picture> Pictures()
{
    // Built once on the first call and not changed afterwards, so the spans and the pointers from
    // Find stay valid.
    static const std::vector<Picture> all = [] {
        std::vector<Picture> joined;
        for (const auto group : kGroups) {
            const std::span<const Picture> g = group();
            joined.insert(joined.end(), g.begin(), g.end());
        }
        return joined;
    }();
    return all;
}

const Picture* Find(std::string_view key)
{
    // Keys must match exactly. If two pictures share a key the first wins, which follows the order
    // of kGroups.
    for (const Picture& p : Pictures())
        if (p.Key == key) return &p;
    return nullptr;
}

namespace {

// The picture in its box with the engine's margins lifted, its settings
// put back afterwards.
template <class Recorder>
bool Place(Recorder& vs, const Picture& p, void (*draw)(Recorder&, const Box&), double x, double y,
           std::optional<double> width, std::optional<double> height)
{
    // The checks come before anything is saved or set, so a refused picture leaves the engine as
    // it was.
    if (draw == nullptr || vs.PageCount() == 0 || vs.DocFinished()) return false;
    const double perPx = p.TwipsPerPx;
    // Each side falls back to its nominal size by itself, without keeping the proportions: 100 by
    // 40 px at 15 twips gives 1500 by 600, and with a width of 750 given, 750 by 600.
    const Box box{x, y, width ? *width : p.WidthPx * perPx, height ? *height : p.HeightPx * perPx};
    if (!std::isfinite(x) || !std::isfinite(y) || !Usable(box.Width) || !Usable(box.Height)) return false;
    // Must stay a named local created before the first change; its destructor then runs on return
    // and also when draw throws.
    const Restore restore(vs);
    // A picture is placed, not flowed: the body margins do not hold it.
    vs.MarginLeft(-1);
    vs.MarginTop(-1);
    vs.MarginRight(-1);
    vs.MarginBottom(-1);
    vs.TextAlign(6);
    vs.TextAngle(0);
    vs.TextColor(0);
    vs.PenStyle(0);
    vs.PenColor(0);
    draw(vs, box);
    return true;
}

}  // namespace

bool DrawPicture(VSPrinter& vs, std::string_view key, double x, double y, std::optional<double> width,
                 std::optional<double> height)
{
    const Picture* p = Find(key);
    return p != nullptr && Place(vs, *p, p->Draw, x, y, width, height);
}

bool DrawPictureOn(PrintRecorder& vs, std::string_view key, double x, double y, std::optional<double> width,
                   std::optional<double> height)
{
    const Picture* p = Find(key);
    return p != nullptr && Place(vs, *p, p->DrawOn, x, y, width, height);
}

}  // namespace dlg印刷用画像
