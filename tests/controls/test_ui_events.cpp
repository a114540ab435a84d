// The event plumbing: key codes, the changeable key press, the validation
// gate, change and click raised by code, and the twips edge.
#include <QAbstractItemView>
#include <QCheckBox>
#include <functional>
#include <QPlainTextEdit>

#include "Form.h"
#include "platform/ui/ControlEvents.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/Twips.h"
#include "platform/ui/TwipsGeometry.h"

using UiEvents::ControlEvents;

namespace {

// Checks the layer that turns Qt events into signals whose arguments a handler may change. The
// table tests feed bare key events and plain numbers to the conversion functions. The Events tests
// attach lambdas to the object that ControlEvents::For gives for a widget, then drive the widget
// by test keys, clicks or direct calls and compare counters, texts and the focus. Several counters
// are set back after the setup, because filling a control by code raises signals too.
TEST(KeyCodes, KeyDownCodesAndShift)
{
    // The shift value is a sum of bits: Shift 1, Ctrl 2, Alt 4. Shift with Ctrl therefore gives 3.
    // Both Return and the keypad's Enter give 13.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int code;
        int shift;
    } cases[] = {
        {Qt::Key_Return, Qt::NoModifier, 13, 0},   {Qt::Key_Enter, Qt::NoModifier, 13, 0},
        {Qt::Key_Escape, Qt::NoModifier, 27, 0},   {Qt::Key_Insert, Qt::NoModifier, 45, 0},
        {Qt::Key_Delete, Qt::NoModifier, 46, 0},   {Qt::Key_Left, Qt::NoModifier, 37, 0},
        {Qt::Key_Up, Qt::NoModifier, 38, 0},       {Qt::Key_Right, Qt::NoModifier, 39, 0},
        {Qt::Key_Down, Qt::ShiftModifier, 40, 1},  {Qt::Key_F4, Qt::AltModifier, 115, 4},
        {Qt::Key_F7, Qt::ControlModifier, 118, 2}, {Qt::Key_A, Qt::NoModifier, 65, 0},
        {Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier, 90, 3},
        {Qt::Key_0, Qt::NoModifier, 48, 0},        {Qt::Key_9, Qt::NoModifier, 57, 0},
        {Qt::Key_Backspace, Qt::NoModifier, 8, 0}, {Qt::Key_Space, Qt::NoModifier, 32, 0},
    };
    for (const auto& c : cases) {
        QKeyEvent e(QEvent::KeyPress, c.key, c.mods);
        EXPECT_EQ(UiKeys::KeyCodeOf(e), c.code) << c.key;
        EXPECT_EQ(UiKeys::ShiftOf(e.modifiers()), c.shift) << c.key;
    }
}

TEST(KeyCodes, KeyAscii)
{
    // Ctrl with a letter gives the letter's place in the alphabet even when the event carries no
    // text: C is 3, X is 24. Delete, Tab and Alt+A give 0 although their events do carry text, so
    // the text alone cannot decide. The full-width digit shows that a code above one byte comes
    // through uncut.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* text;
        int ascii;
    } cases[] = {
        {Qt::Key_Backspace, Qt::NoModifier, "\b", 8}, {Qt::Key_Return, Qt::NoModifier, "\r", 13},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", 27}, {Qt::Key_C, Qt::ControlModifier, "", 3},
        {Qt::Key_V, Qt::ControlModifier, "\x16", 22}, {Qt::Key_X, Qt::ControlModifier, "", 24},
        {Qt::Key_A, Qt::NoModifier, "a", 'a'},        {Qt::Key_A, Qt::ShiftModifier, "A", 'A'},
        {Qt::Key_Delete, Qt::NoModifier, "\x7f", 0},  {Qt::Key_Left, Qt::NoModifier, "", 0},
        {Qt::Key_Tab, Qt::NoModifier, "\t", 0},       {Qt::Key_A, Qt::AltModifier, "a", 0},
        {Qt::Key_unknown, Qt::NoModifier, "１", 0xFF11},
    };
    for (const auto& c : cases) {
        QKeyEvent e(QEvent::KeyPress, c.key, c.mods, QString::fromUtf8(c.text));
        EXPECT_EQ(UiKeys::KeyAsciiOf(e), c.ascii) << c.key;
    }
}

TEST(TwipsEdge, OneConversion)
{
    // An inch has 1440 twips, so 96 DPI gives 1440 / 96 = 15 twips a pixel and 120 DPI gives 12.
    EXPECT_EQ(Twips::PerPixel(96), 15.0);
    EXPECT_EQ(Twips::PerPixel(120), 12.0);
    EXPECT_EQ(Twips::ToPixels(1440, 96), 96);
    EXPECT_EQ(Twips::ToPixels(1440, 144), 144);
    EXPECT_EQ(Twips::ToPixels(22, 96), 1);  // 1.47 rounds to 1
    EXPECT_EQ(Twips::ToPixels(23, 96), 2);  // 1.53 rounds to 2
    EXPECT_EQ(Twips::FromPixels(10, 96), 150.0);
}

// Widgets are placed and measured in twips at one place; at 96 DPI a pixel
// is 15 twips.
TEST(TwipsEdge, PlacingAndMeasuringWidgets)
{
    QWidget parent;
    auto* w = new QWidget(&parent);
    // The numbers below hold for 96 DPI alone, so the test stops here on any other screen.
    ASSERT_EQ(w->logicalDpiX(), 96);
    ASSERT_EQ(w->logicalDpiY(), 96);

    TwipsGeometry::SetGeometry(w, 150, 300, 1500, 22);  // 22 twips: 1.47 pixels
    EXPECT_EQ(w->geometry(), QRect(10, 20, 100, 1));
    // Pixels back to whole twips: 1 pixel is 15, half a twip rounds away from zero.
    const TwipsGeometry::Rect r = TwipsGeometry::Of(w);
    EXPECT_EQ(r.left, 150);
    EXPECT_EQ(r.top, 300);
    EXPECT_EQ(r.width, 1500);
    // The widget keeps whole pixels, so the 22 twips set above come back as 15: a round trip
    // through a widget can lose the remainder.
    EXPECT_EQ(r.height, 15);
    EXPECT_EQ(Twips::WholeX(3, w), 45);

    // A layout step with a negative size leaves the widget where it was.
    TwipsGeometry::Place(w, 0, 0, -15, 300);
    EXPECT_EQ(w->geometry(), QRect(10, 20, 100, 1));
    TwipsGeometry::Place(w, 30, 45, 300, 450);
    EXPECT_EQ(w->geometry(), QRect(2, 3, 20, 30));

    // A combo's own height stays.
    TwipsGeometry::SetGeometryKeepingHeight(w, 0, 15, 600);
    // 15 twips down is 1 pixel and 600 wide is 40; the height of 30 is left from the Place call
    // before.
    EXPECT_EQ(w->geometry(), QRect(0, 1, 40, 30));

    // No widget: nothing happens.
    TwipsGeometry::SetGeometry(nullptr, 0, 0, 10, 10);
    TwipsGeometry::Place(nullptr, 0, 0, 10, 10);
}

class Events : public Form {};

TEST_F(Events, KeyPressReplacesSwallowsOrPasses)
{
    ControlEvents* ev = ControlEvents::For(box);
    int changes = 0;
    QObject::connect(ev, &ControlEvents::Change, [&] { ++changes; });
    QObject::connect(ev, &ControlEvents::KeyPress, [](int& k) {
        if (k == 'a') k = 'b';
        else if (k == 'x') k = 0;
    });
    Put(box, "zzz");
    // The count starts over once the box is filled, so that only the typed keys are counted.
    changes = 0;
    // The middle z is selected. The typed a arrives as b and replaces it, which counts as one
    // Change, not as a removal plus an insertion.
    box->setSelection(1, 1);
    Type(box, "a");
    EXPECT_EQ(Text(box), "zbz");
    EXPECT_EQ(changes, 1);
    // The x is set to 0, so it neither enters the text nor raises Change. The c passes untouched
    // and lands after the b, which accounts for the second Change.
    Type(box, "xc");
    EXPECT_EQ(Text(box), "zbcz");
    EXPECT_EQ(changes, 2);
}

TEST_F(Events, KeyDownZeroSwallows)
{
    ControlEvents* ev = ControlEvents::For(box);
    std::vector<int> seen;
    QObject::connect(ev, &ControlEvents::KeyDown, [&](int& code, int shift) {
        // Code and shift are packed into one number: Delete is 46 * 10 + 0 = 460, the Shift key 16
        // * 10 + 1 = 161, and Shift+F4 115 * 10 + 1 = 1151.
        seen.push_back(code * 10 + shift);
        if (code == UiKeys::vbKeyDelete) code = 0;
    });
    Put(box, "ab");
    // With the caret before the a, an unswallowed Delete would leave "b".
    box->setCursorPosition(0);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(Text(box), "ab");
    QTest::keyClick(box, Qt::Key_F4, Qt::ShiftModifier);
    // The Shift key raises its own key-down first, as in the original.
    EXPECT_EQ(seen, (std::vector<int>{460, 161, 1151}));
}

TEST_F(Events, MultiLineBoxTakesTheChangedKeys)
{
    QPlainTextEdit memo(window.get());
    ControlEvents* ev = ControlEvents::For(&memo);
    QObject::connect(ev, &ControlEvents::KeyPress, [](int& k) {
        if (k == 'n') k = 13;  // a changed code 13 makes a new line
    });
    Type(&memo, "anb");
    EXPECT_EQ(memo.toPlainText().toStdString(), "a\nb");
}

TEST_F(Events, ChangeAndClickAlsoForCode)
{
    QCheckBox check(window.get());
    int changes = 0, comboClicks = 0, checkClicks = 0;
    QObject::connect(ControlEvents::For(box), &ControlEvents::Change, [&] { ++changes; });
    QObject::connect(ControlEvents::For(combo), &ControlEvents::Click, [&] { ++comboClicks; });
    QObject::connect(ControlEvents::For(&check), &ControlEvents::Click, [&] { ++checkClicks; });
    box->setText(QStringLiteral("x"));
    combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
    // Qt selects the first entry when items are added to an empty combo. The reset keeps the count
    // to the step from entry 0 to entry 1.
    comboClicks = 0;
    combo->setCurrentIndex(1);
    check.setChecked(true);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(comboClicks, 1);
    EXPECT_EQ(checkClicks, 1);
}

// A list box's Click: every change to an entry, by code or by the user, and
// the user's pick of the entry already shown; none for clearing, for losing
// the selection or for the entry Qt selects while the first items are added.
TEST_F(Events, ComboClickOnEveryChangeToAnEntryAndOnPickingTheShownOne)
{
    QComboBox list(window.get());  // not editable, as the ring lists are
    window->layout()->addWidget(&list);
    Show();
    int clicks = 0;
    QObject::connect(ControlEvents::For(&list), &ControlEvents::Click, [&] { ++clicks; });
    // Picks as a user does, through the open popup and Return. Setting the index by code could not
    // stand in for this, since choosing the entry already shown changes no index.
    const auto pick = [&](int index) {
        list.showPopup();
        QAbstractItemView* view = list.view();
        view->setCurrentIndex(view->model()->index(index, 0));
        QTest::keyClick(view, Qt::Key_Return);
    };
    // The steps build on each other: each starts from the entry and items the one before left, so
    // their order matters. The clicks are those of the step alone, the index is the one after it.
    // In the step with two Up keys, the first goes from entry 1 to 0 and clicks once, the second
    // finds no entry above and adds nothing.
    const struct {
        const char* what;
        std::function<void()> act;
        int clicks;
        int index;
    } steps[] = {
        {"adding to an empty list", [&] { list.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}); }, 0, 0},
        {"code clears the selection", [&] { list.setCurrentIndex(-1); }, 0, -1},
        {"code selects", [&] { list.setCurrentIndex(1); }, 1, 1},
        {"code selects the same entry", [&] { list.setCurrentIndex(1); }, 0, 1},
        {"user picks another entry", [&] { pick(2); }, 1, 2},
        {"user picks the entry shown", [&] { pick(2); }, 1, 2},
        {"user moves with the arrow key", [&] { QTest::keyClick(&list, Qt::Key_Up); }, 1, 1},
        {"arrow key at the first entry", [&] { QTest::keyClick(&list, Qt::Key_Up); QTest::keyClick(&list, Qt::Key_Up); }, 1, 0},
        {"adding while an entry is shown", [&] { list.addItem(QStringLiteral("d")); }, 0, 0},
        {"clearing the list", [&] { list.clear(); }, 0, -1},
        {"adding again", [&] { list.addItem(QStringLiteral("e")); }, 0, 0},
    };
    for (const auto& step : steps) {
        clicks = 0;
        step.act();
        EXPECT_EQ(clicks, step.clicks) << step.what;
        EXPECT_EQ(list.currentIndex(), step.index) << step.what;
    }
}

TEST_F(Events, ValidationGate)
{
    Show();
    bool refuse = true;
    int validations = 0, got = 0, lost = 0;
    ControlEvents* ev = ControlEvents::For(box);
    QObject::connect(ev, &ControlEvents::Validate, [&](bool& cancel) {
        ++validations;
        cancel = refuse;
    });
    QObject::connect(ev, &ControlEvents::GotFocus, [&] { ++got; });
    QObject::connect(ev, &ControlEvents::LostFocus, [&] { ++lost; });
    // The focus starts elsewhere, so that entering the box is a real move and raises GotFocus
    // exactly once.
    other->setFocus();
    box->setFocus();
    EXPECT_EQ(got, 1);
    lost = 0;

    // Refused: neither our own move, nor Tab, nor a click leaves the box.
    EXPECT_FALSE(UiEvents::MoveFocus(other));
    QTest::keyClick(box, Qt::Key_Tab);
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), box);
    // The program's move, the Tab and the click each asked once, which makes three.
    EXPECT_EQ(validations, 3);
    // This asks a fourth time and reports the refusal without moving the focus. The count of 4
    // further down therefore proves that the move to the non-validating target asked nothing.
    EXPECT_FALSE(UiEvents::ValidateControls(window.get()));
    EXPECT_EQ(lost, 0);

    // A target that causes no validation is reached without asking.
    UiEvents::SetCausesValidation(other, false);
    EXPECT_TRUE(UiEvents::MoveFocus(other));
    EXPECT_EQ(QApplication::focusWidget(), other);
    EXPECT_EQ(validations, 4);
    EXPECT_EQ(lost, 1);

    // Accepted: the focus moves.
    UiEvents::SetCausesValidation(other, true);
    refuse = false;
    box->setFocus();
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), other);
    // Going back into the box does not validate it; only the click that leaves it adds the fifth.
    EXPECT_EQ(validations, 5);
}

TEST_F(Events, HandlerFailureNeverReachesQt)
{
    ControlEvents* ev = ControlEvents::For(box);
    // An exception must not travel through Qt's event handling, so it has to end before it gets
    // there. The a still arrives: a key press handler that throws leaves the key as it was.
    QObject::connect(ev, &ControlEvents::KeyPress, [](int&) { throw std::runtime_error("handler"); });
    QObject::connect(ev, &ControlEvents::Change, [] { throw std::runtime_error("handler"); });
    Type(box, "a");
    EXPECT_EQ(Text(box), "a");
}

TEST_F(Events, FormKeyPreviewSeesKeysFirst)
{
    Show();
    UiEvents::FormKeyPreview preview(window.get());
    std::vector<int> order;
    QObject::connect(&preview, &UiEvents::FormKeyPreview::KeyDown, [&](int& code, int) {
        // 1 stands for the form and 2 for the box, so the list shows both who saw a key and in
        // which order.
        order.push_back(1);
        // A code set to 0 here ends the key before the box's handler runs, which is why the last 1
        // has no 2 after it.
        if (code == UiKeys::vbKeyF7) code = 0;
    });
    QObject::connect(ControlEvents::For(box), &ControlEvents::KeyDown, [&](int&, int) { order.push_back(2); });
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_F7, Qt::ControlModifier);
    // Return; the Ctrl key itself; F7, swallowed by the form.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2, 1}));
}

} // namespace
