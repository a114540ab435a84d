// What the grid repaints when its content is written: nothing for a value
// it already holds, the band of a changed row in view, nothing for a row
// out of view; and what the screen then shows is what a whole repaint
// shows.
#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <vector>

#include "GridFixture.h"
#include "common/Variant.h"

namespace {

// The areas the grid's cells were painted in since the last Take.
class PaintLog : public QObject {
public:
    explicit PaintLog(QWidget* viewport) { viewport->installEventFilter(this); }
    std::vector<QRect> Take()
    {
        QApplication::processEvents();
        std::vector<QRect> out;
        out.swap(rects_);
        return out;
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) rects_.push_back(static_cast<QPaintEvent*>(e)->rect());
        return false;
    }

private:
    std::vector<QRect> rects_;
};

class GridPaint : public GridFixture {
protected:
    void SetUp() override
    {
        GridFixture::SetUp();
        MakeList();
        for (int32_t r = 2; r < 20; ++r) {
            grid->SetRowOutlineLevel(r, 1);
            grid->SetIsSubtotal(r, r == 2);
        }
        grid->SetOutlineBar(VSFlexGrid::flexOutlineBarSimple);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
        log = std::make_unique<PaintLog>(grid->viewport());
        log->Take();
    }

    // The grid as the screen shows it.
    QImage Shown() { return grid->screen()->grabWindow(grid->winId()).toImage(); }

    std::unique_ptr<PaintLog> log;
};

// Rows are 270 twips, 18 pixels at 15 twips a pixel; two caption rows.
constexpr int kRowPixels = 18;

TEST_F(GridPaint, WritingWhatACellHoldsPaintsNothing)
{
    grid->SetTextMatrix(5, 1, "r5");
    grid->SetCell(VSFlexGrid::flexcpText, 6, 1, 6, 1, Variant(std::string("r6")));
    grid->SetRowOutlineLevel(7, 1);
    grid->SetIsSubtotal(2, true);
    grid->SetOutlineBar(VSFlexGrid::flexOutlineBarSimple);
    EXPECT_TRUE(log->Take().empty());
}

TEST_F(GridPaint, AChangedCellRepaintsTheBandOfItsRow)
{
    grid->SetTextMatrix(5, 1, "changed");
    grid->SetCell(VSFlexGrid::flexcpBackColor, 5, 2, 5, 3, Variant(int32_t{0x00FF00}));
    const std::vector<QRect> painted = log->Take();
    ASSERT_FALSE(painted.empty());
    for (const QRect& r : painted) {
        EXPECT_GE(r.top(), 5 * kRowPixels);
        EXPECT_LE(r.bottom(), 6 * kRowPixels - 1);
    }
}

TEST_F(GridPaint, ARowBelowTheViewPaintsNothing)
{
    // 180 pixels show ten rows: rows 0 to 9.
    grid->SetTextMatrix(15, 1, "changed");
    grid->SetCell(VSFlexGrid::flexcpBackColor, 12, 1, 19, 3, Variant(int32_t{0x00FF00}));
    EXPECT_TRUE(log->Take().empty());
}

TEST_F(GridPaint, ACaptionRowChangedRepaintsTheGrid)
{
    grid->SetTextMatrix(0, 1, "caption");
    const std::vector<QRect> painted = log->Take();
    ASSERT_EQ(painted.size(), 1u);
    EXPECT_EQ(painted[0], grid->viewport()->rect());
}

TEST_F(GridPaint, TheScreenShowsWhatAWholeRepaintShows)
{
    grid->SetRow(4);
    log->Take();
    grid->SetTextMatrix(4, 2, "written");
    grid->SetCell(VSFlexGrid::flexcpBackColor, 6, 1, 7, 3, Variant(int32_t{0x0000FF}));
    grid->SetCell(VSFlexGrid::flexcpForeColor, 8, 2, 8, 2, Variant(int32_t{0xFF0000}));
    grid->SetTextMatrix(9, 3, "cut at the bottom edge of the view");
    ASSERT_FALSE(log->Take().empty());
    const QImage partly = Shown();
    grid->viewport()->update();
    ASSERT_FALSE(log->Take().empty());
    EXPECT_EQ(partly, Shown());
}

} // namespace
