// Page bodies composed on recorders of their own, on other threads, and
// joined to a document: the document records exactly what drawing the body
// in place records, and a body that would not stand on its one page comes
// back empty so its composer draws it in place instead.
#include <gtest/gtest.h>

#include <QImage>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "PrintTestSupport.h"
#include "platform/print/PdfBuilders.h"
#include "platform/print/PrintBodies.h"
#include "support/PageSteps.h"

namespace {

using Draw = std::function<void(PrintRecorder&)>;

// Threads held until it opens.
class Gate {
public:
    void Open()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            open_ = true;
        }
        opened_.notify_all();
    }
    void Wait()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        opened_.wait(lock, [&] { return open_; });
    }
    // Opens the gate as it goes.
    struct OpenWhenGone {
        Gate& gate;
        ~OpenWhenGone() { gate.Open(); }
    };

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

// What a report does before a body: its own margins, font and colours.
void SetUpLook(PrintRecorder& vs)
{
    vs.FontName("ＭＳ 明朝");
    vs.FontSize(9);
    vs.MarginLeft(1080);
    vs.MarginTop(800);
    vs.HeaderFont().Name = "ＭＳ 明朝";
    vs.FooterParts("", "-1-", "");
}

void TextsAndShapes(PrintRecorder& vs)
{
    vs.Paragraph("一行目\r\n二行目");
    vs.TextColor(0x0000FF);
    vs.CurrentX(3000);
    vs.TextAlign(8);
    vs.Text("右寄せ 123.4");
    vs.PenWidth(15);
    vs.DrawLine(1000, 5000, 8000, 5000);
    vs.BrushStyle(0);
    vs.BrushColor(0x00FF00);
    vs.DrawRectangle(1000, 5200, 2000, 6000);
    vs.DrawCircle(4000, 6000, 300);
    vs.Polygon("1000,7000,2000,7000,1500,7600");
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    vs.DrawPicture(picture, 5000, 7000);
    vs.FontSize(12);  // left for what follows the body
}

void SpannedTable(PrintRecorder& vs)
{
    vs.CurrentY(2000);
    vs.StartTable();
    vs.AddTable("1500|1500|1500", "", "a|b|c;1|2|3");
    vs.TableCell(VSPrinter::CellRows) = 4;
    vs.TableCell(VSPrinter::CellColSpan, 3, 1) = 2;
    vs.TableCell(VSPrinter::CellText, 3, 1) = "二列にまたがる";
    vs.TableCell(VSPrinter::CellRowSpan, 3, 3) = 2;
    vs.TableCell(VSPrinter::CellBackColor, 1, 1, 1, 3) = 0xC0C0C0;
    vs.TableCell(VSPrinter::CellForeColor, 2, 2) = 0x0000FF;
    vs.TableCell(VSPrinter::CellAlign, 2, 1, 4, 3) = 8;
    vs.TableCell(VSPrinter::CellRuleBelow, 1) = 30;
    vs.TableCell(VSPrinter::CellText, 4, 1) = "長い文字列は折り返されて二行以上になる";
    vs.EndTable();
}

// A table of rows of 1000 twips from y 12000: it runs past the bottom margin.
void TallTable(PrintRecorder& vs)
{
    vs.CurrentY(12000);
    vs.StartTable();
    vs.AddTable("2000", "", "");
    vs.TableCell(VSPrinter::CellRows) = 6;
    vs.TableCell(VSPrinter::CellRowHeight) = 1000;
    vs.EndTable();
}

void OpenTable(PrintRecorder& vs)
{
    vs.StartTable();
    vs.AddTable("2000", "", "開いたまま");
}

class PrintBodiesTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(PrintTest::FontsInstalled()); }

    // A document of a first page with one text, then the body on page 2 (a
    // landscape page where asked), then a closing text.
    static void Document(VSPrinter& vs, bool landscape, const std::function<void(VSPrinter&)>& body)
    {
        SetUpLook(vs);
        vs.StartDoc();
        vs.Paragraph("前のページ");
        if (landscape) vs.Orientation(1);
        vs.NewPage();
        body(vs);
        vs.Paragraph("後に続く");
        vs.EndDoc();
    }
};

TEST_F(PrintBodiesTest, AJoinedBodyRecordsWhatDrawingItInPlaceRecords)
{
    const struct {
        const char* name;
        Draw draw;
        bool landscape;
    } cases[] = {
        {"texts and shapes", TextsAndShapes, false},
        {"a table with spans, colours and a wrapped cell", SpannedTable, false},
        {"a table on a landscape page", SpannedTable, true},
    };
    PrintRecorder elsewhere;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VSPrinter inPlace, joined;
        Document(inPlace, c.landscape, [&](VSPrinter& vs) { c.draw(vs); });
        Document(joined, c.landscape, [&](VSPrinter& vs) {
            // Twice on the same recorder: what it kept of the first body
            // (its fonts) changes nothing.
            for (int round = 0; round < 2; ++round) {
                elsewhere.BeginBody(vs.CurrentLook(), vs.PageLandscape());
                c.draw(elsewhere);
                auto body = elsewhere.TakeBody();
                ASSERT_TRUE(body.has_value());
                if (round == 1) vs.JoinBody(std::move(*body));
            }
        });
        EXPECT_EQ(PageSteps::Of(joined.Pages()), PageSteps::Of(inPlace.Pages()));
        EXPECT_TRUE(joined.CurrentLook() == inPlace.CurrentLook());
    }
}

TEST_F(PrintBodiesTest, ABodyJoinsAfterWhatThePageHolds)
{
    VSPrinter inPlace, joined;
    const auto both = [](VSPrinter& vs) { vs.Paragraph("本文の前"); };
    Document(inPlace, false, [&](VSPrinter& vs) {
        both(vs);
        TextsAndShapes(vs);
    });
    Document(joined, false, [&](VSPrinter& vs) {
        both(vs);
        PrintRecorder elsewhere;
        elsewhere.BeginBody(vs.CurrentLook(), vs.PageLandscape());
        TextsAndShapes(elsewhere);
        vs.JoinBody(*elsewhere.TakeBody());
    });
    EXPECT_EQ(PageSteps::Of(joined.Pages()), PageSteps::Of(inPlace.Pages()));
}

// A thread's recorder composes the bodies of every report of the program:
// what it keeps of the texts it met does not grow with them, and a body
// composed after it let them go records what drawing it in place records.
TEST_F(PrintBodiesTest, ARecorderOfManyBodiesKeepsAFewThousandTextsAndRecordsAlike)
{
    PrintRecorder elsewhere;
    VSPrinter doc;
    SetUpLook(doc);
    for (int i = 0; i < 12000; ++i) {
        elsewhere.BeginBody(doc.CurrentLook(), false);
        elsewhere.Paragraph(std::to_string(i) + "番");
        ASSERT_TRUE(elsewhere.TakeBody().has_value());
    }
    EXPECT_LT(elsewhere.TextsKept(), 6000u);
    VSPrinter inPlace, joined;
    Document(inPlace, false, [&](VSPrinter& vs) { SpannedTable(vs); });
    Document(joined, false, [&](VSPrinter& vs) {
        elsewhere.BeginBody(vs.CurrentLook(), vs.PageLandscape());
        SpannedTable(elsewhere);
        auto body = elsewhere.TakeBody();
        ASSERT_TRUE(body.has_value());
        vs.JoinBody(std::move(*body));
    });
    EXPECT_EQ(PageSteps::Of(joined.Pages()), PageSteps::Of(inPlace.Pages()));
}

TEST_F(PrintBodiesTest, ABodyThatWouldNotStandOnItsOnePageComesBackEmpty)
{
    const struct {
        const char* name;
        Draw draw;
    } cases[] = {
        {"a table past the bottom margin", TallTable},
        {"a table left open", OpenTable},
        {"a page of its own", [](PrintRecorder& vs) { vs.NewPage(); }},
    };
    PrintRecorder elsewhere;
    VSPrinter doc;
    SetUpLook(doc);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        elsewhere.BeginBody(doc.CurrentLook(), false);
        c.draw(elsewhere);
        EXPECT_FALSE(elsewhere.TakeBody().has_value());
        // The recorder serves the next body afresh.
        elsewhere.BeginBody(doc.CurrentLook(), false);
        elsewhere.Paragraph("次");
        const auto next = elsewhere.TakeBody();
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(next->Ops.size(), 1u);
    }
}

TEST_F(PrintBodiesTest, BodiesComeBackInTheOrderGivenAndOneThatThrowsComesBackEmpty)
{
    VSPrinter doc;
    SetUpLook(doc);
    const PrintRecorder::Look look = doc.CurrentLook();
    PrintBodies bodies;
    constexpr int kBodies = 40;
    for (int i = 0; i < kBodies; ++i) {
        bodies.Add(look, false, [i](PrintRecorder& vs) {
            if (i == 7) throw std::runtime_error("composing failed");
            for (int k = 0; k <= i % 3; ++k) vs.Paragraph("本文" + std::to_string(i));
        });
    }
    EXPECT_EQ(bodies.Waiting(), size_t(kBodies));
    for (int i = 0; i < kBodies; ++i) {
        SCOPED_TRACE(i);
        const auto body = bodies.Take();
        if (i == 7) {
            EXPECT_FALSE(body.has_value());
            continue;
        }
        ASSERT_TRUE(body.has_value());
        ASSERT_EQ(body->Ops.size(), size_t(i % 3 + 1));
        const auto* text = std::get_if<PrintOps::Text>(&body->Ops.front());
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text.toStdString(), "本文" + std::to_string(i));
        // From the top margin (800), a 9 pt line of 180 twips each.
        EXPECT_EQ(body->After.y, 800.0 + 180.0 * (i % 3 + 1));
    }
    EXPECT_FALSE(bodies.Take().has_value());
}

// Bodies still composing when the bodies go are waited for: each reads the
// caller's data while the caller holds it. All but the first (taken) are
// held back until the caller leaves the block, so none is done before the
// bodies go unless they wait for it.
TEST_F(PrintBodiesTest, BodiesLeftUntakenAreWaitedForBeforeTheirDataGoes)
{
    VSPrinter doc;
    SetUpLook(doc);
    std::vector<std::string> texts(16, std::string(200, 'x'));
    Gate leaving;
    std::atomic<bool> held{true};
    std::atomic<int> composed{0}, whileHeld{0};
    {
        PrintBodies bodies;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            bodies.Add(doc.CurrentLook(), false, [&, i](PrintRecorder& vs) {
                // Not where a pool without threads composes on the caller's own.
                if (i > 0 && PdfBuilders::OnThread()) leaving.Wait();
                vs.Paragraph(texts[i]);
                if (held) ++whileHeld;
                ++composed;
            });
        }
        bodies.Take();
        const Gate::OpenWhenGone open{leaving};  // goes before the bodies do
    }
    EXPECT_EQ(composed.load(), 16) << "every body done before the bodies went";
    held = false;
    texts.clear();  // under the address sanitizer a body still reading would be caught
    EXPECT_EQ(whileHeld.load(), 16);
}

}  // namespace
