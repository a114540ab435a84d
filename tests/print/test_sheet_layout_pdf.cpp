// The strength sheets as a building official holds them: written to PDF and
// read back word by word (pdftotext -bbox), and the chart's labels read
// from the recorded page. No word within 5 mm of the paper's edge, no two
// words over each other, no label over a point or another label, and the
// forces of a failing opening printed.
// WELKOR_KEEP_SAMPLES names a folder where the documents are kept.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetricsF>
#include <QTemporaryDir>
#include <cmath>
#include <vector>

#include "StrengthSheetSupport.h"
#include "support/KeptFolder.h"
#include "support/PdfPages.h"

namespace {

using namespace SheetsTest;

class SheetLayout : public StrengthSheets {
protected:
    // The document to PDF, read back.
    std::vector<PdfPages::Page> WriteAndRead(const QString& name)
    {
        const QString keep = KeptFolder();
        const QString folder = keep.isEmpty() ? tmp_.path() : keep;
        QDir().mkpath(folder);
        const QString pdf = folder + "/" + name + ".pdf";
        if (!vs.ExportPdf(pdf.toStdString())) return {};
        return PdfPages::ReadPages(pdf);
    }
    static std::string List(const std::vector<PdfPages::Word>& words)
    {
        std::string out;
        for (const auto& w : words) out += "\n  " + PdfPages::Describe(w);
        return out;
    }
    static std::string List(const std::vector<std::pair<PdfPages::Word, PdfPages::Word>>& pairs)
    {
        std::string out;
        for (const auto& [a, b] : pairs) out += "\n  " + PdfPages::Describe(a) + " / " + PdfPages::Describe(b);
        return out;
    }

    QTemporaryDir tmp_;
};

const PdfPages::Word* FindWord(const PdfPages::Page& page, const std::string& text)
{
    for (const auto& w : page.words)
        if (w.text == text) return &w;
    return nullptr;
}

// The two SRC lines stand between the chart's frame and the footer: the
// second one used to run through the page number.
TEST_F(SheetLayout, SrcNoteKeepsClearOfThePageNumber)
{
    EditBeam([](GirderRecord& g) {
        g.Kouzou = 2;
        g.RCHarisei = 1000;
    });
    settings.PagePrint = true;
    Print({firstBeam}, Scripted(Evaluation({{1, 0, "150J", Capacities(200)}})));
    const auto pages = WriteAndRead("sheet-src-note");
    ASSERT_EQ(pages.size(), 1u);
    const auto* number = FindWord(pages[0], "-1-");
    const auto* note = FindWord(pages[0], "RC部の耐力やSRC梁における貫通孔補強耐力の検討は別途ご確認ください。");
    ASSERT_TRUE(number && note);
    EXPECT_LT(note->yMax, number->yMin) << PdfPages::Describe(*note) << " / " << PdfPages::Describe(*number);
    const auto overlapping = PdfPages::OverlappingWords(pages);
    EXPECT_TRUE(overlapping.empty()) << List(overlapping);
}

// ---- the chart's labels ------------------------------------------------------

struct ChartMark {
    QRectF rect;
    std::string what;
};

// The capacity labels of the chart: a symbol in 9 pt italic with its
// subscript in 6 pt right after it, inside the plot (the axis captions
// stand outside it).
std::vector<ChartMark> LabelBoxes(const VSPrinter& vs, const QRectF& plot)
{
    std::vector<ChartMark> out;
    const auto& ops = vs.Pages()[0].Ops;
    for (size_t i = 0; i + 1 < ops.size(); ++i) {
        const auto* symbol = std::get_if<PrintOps::Text>(&ops[i]);
        const auto* sub = std::get_if<PrintOps::Text>(&ops[i + 1]);
        if (!symbol || !sub || !symbol->font.italic() || !sub->font.italic()) continue;
        // The engine sizes its fonts in twips: 9 pt is 180.
        if (symbol->font.pixelSize() != 180 || sub->font.pixelSize() != 120) continue;
        const auto box = [](const PrintOps::Text& t) {
            const QFontMetricsF fm(t.font);
            return QRectF(t.topLeft + t.offset, QSizeF(fm.horizontalAdvance(t.text), fm.height()));
        };
        const QRectF r = box(*symbol).united(box(*sub));
        if (plot.contains(r.center())) out.push_back({r, (symbol->text + sub->text).toStdString()});
    }
    return out;
}

// Every solid marker (circles, squares, triangles) and every cross of 20
// twips' strokes.
std::vector<ChartMark> MarkerBoxes(const VSPrinter& vs)
{
    std::vector<ChartMark> out;
    for (const auto* e : PrintTest::OpsOf<PrintOps::Ellipse>(vs, 1)) out.push_back({e->rect, "circle"});
    for (const auto* p : PrintTest::OpsOf<PrintOps::Polygon>(vs, 1)) out.push_back({p->points.boundingRect(), "marker"});
    for (const auto* l : PrintTest::OpsOf<PrintOps::Line>(vs, 1)) {
        const QLineF& line = l->line;
        if (std::abs(std::abs(line.dx()) - 100) < 1 && std::abs(std::abs(line.dy()) - 100) < 1)
            out.push_back({QRectF(line.p1(), line.p2()).normalized().adjusted(-10, -10, 10, 10), "cross"});
    }
    return out;
}

// A result of a girder's three lines; its design forces are its long-term
// and ultimate ones.
CalcResult Lines(double qalh, double qash, double longQ, double longM)
{
    CalcResult r;
    r.Malh = 120;
    r.Malhf = 80;
    r.Qalh = qalh;
    r.Mash = 180;
    r.Mashf = 120;
    r.Qash = qash;
    r.Muh = 240;
    r.Muhf = 160;
    r.Quh = 200;
    r.Qdl = longQ;
    r.Mdl = longM;
    return r;
}

// The Q step is 200 / 4 = 50 (5200 twips over 250 kN, 20.8 a kN), the M
// step 240 / 4 = 60 (5505 twips over 300 kN·m, 18.35 a kN·m).
TEST_F(SheetLayout, CapacityLabelsCoverNoPointAndNoLabel)
{
    struct {
        const char* name;
        CalcResult result;
    } cases[] = {
        // Malhf's label usually spans Q 100 to about 118 and M 80 to 91:
        // a failing long-term point at (110, 85) lies under it.
        {"failing point where a label goes", Lines(100, 150, 110, 85)},
        // Qash 5 kN (104 twips) right of Qalh: their labels would overlap.
        {"neighbouring shear capacities", Lines(100, 105, 20, 20)},
        {"one point for every capacity", Capacities(200)},
    };
    for (const auto& c : cases) {
        Print({firstBeam}, Scripted(Evaluation({{1, 0, "150J", c.result}})));
        ASSERT_EQ(vs.PageCount(), 1) << c.name;
        const double bottom = TextRow(22) + 5505 + 1600;
        const QRectF plot(QPointF(1752, TextRow(22) + 1600), QPointF(6952, bottom));
        const auto labels = LabelBoxes(vs, plot);
        EXPECT_EQ(labels.size(), 9u) << c.name;
        const auto markers = MarkerBoxes(vs);
        for (size_t i = 0; i < labels.size(); ++i) {
            for (size_t j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(labels[i].rect.intersects(labels[j].rect))
                    << c.name << ": " << labels[i].what << " over " << labels[j].what;
            for (const auto& m : markers)
                EXPECT_FALSE(labels[i].rect.intersects(m.rect))
                    << c.name << ": " << labels[i].what << " over a " << m.what << " at " << m.rect.center().x()
                    << ", " << m.rect.center().y();
            EXPECT_LE(labels[i].rect.bottom(), bottom + 40) << c.name << ": " << labels[i].what << " below the axis";
        }
    }
}

// ---- a project as it is printed ------------------------------------------

// Failing openings (a ring that is NG, an opening without a usable ring),
// an SRC girder with a joint and an end member, on the landed engine: every
// sheet keeps its words off the paper's edge and off each other, no table
// cell cuts its text, and the failing opening without a ring shows the
// forces it was checked for.
TEST_F(SheetLayout, PrintedProjectKeepsThePageRules)
{
    const auto beams = SampleProject();
    const int32_t src = AddBeam([](GirderRecord& g) {
        g.Name = "SG2";
        g.Kouzou = 2;
        g.RCHarisei = g.RCHariseiLF = 1000;
        g.JointLF = 1;
        g.MemberLF = 1;
        g.JointDisLF = 850;
        g.WCode2 = 1;
        g.W2 = 30.5;
    });
    // 100 from the beam's end: no ring may stand there.
    AddOpening(src, 100, [](SleeveRecord& s) {
        s.WelkorKind = 0;
        s.WelkorDia = 0;
        s.NGCode = 11;
    });
    settings.PagePrint = true;
    Print({beams[0], beams[1], beams[2], src});
    ASSERT_EQ(vs.PageCount(), 4);
    const auto pages = WriteAndRead("sheets-printed-project");
    ASSERT_EQ(pages.size(), 4u);
    const auto near = PdfPages::WordsNearEdge(pages);
    EXPECT_TRUE(near.empty()) << List(near);
    const auto overlapping = PdfPages::OverlappingWords(pages);
    EXPECT_TRUE(overlapping.empty()) << List(overlapping);
    const auto cut = PdfPages::CutTexts(vs);
    for (const auto& c : cut) ADD_FAILURE() << "p" << c.page << " cut: " << c.text;
    // The forces of the last sheet's opening: long-term M and Q in the
    // stress columns of row 17, whatever the engine gives.
    int cells = 0;
    for (const auto& t : Texts(4))
        if (t.y == TextRow(17) && (t.x == 2040 + 150 || t.x == 3020 + 150) &&
            t.text.find_first_not_of(' ') != std::string::npos)
            ++cells;
    EXPECT_EQ(cells, 2);
}

}  // namespace
