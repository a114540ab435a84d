// Renders the grid with the editor frame over a cell in text-box, combo and
// button editing to a PNG file, for a look by eye (kept in
// WELKOR_KEEP_SAMPLES when that is set).
#include <QPainter>

#include "FlexFixture.h"
#include "common/NumText.h"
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

    std::vector<QImage> shots;
    auto shoot = [&] {
        QApplication::processEvents();
        shots.push_back(grid->grab().toImage());
    };
    grid->Select(2, 1);
    flex.Input_Text(&rules, false);
    shoot();
    grid->Select(3, 2);
    flex.Input_ComboEx(&rules, names, data, 2, 0, true);
    shoot();
    grid->Select(4, 1);
    flex.Input_Button();
    shoot();
    grid->Select(5, 3);
    flex.Input_Color(&rules);
    shoot();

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
