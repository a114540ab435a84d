// The group page head of the selection table and its legend pictures.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cmath>

#include "SelectionTableSupport.h"
#include "print/tables/SelectionGroupHead.h"
#include "print/tables/SelectionPictures.h"
#include "platform/print/PrintRecorder.h"
#include "tests/support/KeptFolder.h"
#include "tests/support/PageSteps.h"
#include "tests/support/StrictPdf.h"

namespace {

using namespace SelTest;

// Each test composes one or more heads through Head and then reads what the shared recorder vs
// noted for page 1: texts with their point, angle, font and clip, and the drawn shapes. A table
// text's clip is its cell, so column and row positions are read from the clip, while free texts
// are checked by topLeft.
class SelectionTableHead : public SelectionTableTest {
protected:
    // Composes a whole document with nothing but the group head, so it can be called again within
    // one test and page 1 then holds the newest head. kit.TargetPrinter has to be set before the
    // print function runs, and EndTable has to come after it and before EndDoc, because the head
    // starts the table whose rows would follow.
    void Head(int32_t group, bool legend)
    {
        vs.StartDoc();
        vs.Orientation(1);
        vs.MarginTop(-1);
        vs.MarginBottom(-1);
        kit.TargetPrinter = &vs;
        // The row count goes with the kind of head: the full head with its legend takes the room
        // of ten rows, so 30 are set instead of 40.
        kit.SelRowsPerPage = legend ? 30 : 40;
        FloorRecord project;
        store().GetFloor(1, project, 1);
        modPrint::PrintSelectionGroupHead(group, project, legend);
        vs.EndTable();
        vs.EndDoc();
    }
    // Gives nullptr for a text that is not on the page, which the tests also use to prove absence.
    // They look texts up again after each Head call, since a new document replaces the page.
    const PrintOps::Text* At(const std::string& text) const { return Op(1, text); }
};

TEST_F(SelectionTableHead, LegendLettersStandWhereTheHeadPutsThem)
{
    // The positions are kept per group because the pictures differ: Lh stands at y 1750 in group 1
    // but 1780 in group 2, and E is turned by 90 in groups 1 and 2 but level in group 3.
    struct Letter {
        int32_t group;
        const char* text;
        double x, y, angle;
    } letters[] = {
        {1, "Lo", 13820, 1600, 0},  {1, "Lh", 12600, 1750, 0},  {1, "E", 13100, 2180, 90},
        {1, "d", 12630, 2330, 30},  {1, "Lt", 15200, 1750, 0},  {2, "Lo", 13820, 1600, 0},
        {2, "Lh", 12600, 1780, 0},  {2, "E", 13100, 2180, 90},  {2, "d", 12600, 2360, 30},
        {3, "Lo", 13820, 1420, 0},  {3, "Lh", 12800, 1620, 0},  {3, "E", 13470, 2120, 0},
        {3, "ed", 12950, 2800, 90}, {3, "鉄骨梁成", 14750, 2550, 90}, {4, "RC梁成", 14970, 2500, 90},
    };
    for (const Letter& l : letters) {
        Head(l.group, true);
        const PrintOps::Text* t = At(l.text);
        ASSERT_NE(t, nullptr) << l.text;
        EXPECT_DOUBLE_EQ(t->topLeft.x(), l.x) << l.text;
        EXPECT_DOUBLE_EQ(t->topLeft.y(), l.y) << l.text;
        EXPECT_DOUBLE_EQ(t->angle, l.angle) << l.text;
        EXPECT_DOUBLE_EQ(Points(*t), 7) << l.text;
    }
    // The table above can only prove that a letter is there. Group 2 has no Lt, just as its notes
    // leave out the joint distance.
    Head(2, true);
    EXPECT_EQ(At("Lt"), nullptr);
}

TEST_F(SelectionTableHead, TitlesNotesAndFrameByGroup)
{
    // The two flags are independent: src holds for groups 3 and 4, girder for 1 and 3. The four
    // groups thus cover each combination once.
    struct Case {
        int32_t group;
        const char* title;
        const char* eLine;
        bool src, girder;
        const char* pitch;
    } cases[] = {
        {1, "S造【大梁】検討", "E：梁天端から孔中心までの高さ[㎜]", false, true, "(P=1.5d)"},
        {2, "S造【小梁】検討", "E：梁天端から孔中心までの高さ[㎜]", false, false, "(P=1.5d)"},
        {3, "SRC造【大梁】検討", "E：鉄骨梁天端から孔中心までの高さ[㎜]", true, true, "(P=3d)"},
        {4, "SRC造【小梁】検討", "E：鉄骨梁天端から孔中心までの高さ[㎜]", true, false, "(P=3d)"},
    };
    for (const Case& c : cases) {
        Head(c.group, true);
        const PrintOps::Text* title = At(c.title);
        ASSERT_NE(title, nullptr) << c.title;
        EXPECT_DOUBLE_EQ(title->topLeft.x(), 1100);
        EXPECT_DOUBLE_EQ(title->topLeft.y(), 1000);
        EXPECT_DOUBLE_EQ(Points(*title), 10);
        const PrintOps::Text* e = At(c.eLine);
        ASSERT_NE(e, nullptr) << c.title;
        EXPECT_DOUBLE_EQ(e->topLeft.x(), 1400);
        EXPECT_DOUBLE_EQ(e->topLeft.y(), 2000);
        // Comparing presence with the flag checks both directions, so a note printed for the wrong
        // group fails as well as a missing one.
        EXPECT_EQ(At("本検討は、S造部分の耐力検討のみです。RC部の耐力やSRC梁における貫通孔補強耐力の検討は別途ご確認下さい。") !=
                      nullptr,
                  c.src)
            << c.title;
        EXPECT_EQ(At("片持梁で検討した場合に片持梁と出力されます") != nullptr, c.girder) << c.title;
        EXPECT_EQ(At("\"Lhの範囲\"に端部継手距離Ltが含まれる場合は、設置の際") != nullptr, c.girder) << c.title;
        EXPECT_TRUE(Has(1, c.pitch)) << c.title;
        // The frame is one of possibly several rectangles, hence the search. Its corners make it
        // 14900 wide and 1920 high, and it must be an outline without a fill.
        const auto rects = PrintTest::OpsOf<PrintOps::Rect>(vs, 1);
        EXPECT_TRUE(std::any_of(rects.begin(), rects.end(), [](const auto* r) {
            return r->rect == QRectF(QPointF(1100, 1300), QPointF(16000, 3220)) && r->brush.style() == Qt::NoBrush;
        })) << c.title;
    }
}

TEST_F(SelectionTableHead, TableBelowTheFullHeadAndAtTheTopOfFurtherPages)
{
    Head(1, true);
    const PrintOps::Text* no = At("No");
    ASSERT_NE(no, nullptr);
    // Below the 20-point blank line after y 3000, from the left margin 900.
    EXPECT_DOUBLE_EQ(no->clip->left(), 900);
    // 3220 is the bottom of the frame around the legend, so the table header must start below it.
    EXPECT_GT(no->clip->top(), 3220);
    EXPECT_DOUBLE_EQ(no->clip->height(), 600);
    EXPECT_TRUE(no->font.bold());
    EXPECT_DOUBLE_EQ(Points(*no), 8);
    const PrintOps::Text* lh = At("()内は反対側の");
    ASSERT_NE(lh, nullptr);
    EXPECT_DOUBLE_EQ(Points(*lh), 7);
    // Column 11 has no width in the S groups: its header is not drawn.
    EXPECT_EQ(At("RC梁成"), nullptr);

    // A further page has neither title nor legend, and its header starts at y 1000, where the
    // title stands on a full head. Group 3 is used because its RC梁成 column has a width, unlike in
    // group 1.
    Head(3, false);
    EXPECT_FALSE(Has(1, "記号の説明"));
    EXPECT_FALSE(Has(1, "SRC造【大梁】検討"));
    const PrintOps::Text* top = At("No");
    ASSERT_NE(top, nullptr);
    EXPECT_DOUBLE_EQ(top->clip->top(), 1000);
    const PrintOps::Text* rcCol = At("RC梁成");
    ASSERT_NE(rcCol, nullptr);
    // 650 made narrower with the whole SRC table (below).
    EXPECT_DOUBLE_EQ(rcCol->clip->width(), 642);
}

// The S widths add up to 15650 twips and end 5.03 mm from the right edge of
// landscape A4 (16838 twips) with the margin 900: they stay. The SRC widths
// add up to 15840 and would end 1.7 mm from it: each is scaled by the room
// 16838 - 283.46 (5 mm) - 3 (half the outer rule) - 900 = 15651.54 over
// 15840, 0.98810, and rounded down.
TEST_F(SelectionTableHead, ColumnWidthsKeepFiveMillimetresFromTheRightEdge)
{
    using W = std::vector<double>;
    // The eleventh entry is the RC beam column, 0 for the S groups. In src each entry is the full
    // width times 0.98810, rounded down: 950 gives 938.69 and so 938, 540 gives 533.57 and so 533.
    // Rounding down can only shorten the table, so the sum never passes the room.
    const W s = {650, 950, 950, 950, 2000, 450, 450, 550, 700, 1200, 0, 1200, 950, 1800, 950, 1300, 600};
    const W src = {642, 938, 938, 938, 1976, 444, 444, 543, 691, 1185, 642, 1185, 938, 1383, 938, 1284, 533};
    // From a left margin of 700 the room is 15851.54, more than the 15840 needed, so nothing is
    // scaled.
    const W srcOnAWiderMargin = {650, 950, 950, 950, 2000, 450, 450, 550, 700, 1200, 650, 1200, 950, 1400, 950, 1300, 540};
    struct Case {
        int32_t group;
        double left;
        W widths;
        double tableRight;  // left + the sum
    } cases[] = {
        {1, 900, s, 16550},
        {2, 900, s, 16550},
        {3, 900, src, 16542},
        {4, 900, src, 16542},
        {3, 700, srcOnAWiderMargin, 16540},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "group " << c.group << " from " << c.left);
        EXPECT_EQ(modPrint::SelColumnWidths(c.group, 16838, c.left), c.widths);
    }
    // On the page: the judgement column's right side, as drawn.
    for (const Case& c : cases) {
        // Head leaves the left margin alone and its table starts at 900, so the case from 700 can
        // be checked through SelColumnWidths only.
        if (c.left != 900) continue;
        for (const bool legend : {true, false}) {
            Head(c.group, legend);
            const PrintOps::Text* judge = At("判定");
            ASSERT_NE(judge, nullptr);
            EXPECT_DOUBLE_EQ(judge->clip->right(), c.tableRight) << c.group << " " << legend;
            // Half of the outer rule, 3 twips, lies outside the cell. For the S groups that gives
            // 16553 against a limit of 16554.54.
            EXPECT_LE(judge->clip->right() + 3, 16838 - 5 * 1440 / 25.4);
        }
    }
}

TEST_F(SelectionTableHead, LegendComesFromThePictureRegistryOrIsLeftOut)
{
    for (int32_t group = 1; group <= 4; ++group) {
        Head(group, true);
        // The head must work with or without a registered picture. Circles have to appear exactly
        // when the registry knows the key, while the letter Lo is written by the head itself and
        // so stands in both cases.
        const bool registered = dlg印刷用画像::Find(modPrint::SelLegendKey(group)) != nullptr;
        // Only a legend draws circles on the head.
        EXPECT_EQ(!PrintTest::OpsOf<PrintOps::Ellipse>(vs, 1).empty(), registered) << group;
        EXPECT_TRUE(Has(1, "Lo")) << group;
    }
}

TEST_F(SelectionTableHead, PicturesHaveTheirKeysAndNominalSize)
{
    // The order matters: entry i belongs to group i + 1. Group 4 has no picture of its own and
    // shares the one of group 3.
    const auto pictures = dlg印刷用画像::SelectionTablePictures();
    ASSERT_EQ(pictures.size(), 3u);
    const char* keys[] = {"pic選定表S", "pic選定表S小梁", "pic選定表SRC"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(pictures[i].Key, keys[i]);
        // At 15 twips a pixel, 270 by 100 pixels make the 4050 by 1500 twips of the legend box
        // used in the tests below.
        EXPECT_EQ(pictures[i].WidthPx, 270);
        EXPECT_EQ(pictures[i].HeightPx, 100);
        EXPECT_EQ(modPrint::SelLegendKey(static_cast<int32_t>(i) + 1), keys[i]);
    }
    EXPECT_EQ(modPrint::SelLegendKey(4), "pic選定表SRC");
}

TEST_F(SelectionTableHead, PicturesDrawInsideTheirBoxWithoutLettersOfTheirOwn)
{
    for (const auto& picture : dlg印刷用画像::SelectionTablePictures()) {
        // The second box has half the size and another origin, so a picture with fixed coordinates
        // or a fixed scale would leave it.
        for (const dlg印刷用画像::Box box : {dlg印刷用画像::Box{11900, 1400, 4050, 1500},
                                             dlg印刷用画像::Box{1000, 5000, 2025, 750}}) {
            vs.StartDoc();
            vs.Orientation(1);
            picture.Draw(vs, box);
            vs.EndDoc();
            // One twip of tolerance on each side of the box.
            const QRectF frame(box.X - 1, box.Y - 1, box.Width + 2, box.Height + 2);
            int shapes = 0;
            for (const auto& op : vs.Pages()[0].Ops) {
                std::visit(
                    [&](const auto& o) {
                        using T = std::decay_t<decltype(o)>;
                        if constexpr (std::is_same_v<T, PrintOps::Line>) {
                            EXPECT_TRUE(frame.contains(o.line.p1()) && frame.contains(o.line.p2())) << picture.Key;
                        } else if constexpr (std::is_same_v<T, PrintOps::Rect> || std::is_same_v<T, PrintOps::Ellipse>) {
                            EXPECT_TRUE(frame.contains(o.rect)) << picture.Key;
                        } else if constexpr (std::is_same_v<T, PrintOps::Polygon>) {
                            EXPECT_TRUE(frame.contains(o.points.boundingRect())) << picture.Key;
                        } else if constexpr (std::is_same_v<T, PrintOps::Text>) {
                            // The head writes the letters over the picture, so letters in the
                            // picture would appear twice.
                            ADD_FAILURE() << picture.Key << " draws a text";
                        }
                        ++shapes;
                    },
                    op);
            }
            // An empty picture would pass all the box checks, so a minimum number of steps is
            // asked for as well.
            EXPECT_GT(shapes, 15) << picture.Key;
        }
    }
}

// A page body composed on another thread draws the legends on a recorder
// of its own: the steps must be the engine's, the settings given back.
TEST_F(SelectionTableHead, LegendsOnAnyRecorderAreTheEnginesStepsAndKeepTheSettings)
{
    // Gives each setting a distinct value before drawing, so that one changed by the picture and
    // not put back shows up in the comparison of the looks.
    const auto setUp = [](PrintRecorder& r) {
        r.FontSize(9);
        r.FontBold(true);
        r.PenWidth(20);
        r.PenColor(0x0000FF);
        r.BrushStyle(0);
        r.BrushColor(0x00FF00);
        r.MarginLeft(500);
        r.MarginTop(700);
        r.TextAngle(450);
        r.CurrentX(2000);
        r.CurrentY(3000);
    };
    // One recorder serves all pictures; each BeginBody and TakeBody pair must deliver the steps of
    // its own picture only.
    PrintRecorder body;
    for (const auto& picture : dlg印刷用画像::SelectionTablePictures()) {
        SCOPED_TRACE(std::string(picture.Key));
        vs.StartDoc();
        vs.Orientation(1);
        setUp(vs);
        const PrintRecorder::Look before = vs.CurrentLook();
        ASSERT_TRUE(dlg印刷用画像::DrawPicture(vs, picture.Key, 11900, 1400));
        EXPECT_TRUE(vs.CurrentLook() == before);
        vs.EndDoc();
        std::vector<std::string> onEngine;
        for (const auto& op : vs.Pages()[0].Ops) onEngine.push_back(PageSteps::Describe(op));

        // The body starts from the look the engine had before its drawing. Both drawings then
        // begin under the same settings and their described steps can be compared one by one.
        body.BeginBody(before, true);
        ASSERT_TRUE(dlg印刷用画像::DrawPictureOn(body, picture.Key, 11900, 1400));
        const auto drawn = body.TakeBody();
        ASSERT_TRUE(drawn);
        EXPECT_TRUE(drawn->After == before);
        std::vector<std::string> any;
        for (const auto& op : drawn->Ops) any.push_back(PageSteps::Describe(op));
        // Two empty lists would be equal too, so the drawing must have left steps.
        EXPECT_FALSE(any.empty());
        EXPECT_EQ(any, onEngine);
    }
    // A picture that reads the engine's window is drawn on the engine only.
    for (const auto& picture : dlg印刷用画像::Pictures()) {
        // A null DrawOn marks the pictures that need the engine. For them DrawPictureOn must
        // return false and leave the body without any step.
        if (picture.DrawOn != nullptr) continue;
        body.BeginBody(PrintRecorder::Look{}, true);
        EXPECT_FALSE(dlg印刷用画像::DrawPictureOn(body, picture.Key, 100, 100)) << picture.Key;
        const auto drawn = body.TakeBody();
        ASSERT_TRUE(drawn);
        EXPECT_TRUE(drawn->Ops.empty()) << picture.Key;
    }
}

// The three heads with their legends drawn in, for a person to look at:
// selection-legends.pdf in WELKOR_KEEP_SAMPLES.
TEST_F(SelectionTableHead, LegendSample)
{
    FloorRecord project;
    store().GetFloor(1, project, 1);
    vs.StartDoc();
    kit.TargetPrinter = &vs;
    for (int32_t group = 1; group <= 4; ++group) {
        // StartDoc has already opened the page for group 1. Orientation, margins and row count are
        // set again on each page.
        if (group > 1) vs.NewPage();
        vs.Orientation(1);
        vs.MarginTop(-1);
        vs.MarginBottom(-1);
        kit.SelRowsPerPage = 30;
        const auto pictures = dlg印刷用画像::SelectionTablePictures();
        const auto picture = std::find_if(pictures.begin(), pictures.end(),
                                          [&](const auto& p) { return p.Key == modPrint::SelLegendKey(group); });
        ASSERT_NE(picture, pictures.end());
        // The picture goes first, so that the head's letters are drawn over it.
        picture->Draw(vs, {11900, 1400, 4050, 1500});
        modPrint::PrintSelectionGroupHead(group, project, true);
        vs.EndTable();
    }
    vs.EndDoc();
    // Holds the PDF when no folder for kept samples is given; the directory is removed when the
    // test ends.
    QTemporaryDir scratch;
    const QString keep = KeptFolder();
    const QString folder = keep.isEmpty() ? scratch.path() : keep;
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString pdf = folder + "/selection-legends.pdf";
    ASSERT_TRUE(vs.ExportPdf(pdf.toStdString()));
    EXPECT_STRICT_PDF(pdf);
    // The title of group 4 stands on the last page, so finding it shows that the export reached
    // that page and that its Japanese text can be read back from the PDF.
    const std::string text = RunTool("pdftotext", {"-enc", "UTF-8", pdf, "-"});
    EXPECT_NE(text.find("SRC造【小梁】検討"), std::string::npos) << text;
}

}  // namespace
