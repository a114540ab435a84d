// The boxes' colours by code: what a box shows after a run of settings,
// a setting again after something else changed the box's palette, and a
// setting that changes nothing telling the box of no new palette.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>
#include <memory>
#include <vector>

#include "check/PanelColor.h"

namespace {

// &HBBGGRR as a colour.
QColor Rgb(int32_t code) { return QColor(code & 0xFF, (code >> 8) & 0xFF, (code >> 16) & 0xFF); }

// The colour of the role in each colour group, or an invalid colour where
// the groups differ.
QColor InEveryGroup(const QWidget& w, QPalette::ColorRole role)
{
    const QPalette p = w.palette();
    const QColor c = p.color(QPalette::Active, role);
    if (p.color(QPalette::Inactive, role) != c || p.color(QPalette::Disabled, role) != c) return {};
    return c;
}

class PaletteChanges : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::PaletteChange) ++count;
        return false;
    }
};

struct Setting {
    bool back;  // else the text
    int32_t code;
};

TEST(PanelColor, TheLastSettingShowsInEveryRoleAndGroup)
{
    const struct {
        const char* name;
        std::vector<Setting> settings;
        int32_t back, fore;  // the last of each, kNone where never set
    } cases[] = {
        {"one back", {{true, 0xFF}}, 0xFF, PanelColor::kNone},
        {"back and back again", {{true, 0xFFFFC0}, {true, 0xFFFFC0}}, 0xFFFFC0, PanelColor::kNone},
        {"there and back", {{true, 0xFF}, {true, 0xC0FFC0}, {true, 0xFF}}, 0xFF, PanelColor::kNone},
        {"text twice, back between", {{false, 0xFFFFFF}, {true, 0xFF}, {false, 0xFFFFFF}}, 0xFF, 0xFFFFFF},
        {"text there and back", {{false, 0}, {false, 0xFFFFFF}, {false, 0}}, PanelColor::kNone, 0},
    };
    for (const auto& c : cases) {
        QWidget page;
        auto* box = new QLineEdit(&page);
        auto* check = new QCheckBox(&page);
        for (const Setting& s : c.settings)
            for (QWidget* w : {static_cast<QWidget*>(box), static_cast<QWidget*>(check)}) {
                if (s.back) PanelColor::SetBack(w, s.code);
                else PanelColor::SetFore(w, s.code);
            }
        EXPECT_EQ(PanelColor::Back(box), c.back) << c.name;
        EXPECT_EQ(PanelColor::Fore(check), c.fore) << c.name;
        if (c.back != PanelColor::kNone) {
            EXPECT_EQ(InEveryGroup(*box, QPalette::Base), Rgb(c.back)) << c.name;
            EXPECT_EQ(InEveryGroup(*check, QPalette::Window), Rgb(c.back)) << c.name;
            EXPECT_EQ(InEveryGroup(*check, QPalette::Button), Rgb(c.back)) << c.name;
        }
        if (c.fore != PanelColor::kNone)
            for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
                EXPECT_EQ(InEveryGroup(*box, role), Rgb(c.fore)) << c.name << " role " << role;
                EXPECT_EQ(InEveryGroup(*check, role), Rgb(c.fore)) << c.name << " role " << role;
            }
    }
}

// The same code set again after the box's palette was changed by other
// means shows the code's colour again.
TEST(PanelColor, TheSameCodeAgainMendsAPaletteChangedMeanwhile)
{
    QWidget page;
    auto* box = new QLineEdit(&page);
    PanelColor::SetBack(box, 0xFF);
    PanelColor::SetFore(box, 0xFFFFFF);
    QPalette other = box->palette();
    other.setColor(QPalette::Disabled, QPalette::Base, Qt::green);
    other.setColor(QPalette::Active, QPalette::Text, Qt::blue);
    box->setPalette(other);
    PanelColor::SetBack(box, 0xFF);
    PanelColor::SetFore(box, 0xFFFFFF);
    EXPECT_EQ(InEveryGroup(*box, QPalette::Base), Rgb(0xFF));
    EXPECT_EQ(InEveryGroup(*box, QPalette::Text), Rgb(0xFFFFFF));

    box->setPalette(QPalette());  // back to the palette it inherits
    PanelColor::SetBack(box, 0xFF);
    EXPECT_EQ(InEveryGroup(*box, QPalette::Base), Rgb(0xFF));
}

// A box is told of a new palette once for a new colour in all its roles, and
// not at all when it is given the colour it shows.
TEST(PanelColor, ASettingThatChangesNothingLeavesThePalette)
{
    QWidget page;
    auto* check = new QCheckBox(&page);
    PaletteChanges changes;
    check->installEventFilter(&changes);
    PanelColor::SetFore(check, 0xFF);
    PanelColor::SetBack(check, 0xC0FFC0);
    EXPECT_EQ(changes.count, 2);
    PanelColor::SetFore(check, 0xFF);
    PanelColor::SetBack(check, 0xC0FFC0);
    EXPECT_EQ(changes.count, 2);
    PanelColor::SetBack(check, 0xFFFFC0);
    EXPECT_EQ(changes.count, 3);
}

} // namespace
