#pragma once
// Writes a formula as the engine's own texts, run by run on one baseline:
// Japanese words in ＭＳ 明朝, symbols in Times New Roman italic with their
// subscripts, operators upright, exponents raised. Sizes and positions are
// given at scale 1 (twips, points): sizes and distances along a line are
// multiplied by the scale, baselines by their own scale, so a picture
// narrower than its nominal shape keeps its lines spread over its height.
// A writer without an engine only measures.

#include <string_view>

#include "platform/print/PrintFont.h"

class VSPrinter;

class FormulaWriter {
public:
    FormulaWriter(VSPrinter* vs, double originX, double originY, double scale, double lineScale);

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
    double originX_, originY_, scale_, lineScale_;
    double x_ = 0, baseline_ = 0;
    double widest_ = 0;
};
