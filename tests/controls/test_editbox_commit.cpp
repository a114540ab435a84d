// The commit check, the leave formatting and the number texts behind them.
#include <functional>

#include "Form.h"
#include "controls/NumFormat.h"
#include "controls/zQJEditBox.h"

namespace {

TEST(FormatThousands, Table)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"12345.678", "12,345.678"}, {"123456", "123,456"}, {"-98765", "-98,765"}, {"0012", "0,012"},
        {".5", ".5"},                {"-", "-"},            {"", ""},              {"1,2394", "12,394"},
        {"999", "999"},              {"1000", "1,000"},     {"12a", "12a"},
    };
    for (const auto& c : cases) EXPECT_EQ(zQJEditBox::FormatThousands(c.in), c.out) << c.in;
}

TEST(NumFormat, FixedRoundsHalfAwayFromZeroOnTheDecimalText)
{
    const struct {
        double v;
        int decimals;
        const char* out;
    } cases[] = {
        {3, 2, "3.00"},         {2.675, 2, "2.68"},  {1.005, 2, "1.01"}, {-2.5, 0, "-3"},
        {0.006, 2, "0.01"},     {-0.001, 2, "0.00"}, {9.999, 2, "10.00"}, {1e15, 1, "1000000000000000.0"},
        {1e-5, 6, "0.000010"},  {123.4, 0, "123"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumFormat::Fixed(c.v, c.decimals), c.out) << c.v;
    EXPECT_EQ(NumFormat::Plain(1e15), "1000000000000000");
    EXPECT_EQ(NumFormat::Plain(-0.25), "-0.25");
    EXPECT_EQ(NumFormat::Plain(0.00001), "0.00001");
}

class Commit : public Form {
protected:
    Commit() { rules.SetControl(box); }
    zQJEditBox rules;
};

struct CommitCase {
    const char* name;
    std::function<void(zQJEditBox&)> setup;
    const char* entry;
    const char* expected;
    bool valid;
};

TEST_F(Commit, Table)
{
    auto fixed2 = [](zQJEditBox& r) {
        r.Numeric(true);
        r.FormatFlag(true);
        r.RightNum(2);
    };
    auto range = [](const char* def) {
        return [def](zQJEditBox& r) {
            r.Numeric(true);
            r.Min(0);
            r.Max(100000);
            r.DefValue(def);
        };
    };
    auto numeric = [](zQJEditBox& r) { r.Numeric(true); };
    auto text = [](zQJEditBox&) {};
    const std::string twenty(20, '0');
    const std::string threeTwenty = "3." + twenty;
    const CommitCase cases[] = {
        {"fixed decimals", fixed2, "3", "3.00", true},
        {"empty numeric becomes 0.00", fixed2, "", "0.00", true},
        {"empty accepted with NullStringOK",
         [&](zQJEditBox& r) {
             fixed2(r);
             r.NullStringOK(true);
         },
         "", "", true},
        {"out of range refused, text kept", range(""), "100001", "100001", false},
        {"out of range takes DefValue", range("0"), "100001", "0", true},
        {"normalised number kept on refusal", range(""), "00100001", "100001", false},
        {"pasted grouping without CommaFlag", numeric, "1,234", "1", true},
        {"leading number only", numeric, "12abc", "12", true},
        {"full-width digits", numeric, "１２", "12", true},
        {"empty numeric becomes 0", numeric, "", "0", true},
        {"empty outside the range",
         [](zQJEditBox& r) {
             r.Numeric(true);
             r.Min(1);
             r.Max(10);
         },
         "", "0", false},
        {"Min above Max tests nothing",
         [](zQJEditBox& r) {
             r.Numeric(true);
             r.Min(5);
             r.Max(1);
         },
         "100", "100", true},
        {"CommaFlag reads and regroups",
         [](zQJEditBox& r) {
             r.Numeric(true);
             r.CommaFlag(true);
         },
         "1,234.50", "1,234.5", true},
        {"FormatFlag wins over CommaFlag",
         [&](zQJEditBox& r) {
             fixed2(r);
             r.CommaFlag(true);
         },
         "1234.5", "1234.50", true},
        {"at most 20 decimals",
         [](zQJEditBox& r) {
             r.Numeric(true);
             r.FormatFlag(true);
             r.RightNum(25);
         },
         "3", threeTwenty.c_str(), true},
        {"copy mark kept",
         [](zQJEditBox& r) {
             r.Numeric(true);
             r.CopyFlag(true);
             r.FormatFlag(true);
             r.RightNum(2);
         },
         "..", "..", true},
        {"three points are an ordinary entry",
         [](zQJEditBox& r) {
             r.Numeric(true);
             r.CopyFlag(true);
         },
         "...", "0", true},
        {"CopyFlag cuts decimals without MinorityOK",
         [](zQJEditBox& r) {
             r.Numeric(true);
             r.CopyFlag(true);
         },
         "12.7", "12", true},
        {"CopyFlag keeps decimals with MinorityOK",
         [](zQJEditBox& r) {
             r.Numeric(true);
             r.CopyFlag(true);
             r.MinorityOK(true);
         },
         "12.7", "12.7", true},
        {"empty text refused without DefValue", text, "", "", false},
        {"empty text takes DefValue", [](zQJEditBox& r) { r.DefValue("abc"); }, "", "abc", true},
        {"text cut to bytes", [](zQJEditBox& r) { r.MaxLengthANSI(4); }, "あいう", "あい", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        zQJEditBox fresh;
        fresh.CopyRulesTo(rules);
        c.setup(rules);
        box->setMaxLength(32767);
        Put(box, c.entry);
        EXPECT_EQ(rules.IsValid(), c.valid);
        EXPECT_EQ(Text(box), c.expected);
    }
}

TEST_F(Commit, CancelIsNeverCleared)
{
    bool cancel = true;
    Put(box, "abc");
    rules.OnValidate(cancel);
    EXPECT_TRUE(cancel);
}

TEST_F(Commit, LeaveFormattingAlone)
{
    rules.Numeric(true);
    rules.CommaFlag(true);
    Put(box, "1234567");
    rules.OnLostFocus();
    EXPECT_EQ(Text(box), "1,234,567");
    rules.OnLostFocus();  // running it again changes nothing
    EXPECT_EQ(Text(box), "1,234,567");
    // A plain text box is never formatted.
    rules.Numeric(false);
    Put(box, "1234");
    rules.OnLostFocus();
    EXPECT_EQ(Text(box), "1234");
}

TEST(CommitDetached, NothingAttachedIsValid)
{
    zQJEditBox rules;
    rules.Numeric(true);
    rules.Min(1);
    rules.Max(2);
    EXPECT_TRUE(rules.IsValid());
    int key = 'a';
    rules.OnKeyPress(key);
    EXPECT_EQ(key, 'a');
}

TEST_F(Commit, CopiedRulesBehaveAlike)
{
    rules.Numeric(true);
    rules.Min(0);
    rules.Max(100000);
    rules.MaxLengthANSI(6);
    rules.FormatFlag(true);
    rules.RightNum(1);
    zQJEditBox target;
    target.SetControl(other);
    rules.CopyRulesTo(target);
    EXPECT_EQ(other->maxLength(), 6);
    other->setText(QStringLiteral("100001"));
    EXPECT_FALSE(target.IsValid());
    other->setText(QStringLiteral("7"));
    EXPECT_TRUE(target.IsValid());
    EXPECT_EQ(Text(other), "7.0");
}

TEST(RangeWhileTyping, Table)
{
    const struct {
        double min, max, value;
        bool fits;
    } cases[] = {
        {0, 2147483647.0, 2147483647.0, true}, {0, 2147483647.0, 2147483648.0, false},
        {0, 100000, 5, true},                  {0, 100000, 100001, false},
        {10, 99, 0, false},                    {10, 99, 1, true},
        {10, 99, 100, false},                  {1.5, 9.9, 1, true},
        {1.5, 9.9, 1.4, false},                {-50, 100, -51, false},
        {-50, 100, -5, true},                  {0, 100, -1, false},
        {5, 1, -1000, true},
    };
    for (const auto& c : cases) {
        zQJEditBox r;
        r.Numeric(true);
        r.Min(c.min);
        r.Max(c.max);
        EXPECT_EQ(r.CanStillFitRange(c.value), c.fits) << c.min << ".." << c.max << " " << c.value;
    }
}

} // namespace
