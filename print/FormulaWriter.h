#pragma once
// Writes a formula as the engine's own texts, run by run on one baseline:
// Japanese words in ＭＳ 明朝, symbols in Times New Roman italic with their
// subscripts, operators upright, exponents raised. Sizes and positions are
// given at scale 1 (twips, points) and multiplied by the scale, so a
// picture drawn smaller stays in proportion. A writer without an engine
// only measures.

#include <string_view>

#include "platform/print/PrintFont.h"

class VSPrinter;

class FormulaWriter {
public:
    FormulaWriter(VSPrinter* vs, double originX, double originY, double scale);

    // The next runs start at (x, y) of the picture, y being the baseline.
    FormulaWriter& At(double x, double baseline);
    FormulaWriter& Word(std::string_view text);  // ＭＳ 明朝
    FormulaWriter& Op(std::string_view text);    // upright Times New Roman
    // An italic symbol, optionally primed, with its subscript.
    FormulaWriter& Sym(std::string_view symbol, std::string_view sub = {}, bool prime = false);
    FormulaWriter& Sup(std::string_view text, bool italic = false);
    FormulaWriter& Gap(double twips);

    // The rightmost point any line reached, in picture twips at scale 1.
    double Widest() const { return widest_; }

private:
    void Put(const PrintFont& font, std::string_view text, double rise);

    VSPrinter* vs_;
    double originX_, originY_, scale_;
    double x_ = 0, baseline_ = 0;
    double widest_ = 0;
};
