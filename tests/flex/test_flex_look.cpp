// Renders the grid with the editor frame over a cell in text-box, combo and
// button editing to a PNG file, for a look by eye (kept in
// WELKOR_KEEP_SAMPLES when that is set). Each picture shows its editor over
// its own cell, and nothing changed on a row no editor visited.
#include <QPainter>

#include "FlexFixture.h"
#include "common/NumText.h"
#include "common/zQJComProc.h"
#include "platform/ui/Twips.h"
#include "tests/support/PictureInk.h"
#include "tests/support/Samples.h"

namespace {

class FlexLook : public FlexFixture {};

TEST_F(FlexLook, GrabEditors)
{
    Wire();
    const char* heads[] = {"", "部材", "サイズ", "色", "備考"};
    for (int32_t c = 0; c < 5; ++c) grid->SetTextMatrix(0, c, heads[c]);
    for (int32_t r = 1; r < kRows; ++r) {
        grid->SetTextMatrix(r, 0, NumText::FromDouble(r));
        grid->SetTextMatrix(r, 1, "G" + NumText::FromDouble(r));
        grid->SetTextMatrix(r, 2, "400*200*8*13");
        flex.Set_Color(r, 3, r % 2 ? 0x0000FF : 0xC0FFC0);
    }
    zQJEditBox rules;
    List1<std::string> names;
    List1<int32_t> data;
    names.Add("400*200*8*13");
    data.Add(1);
    names.Add("500*200*10*16");
    data.Add(2);

    // A cell's rectangle on the grid's picture.
    const auto cell = [&](int32_t r, int32_t c) {
        const auto px = [&](int setting, bool x) {
            const double tw = zQJComProc::SafeCDbl(grid->Cell(setting, r, c));
            return x ? Twips::ToPixelsX(tw, grid) : Twips::ToPixelsY(tw, grid);
        };
        const QPoint at = grid->viewport()->mapTo(grid, QPoint(px(VSFlexGrid::flexcpLeft, true),
                                                                px(VSFlexGrid::flexcpTop, false)));
        return QRect(at, QSize(px(VSFlexGrid::flexcpWidth, true), px(VSFlexGrid::flexcpHeight, false)));
    };
    QApplication::processEvents();
    const QImage before = grid->grab().toImage();
    const QRect untouched = cell(8, 1).united(cell(8, 4));
    std::vector<QImage> shots;
    auto shoot = [&](int32_t r, int32_t c, const char* editor) {
        QApplication::processEvents();
        shots.push_back(grid->grab().toImage());
        const QRect own = cell(r, c);
        EXPECT_GT(PictureInk::Changed(before, shots.back(), own), own.width() * own.height() / 20) << editor;
        EXPECT_EQ(PictureInk::Changed(before, shots.back(), untouched), 0) << editor;
    };
    grid->Select(2, 1);
    flex.Input_Text(&rules, false);
    shoot(2, 1, "text");
    grid->Select(3, 2);
    flex.Input_ComboEx(&rules, names, data, 2, 0, true);
    shoot(3, 2, "combo");
    grid->Select(4, 1);
    flex.Input_Button();
    shoot(4, 1, "button");
    grid->Select(5, 3);
    flex.Input_Color(&rules);
    shoot(5, 3, "colour");

    QImage out(shots[0].width(), shots[0].height() * static_cast<int>(shots.size()) + 4 * 3, QImage::Format_RGB32);
    out.fill(Qt::darkGray);
    QPainter p(&out);
    for (std::size_t i = 0; i < shots.size(); ++i)
        p.drawImage(0, static_cast<int>(i) * (shots[0].height() + 4), shots[i]);
    p.end();
    // Twice the size, so that a pixel line shows.
    EXPECT_TRUE(Samples().Save(out.scaled(out.size() * 2), QStringLiteral("flex_editors.png")));
}

} // namespace
