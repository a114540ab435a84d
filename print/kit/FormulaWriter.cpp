/*
 * Sets a formula run by run: each call measures its text, places it if there is an engine, and
 * advances the pen along the baseline set by At. Pen and widest point stay in unscaled units, so a
 * measuring pass without an engine gives the same widths as a drawing pass.
 */
#include "FormulaWriter.h"

#include <algorithm>

#include "platform/print/VSPrinter.h"

namespace {

constexpr double kBody = 9.0;   // points
constexpr double kSmall = 6.5;  // subscripts and exponents

PrintFont Font(const char* name, double size, bool italic)
{
    PrintFont f;
    f.Name = name;
    f.Size = size;
    f.Italic = italic;
    return f;
}

}  // namespace

FormulaWriter::FormulaWriter(VSPrinter* vs, double originX, double originY, double scale, double lineScale)
    : vs_(vs), originX_(originX), originY_(originY), scale_(scale), lineScale_(lineScale)
{
}

FormulaWriter& FormulaWriter::At(double x, double baseline)
{
    x_ = x;
    baseline_ = baseline;
    return *this;
}

FormulaWriter& FormulaWriter::Word(std::string_view text)
{
    Put(Font("ＭＳ 明朝", kBody, false), text, 0);
    return *this;
}

FormulaWriter& FormulaWriter::Op(std::string_view text)
{
    Put(Font("Times New Roman", kBody + 0.5, false), text, 0);
    return *this;
}

FormulaWriter& FormulaWriter::Sym(std::string_view symbol, std::string_view sub, bool prime)
{
    // The prime comes before the subscript and stays upright. The negative rise drops the
    // subscript 45 twips below the baseline.
    Put(Font("Times New Roman", kBody + 1, true), symbol, 0);
    if (prime) Put(Font("Times New Roman", kBody + 1, false), "′", 0);
    if (!sub.empty()) Put(Font("Times New Roman", kSmall, true), sub, -45);
    Gap(15);
    return *this;
}

FormulaWriter& FormulaWriter::Sup(std::string_view text, bool italic)
{
    Put(Font("Times New Roman", kSmall, italic), text, 85);
    return *this;
}

FormulaWriter& FormulaWriter::Gap(double twips)
{
    // A gap counts towards the widest point, including the 15 twips after each symbol; a negative
    // one moves the pen back but leaves the maximum.
    x_ += twips;
    widest_ = std::max(widest_, x_);
    return *this;
}

// Measured in the engine's own metrics at scale 1, placed at the scale.
void FormulaWriter::Put(const PrintFont& font, std::string_view text, double rise)
{
    // Measured with the unscaled font, because x_ is multiplied by the scale when placed; a scaled
    // width would be scaled twice.
    const QFont unit = PrintFontMap::MakeFont(font);
    const double width = PrintFontMap::Width(unit, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    if (vs_ != nullptr) {
        PrintFont placed = font;
        placed.Size = font.Size * scale_;
        const double ascent = PrintFontMap::Ascent(PrintFontMap::MakeFont(placed));
        vs_->FontName(placed.Name);
        vs_->FontSize(placed.Size);
        vs_->FontItalic(placed.Italic);
        vs_->FontBold(false);
        vs_->CurrentX(originX_ + x_ * scale_);
        // The engine is given the top of the text, hence the ascent of the scaled font is taken
        // off. With origin 0, baseline 200, line scale 1, scale 0.5 and rise 85 the top is 200 -
        // 42.5 - ascent.
        vs_->CurrentY(originY_ + baseline_ * lineScale_ - rise * scale_ - ascent);
        vs_->Text(text);
    }
    x_ += width;
    widest_ = std::max(widest_, x_);
}
