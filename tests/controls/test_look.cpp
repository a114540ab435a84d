// Renders a small form of validated boxes to a PNG file, for a look by eye
// (kept in WELKOR_KEEP_SAMPLES when that is set).
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>

#include "Form.h"
#include "controls/cls_vemEditBox.h"
#include "platform/ui/Twips.h"
#include "tests/support/Samples.h"

namespace {

// Four inputs on one form are each bound to a cls_vemEditBox with its own settings, filled by key
// events or inserted text, and grabbed into an image. The window has to be exposed and active
// before focus moves and keys take effect, and the last Tab has to leave the second box before the
// grab, so that the picture shows its formatted text. That text is the one value checked besides
// the saving; the rest is left to the eye.
TEST(Look, GrabSmallForm)
{
    QWidget form;
    form.setWindowTitle(QStringLiteral("入力"));
    auto* layout = new QFormLayout(&form);
    auto* span = new QLineEdit(&form);
    auto* depth = new QLineEdit(&form);
    auto* size = new QComboBox(&form);
    size->setEditable(true);
    size->addItems({QStringLiteral("400*200*8*13"), QStringLiteral("500*200*10*16")});
    auto* memo = new QPlainTextEdit(&form);
    // The casts give the braced list a single element type, which a range loop cannot deduce from
    // differing pointer classes.
    for (QWidget* w : {static_cast<QWidget*>(span), static_cast<QWidget*>(depth), static_cast<QWidget*>(size)})
        w->setFixedWidth(Twips::ToPixelsX(2400, w));
    memo->setFixedSize(Twips::ToPixelsX(2400, memo), Twips::ToPixelsY(900, memo));
    layout->addRow(QStringLiteral("スパン (mm)"), span);
    layout->addRow(QStringLiteral("荷重 (kN/m)"), depth);
    layout->addRow(QStringLiteral("部材サイズ"), size);
    layout->addRow(QStringLiteral("物件名"), memo);

    cls_vemEditBox vSpan, vDepth, vSize, vMemo;
    vSpan.prpTextBox(span);
    vSpan.prpNumeric(true);
    vSpan.prpCommaFlag(true);
    vDepth.prpTextBox(depth);
    vDepth.prpNumeric(true);
    vDepth.prpMinorityOK(true);
    vDepth.prpFormatFlag(true);
    vDepth.prpRightNum(2);
    vSize.prpComboBox(size);
    vMemo.prpTextBox(memo);
    vMemo.prpMaxLengthANSI(40);

    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    span->setFocus();
    for (char c : std::string("12345678")) QTest::keyClick(span, c);
    depth->setFocus();
    for (char c : std::string("3.5")) QTest::keyClick(depth, c);
    memo->setFocus();
    memo->insertPlainText(QString::fromUtf8("事務所ビル新築工事\n２階"));
    // The memo holds the focus by now, so the box is entered again for Tab to leave it: "3.5" with
    // two decimals becomes "3.50".
    depth->setFocus();
    QTest::keyClick(depth, Qt::Key_Tab);
    EXPECT_EQ(depth->text().toStdString(), "3.50");
    EXPECT_TRUE(Samples().Save(form.grab().toImage(), QStringLiteral("controls.png")));
}

} // namespace
