#pragma once
// A recorded page: every drawing step resolved to Qt values in twips from
// the page's top-left corner. Replaying a page onto a painter whose unit is
// one twip gives the page on any device; scaling belongs to the painter.
// The page knows no output: the caller chooses the device (PrinterOut.h,
// PdfOut.h, or the program's own writer PdfWriter.h).
#include <QBrush>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "PrintStepRoom.h"

class QPainter;
class QPagedPaintDevice;

namespace PrintOps {

// One line of text. The line box's top-left corner is topLeft + offset,
// the offset measured along the text after turning it about topLeft.
// The recorder makes it from its fields in this order, in place.
struct Text {
    QPointF topLeft;
    QPointF offset;
    QString text;
    QFont font;
    QColor color;
    double ascent = 0;
    double angle = 0;             // degrees, counter-clockwise
    std::optional<QRectF> clip;   // table cells cut their text
    // Where the glyphs' ink lies on the page (unturned texts in a clip):
    // a text well inside its clip is painted without it, the same picture
    // with a much smaller PDF page.
    std::optional<QRectF> ink;
};
struct Line {
    QLineF line;
    QPen pen;
};
struct Rect {
    QRectF rect;
    QPen pen;
    QBrush brush;
};
struct Ellipse {
    QRectF rect;
    QPen pen;
    QBrush brush;
};
struct Polygon {
    QPolygonF points;
    QPen pen;
    QBrush brush;
};
struct Picture {
    QRectF target;
    QImage image;
};

using Op = std::variant<Text, Line, Rect, Ellipse, Polygon, Picture>;
// A page's steps in the order they are drawn.
using Steps = std::vector<Op, PrintStepAllocator<Op>>;

} // namespace PrintOps

struct PrintPage {
    static constexpr double A4Short = 11906;  // 210 mm
    static constexpr double A4Long = 16838;   // 297 mm

    bool Landscape = false;
    PrintOps::Steps Ops;

    double Width() const { return Landscape ? A4Long : A4Short; }
    double Height() const { return Landscape ? A4Short : A4Long; }
};

namespace PrintPageOut {

// The painter's unit must be one twip, origin at the page's top-left.
void Paint(const PrintPage& page, QPainter& painter);

// How pages go onto a device. KeepState keeps the painter's state from one
// step to the next and sets a font, pen, brush or clip only when it
// changes, which keeps a page small and quick to send; StepByStep paints
// each step in a state of its own, as the preview does. Both give the same
// picture.
enum class Painting { KeepState, StepByStep };

// Asked before page n (from 1) goes out; false stops there: the pages sent
// before it stay printed and the job is closed as it stands.
using PageHook = std::function<bool(int)>;

enum class Outcome { Done, Stopped, Failed };

// Pages one after another onto a paged device (a PDF writer, a printer),
// each in its own orientation.
class Sheets {
public:
    Sheets(QPagedPaintDevice& device, double dotsPerInch, Painting painting = Painting::KeepState);
    ~Sheets();
    Sheets(const Sheets&) = delete;
    Sheets& operator=(const Sheets&) = delete;
    // False when the device refused the page.
    bool Add(const PrintPage& page);
    int Count() const { return count_; }
    // Closes the job; false when the device could not finish it.
    bool End();

private:
    class KeptState;
    QPagedPaintDevice& device_;
    double scale_;
    Painting painting_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<KeptState> kept_;
    int count_ = 0;
    bool failed_ = false;
};

// False when the device cannot be painted on.
bool Render(const std::vector<PrintPage>& pages, QPagedPaintDevice& device, double dotsPerInch);
Outcome Render(const std::vector<PrintPage>& pages, QPagedPaintDevice& device, double dotsPerInch,
               const PageHook& beforePage, Painting painting = Painting::KeepState);

} // namespace PrintPageOut
