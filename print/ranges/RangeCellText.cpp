/*
 * Lines up range-table texts with leading blanks and checks a section's depth against its limit.
 * The fitting functions go by text length: a long text stays unpadded and a font size is returned,
 * a shorter one is padded and 0 returned.
 */
#include "RangeCellText.h"

#include "common/Text.h"
#include "data/SectionData.h"

namespace modPrint {

namespace {

constexpr const char* kNotApplicable = "適用不可";

// A negative count must be caught before the cast, which would turn it into a huge length.
std::string Blanks(int32_t n) { return n > 0 ? std::string(static_cast<size_t>(n), ' ') : std::string(); }

// Blanks in front of a wide cell's text by its length: 12 up to 2, 10 for
// 3 or 4, then one fewer every two characters, none from 23.
int32_t WideLead(int32_t len)
{
    if (len <= 2) return 12;
    if (len <= 4) return 10;
    // Integer division: length 5 gives 9 - 0 = 9, length 22 gives 9 - 8 = 1.
    const int32_t n = 9 - (len - 5) / 2;
    return n > 0 ? n : 0;
}

}  // namespace

std::string PadDecimalColumn(const std::string& text)
{
    const int32_t p = Text::InStr(text, ".");
    const int32_t n = p > 0 ? 6 - p : 5 - Text::Len(text);
    return Blanks(n) + text;
}

double FitRangeCell(std::string& text)
{
    text = Text::Replace(text, " ", "");
    const int32_t len = Text::Len(text);
    if (len > 10) return 5;
    if (text == kNotApplicable || text == "-") {
        text = std::string(" ") + kNotApplicable;
        return 0;
    }
    if (len <= 4) text = Blanks(3) + text;
    else if (len <= 6) text = Blanks(2) + text;
    return 0;
}

double FitRangeCellWide(std::string& text)
{
    // Spaces inside the text are kept and counted here, unlike in FitRangeCell.
    const int32_t len = Text::Len(text);
    if (len >= 30) return 5;
    if (len >= 25) return 8;
    if (text == kNotApplicable || text == "-") {
        text = Blanks(8) + kNotApplicable;
        return 0;
    }
    text = Blanks(WideLead(len)) + text;
    return 0;
}

bool IsBeamDepthOverLimit(int32_t kouzou, int32_t series, const SectionData& section)
{
    if (series != 3) return false;
    return kouzou == 1 ? section.D > 2400 : section.D > 1200;
}

}  // namespace modPrint
