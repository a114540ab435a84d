// The key filter and the change handler of a validated box, typed into a
// real line edit.
#include <QClipboard>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <functional>

#include "Form.h"
#include "controls/cls_vemEditBox.h"

namespace {

class Keys : public Form {
protected:
    Keys()
    {
        vem.prpTextBox(box);
        Show();
        box->setFocus();
    }
    zQJEditBox& rules() { return vem.Rules(); }
    cls_vemEditBox vem;
};

struct TypingCase {
    const char* name;
    std::function<void(zQJEditBox&)> rules;
    const char* start;  // text before typing, caret at its end
    const char* keys;
    const char* expected;
    int beeps;
};

TEST_F(Keys, TypingTable)
{
    auto numeric = [](double min, double max) {
        return [=](zQJEditBox& r) {
            r.Numeric(true);
            r.Min(min);
            r.Max(max);
        };
    };
    auto signedNumeric = [](double min, double max) {
        return [=](zQJEditBox& r) {
            r.Numeric(true);
            r.MinusOK(true);
            r.Min(min);
            r.Max(max);
        };
    };
    auto decimals = [](double min, double max, int left, int right) {
        return [=](zQJEditBox& r) {
            r.Numeric(true);
            r.MinorityOK(true);
            r.MinusOK(true);
            r.Min(min);
            r.Max(max);
            r.LeftNum(left);
            r.RightNum(right);
        };
    };
    const TypingCase cases[] = {
        {"minus refused when Min is 0", signedNumeric(0, 100), "", "-", "", 1},
        {"minus at start with negative Min", signedNumeric(-50, 100), "", "-", "-", 0},
        {"second minus refused", signedNumeric(-50, 100), "", "--", "-", 1},
        {"minus after a digit refused", signedNumeric(-50, 100), "5", "-", "5", 1},
        {"minus without MinusOK", numeric(-50, 100), "", "-", "", 1},
        {"sixth digit beyond 100000", numeric(0, 100000), "", "100001", "10000", 1},
        {"leading zero then digit", numeric(0, 100000), "", "05", "05", 0},
        {"first zero under Min 10", decimals(10, 99, 0, 0), "", "0", "", 1},
        {"1.5 passes while typing under Min 10", decimals(10, 99, 0, 0), "", "1.5", "1.5", 0},
        {"1.6 within 1.5-9.9", decimals(1.5, 9.9, 0, 0), "", "1.6", "1.6", 0},
        {"1.4 below 1.5", decimals(1.5, 9.9, 0, 0), "", "1.4", "1.", 1},
        {"second point refused", decimals(0, 0, 0, 0), "", "1..", "1.", 1},
        {"point without MinorityOK", numeric(0, 100), "", "1.", "1", 1},
        {"letter in a numeric box", numeric(0, 100), "", "1a", "1", 1},
        {"LeftNum 3 limits digits", decimals(0, 0, 3, 0), "", "1234", "123", 1},
        {"LeftNum 3 counts the minus", decimals(0, 0, 3, 0), "", "-123", "-12", 1},
        {"RightNum 2 limits decimals", decimals(0, 0, 0, 2), "", "1.234", "1.23", 1},
        {"LeftNum without MinorityOK", [](zQJEditBox& r) { r.Numeric(true); r.LeftNum(3); }, "", "12345", "12345", 0},
        {"copy mark points with CopyFlag",
         [](zQJEditBox& r) {
             r.Numeric(true);
             r.CopyFlag(true);
         },
         "", "...", "...", 0},
        {"NonInputChr refuses with a beep", [](zQJEditBox& r) { r.NonInputChr("/"); }, "", "a/b", "ab", 1},
        {"InputChr refuses others", [](zQJEditBox& r) { r.InputChr("0123456789ABCDEF"); }, "", "1g", "1", 1},
        {"BeepFlag off refuses silently",
         [](zQJEditBox& r) {
             r.Numeric(true);
             r.BeepFlag(false);
         },
         "", "a", "", 0},
        {"MaxLength refuses without a beep", [](zQJEditBox& r) { r.MaxLength(3); }, "abc", "d", "abc", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        zQJEditBox fresh;
        fresh.CopyRulesTo(rules());
        c.rules(rules());
        Put(box, c.start);
        services.beeps = 0;
        Type(box, c.keys);
        EXPECT_EQ(Text(box), c.expected);
        EXPECT_EQ(services.beeps, c.beeps);
    }
}

TEST_F(Keys, FullWidthDigitIsNarrowed)
{
    rules().Numeric(true);
    rules().Max(100000);
    TypeChar(box, "１");
    TypeChar(box, "２");
    EXPECT_EQ(Text(box), "12");
    EXPECT_EQ(services.beeps, 0);
}

TEST_F(Keys, InputMethodCommitRunsThroughTheFilter)
{
    rules().Numeric(true);
    rules().Max(100000);
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("１２３"));
    QApplication::sendEvent(box, &commit);
    EXPECT_EQ(Text(box), "123");

    // A refused character of a commit is dropped, the rest goes in.
    QInputMethodEvent mixed;
    mixed.setCommitString(QString::fromUtf8("４あ"));
    QApplication::sendEvent(box, &mixed);
    EXPECT_EQ(Text(box), "1234");
    EXPECT_EQ(services.beeps, 1);
}

TEST_F(Keys, ByteLimitRefusesWithoutBeep)
{
    rules().MaxLengthANSI(6);
    Put(box, "あいう");
    Type(box, "a");
    EXPECT_EQ(Text(box), "あいう");
    EXPECT_EQ(services.beeps, 0);
}

TEST_F(Keys, ChangeTrimsAndFiltersPastes)
{
    const std::string thirty = "abcdefghijklmnopqrstuvwxyz0123";
    rules().MaxLength(20);
    QApplication::clipboard()->setText(QString::fromStdString(thirty));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(box), thirty.substr(0, 20));

    rules().MaxLength(0);
    rules().NonInputChr("/");
    box->clear();
    QApplication::clipboard()->setText(QStringLiteral("ab/cd"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(box), "abcd");

    // Bytes: "あいうえ" is 8 bytes, the limit 5 keeps two characters.
    rules().NonInputChr("");
    rules().MaxLengthANSI(5);
    box->clear();
    box->insert(QString::fromUtf8("あいうえ"));
    EXPECT_EQ(Text(box), "あい");
}

// Select all, copy and cut work in a numeric box as in any box.
TEST_F(Keys, ClipboardKeysReachNumericBox)
{
    rules().Numeric(true);
    rules().Max(100000);
    Put(box, "1500");
    box->setCursorPosition(2);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box->selectedText(), QStringLiteral("1500"));
    QApplication::clipboard()->clear();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1500"));
    EXPECT_EQ(Text(box), "1500");
    Put(box, "2400");
    box->selectAll();
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("2400"));
    EXPECT_EQ(Text(box), "");
    EXPECT_EQ(services.beeps, 0);
    // Letters pasted by other means than the key stay until the commit.
    box->insert(QStringLiteral("12abc"));
    EXPECT_EQ(Text(box), "12abc");
}

// Ctrl+V in a numeric box pastes what could have been typed there, as it
// would have been typed; anything else is refused whole, with a beep.
TEST_F(Keys, PasteIntoNumericBoxObeysItsRules)
{
    auto whole = [](zQJEditBox& r) {
        r.Numeric(true);
        r.Max(100000);
    };
    auto oneDecimal = [](zQJEditBox& r) {
        r.Numeric(true);
        r.MinorityOK(true);
        r.RightNum(1);
    };
    const struct {
        const char* name;
        std::function<void(zQJEditBox&)> rules;
        const char* start;
        int selStart, selLength;  // the selection before the paste
        const char* pasted;
        const char* expected;
        int beeps;
    } cases[] = {
        {"over the whole text", whole, "1500", 0, 4, "1800", "1800", 0},
        {"at the caret", whole, "15", 1, 0, "0", "105", 0},
        {"full-width digits narrowed", whole, "", 0, 0, "１２", "12", 0},
        {"line break and blanks around dropped", whole, "", 0, 0, " 1800\n", "1800", 0},
        {"a letter refuses the whole paste", whole, "15", 2, 0, "1a", "15", 1},
        {"beyond the maximum", whole, "", 0, 0, "100001", "", 1},
        {"a point where none is allowed", whole, "", 0, 0, "1.5", "", 1},
        {"one decimal allowed", oneDecimal, "", 0, 0, "12.5", "12.5", 0},
        {"a second decimal refused", oneDecimal, "", 0, 0, "12.55", "", 1},
        {"nothing on the clipboard", whole, "15", 2, 0, "", "15", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        zQJEditBox fresh;
        fresh.CopyRulesTo(rules());
        c.rules(rules());
        Put(box, c.start);
        box->setSelection(c.selStart, c.selLength);
        if (c.selLength == 0) box->setCursorPosition(c.selStart);
        QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        services.beeps = 0;
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Text(box), c.expected);
        EXPECT_EQ(services.beeps, c.beeps);
    }
}

TEST_F(Keys, SelectionRules)
{
    rules().Numeric(true);
    rules().MinorityOK(true);
    rules().MinusOK(true);
    // Selecting the first "." and typing "." replaces it.
    Put(box, "1.5");
    box->setSelection(1, 1);
    Type(box, ".");
    EXPECT_EQ(Text(box), "1.5");
    EXPECT_EQ(services.beeps, 0);
    // A "-" replacing a selection that holds the "-".
    Put(box, "-12");
    box->setSelection(0, 2);
    Type(box, "-");
    EXPECT_EQ(Text(box), "-2");
    EXPECT_EQ(services.beeps, 0);
}

TEST_F(Keys, ThousandsWhileTyping)
{
    rules().Numeric(true);
    rules().CommaFlag(true);
    Put(box, "1,234");
    box->setCursorPosition(4);  // before "4"
    Type(box, "9");
    EXPECT_EQ(Text(box), "12,394");
    EXPECT_EQ(box->cursorPosition(), 5);

    box->clear();
    Type(box, "0012");
    EXPECT_EQ(Text(box), "0,012");

    // Backspace steps over the separator, then deletes the digit before it.
    Put(box, "1,234");
    box->setCursorPosition(2);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(Text(box), "1,234");
    EXPECT_EQ(box->cursorPosition(), 1);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(Text(box), "234");
}

TEST_F(Keys, EnterAndEscape)
{
    QPlainTextEdit memo(window.get());
    memo.show();
    cls_vemEditBox memoBox;
    memoBox.prpTextBox(&memo);
    memo.setFocus();
    Type(&memo, "a");
    QTest::keyClick(&memo, Qt::Key_Return);
    Type(&memo, "b");
    EXPECT_EQ(memo.toPlainText().toStdString(), "a\nb");

    box->setFocus();
    Put(box, "x");
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(Text(box), "x");
    EXPECT_EQ(services.beeps, 0);
}

TEST_F(Keys, NoInstalledStateMeansNoSound)
{
    rules().Numeric(true);
    modMain::Install(nullptr);
    Type(box, "a");
    modMain::Install(&state);
    EXPECT_EQ(Text(box), "");
    EXPECT_EQ(services.beeps, 0);
}

TEST_F(Keys, ModifiedFollowsFocusAndChange)
{
    other->setFocus();
    box->setFocus();
    EXPECT_FALSE(rules().Modified());
    Type(box, "a");
    EXPECT_TRUE(rules().Modified());
}

} // namespace
