#include <gtest/gtest.h>

#include "data/DataFileIO.h"
#include "data/clsWELKORData.h"

namespace {

TEST(Unquote, WholeLineRule)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"\"abc\"", "abc"},
        {"\"\"", ""},
        {"\"", ""},                      // begins and ends with the same quote
        {"\"a\"\"b\"", "a\"b"},          // a doubled quote is one
        {"\"a\"b\"", "a\"b"},            // a single quote inside stays
        {"\"a,b\"", "a,b"},
        {"abc", "abc"},
        {"\"abc", "\"abc"},
        {"", ""},
        {"\"1F\"\"\"\"\"", "1F\"\""},
    };
    for (const auto& c : cases) EXPECT_EQ(clsWELKORData::Unquote(c.in), c.out) << c.in;
}

TEST(DataFileReader, NumbersInEveryForm)
{
    const struct {
        const char* line;
        double value;
    } cases[] = {
        {".5", 0.5}, {"-.5", -0.5}, {"1E+16", 1e16}, {"1.5E-05", 1.5e-5}, {"  42  ", 42}, {"", 0},
        {"#TRUE#", -1}, {"#FALSE#", 0}, {"\"12.5\"", 12.5},
    };
    for (const auto& c : cases) {
        const std::string text = std::string(c.line) + "\r\n";
        DataFileReader in(text);
        double v = 99;
        in.Input(v);
        EXPECT_EQ(v, c.value) << c.line;
        EXPECT_TRUE(in.Eof());
    }
}

TEST(DataFileReader, UnreadableValueKeepsTheField)
{
    // Text, out-of-range whole numbers and a Byte above 255 leave the old value.
    DataFileReader in("abc\r\n300\r\n3000000000\r\n1.5\n70000\n");
    double d = 7;
    uint8_t b = 7;
    int32_t l = 7;
    int16_t i = 7;
    in.Input(d);
    in.Input(b);
    in.Input(l);
    in.Input(b);  // 1.5 rounds half to even
    in.Input(i);
    EXPECT_EQ(d, 7);
    EXPECT_EQ(l, 7);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(i, 7);
    EXPECT_TRUE(in.Eof());
}

TEST(DataFileReader, FieldsLinesAndTheEnd)
{
    DataFileReader in("1,\"a,b\"\n\"x\"\r\nrest of line\n\"$$-+-$$\"\n");
    EXPECT_EQ(in.InputField(), "1");
    EXPECT_EQ(in.InputField(), "a,b");
    EXPECT_EQ(in.LineInput(), "\"x\"");
    in.SkipToTrailer();
    EXPECT_TRUE(in.Eof());
    EXPECT_THROW(in.LineInput(), DataFileEnd);
    EXPECT_THROW(in.InputField(), DataFileEnd);

    DataFileReader noTrailer("1\n2\n3\n");
    EXPECT_THROW(noTrailer.SkipToTrailer(), DataFileEnd);
}

TEST(DataFileWriter, ValuesAndTextsComeBack)
{
    DataFileWriter out;
    out.Long(-12);
    out.Dbl(0.1 + 0.2);
    out.Bool(true);
    out.Bool(false);
    out.Text("a\"b,\"\"c");
    out.Text("");
    out.Text("一\r\n二");
    EXPECT_EQ(out.Bytes().substr(0, 20), "-12\r\n0.3\r\n#TRUE#\r\n#F");

    DataFileReader in(out.Bytes());
    int32_t l = 0;
    double d = 0;
    bool t = false, f = true;
    std::string s1, s2, s3;
    in.Input(l);
    in.Input(d);
    in.Input(t);
    in.Input(f);
    in.InputText(s1);
    in.InputText(s2);
    in.InputText(s3);
    EXPECT_EQ(l, -12);
    EXPECT_EQ(d, 0.3);
    EXPECT_TRUE(t);
    EXPECT_FALSE(f);
    EXPECT_EQ(s1, "a\"b,\"\"c");
    EXPECT_EQ(s2, "");
    EXPECT_EQ(s3, "一  二");  // a line break would split the record
    EXPECT_TRUE(in.Eof());
}

} // namespace
