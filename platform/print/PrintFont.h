#pragma once
// Fonts of the reports. The reports name the Windows fonts; one table maps
// them to the fonts installed here. A QFont made here has its pixel size in
// twips (20 per point), so measuring needs no device and drawing needs only
// a painter scaled to twips: the same numbers on screen, paper and PDF.
#include <QFont>
#include <QString>
#include <string>
#include <string_view>

struct PrintFont {
    std::string Name = "ＭＳ 明朝";
    double Size = 10.0;  // points
    bool Bold = false;
    bool Italic = false;

    bool operator==(const PrintFont&) const = default;
};

namespace PrintFontMap {

// The installed family for a family the reports ask for; others unchanged.
QString Family(std::string_view name);

QFont MakeFont(const PrintFont& font);

// Whole twips: the height of one line (ascent and descent), the ascent, and
// the advance of a one-line text.
double LineHeight(const QFont& font);
double Ascent(const QFont& font);
double Width(const QFont& font, const QString& line);

} // namespace PrintFontMap
