#include "PrintFont.h"

#include <QFontMetricsF>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace PrintFontMap {

QString Family(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, const char*>, 13> kMap{{
        {"ＭＳ 明朝", "IPAMincho"},
        {"MS Mincho", "IPAMincho"},
        {"ＭＳ Ｐ明朝", "IPAPMincho"},
        {"MS PMincho", "IPAPMincho"},
        {"ＭＳ ゴシック", "IPAGothic"},
        {"MS Gothic", "IPAGothic"},
        {"ＭＳ Ｐゴシック", "IPAPGothic"},
        {"MS PGothic", "IPAPGothic"},
        {"Times New Roman", "Liberation Serif"},
        {"Arial", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},
        {"Century", "Liberation Serif"},
        {"Tahoma", "Liberation Sans"},
    }};
    for (const auto& [from, to] : kMap)
        if (name == from) return QString::fromLatin1(to);
    return QString::fromStdString(std::string(name));
}

QFont MakeFont(const PrintFont& font)
{
    QFont f(Family(font.Name));
    const double twips = std::isfinite(font.Size) ? font.Size * 20.0 : 200.0;
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(std::min(twips, 20000.0)))));
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    // Hinting would fit glyphs to screen pixels and change widths by size.
    f.setHintingPreference(QFont::PreferNoHinting);
    // Columns are aligned with blanks; kerning would break that.
    f.setKerning(false);
    return f;
}

namespace {

// The IPA fonts stand in for the MS Japanese fonts, whose lines are one em
// high (ascent 220, descent 36 of 256 units). The reports place their rows
// by that height, so the substitutes measure as the originals did; their own
// line gap (1.1 em) would push a sheet's last rows off the page.
bool HasMsJapaneseMetrics(const QFont& font)
{
    return font.family().startsWith(QLatin1String("IPA"));
}

double EmTwips(const QFont& font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 20.0;
}

} // namespace

double LineHeight(const QFont& font)
{
    if (HasMsJapaneseMetrics(font)) return std::round(EmTwips(font));
    return std::round(QFontMetricsF(font).height());
}

double Ascent(const QFont& font)
{
    if (HasMsJapaneseMetrics(font)) return std::round(EmTwips(font) * 220.0 / 256.0);
    return std::round(QFontMetricsF(font).ascent());
}

double Width(const QFont& font, const QString& line)
{
    return std::round(QFontMetricsF(font).horizontalAdvance(line));
}

} // namespace PrintFontMap

PrintFontCache::Made::Made(const PrintFont& font)
    : font_(PrintFontMap::MakeFont(font)),
      lineHeight_(PrintFontMap::LineHeight(font_)),
      ascent_(PrintFontMap::Ascent(font_))
{
}

double PrintFontCache::Made::Width(const QString& line)
{
    const auto it = widths_.constFind(line);
    if (it != widths_.constEnd()) return it.value();
    const double w = PrintFontMap::Width(font_, line);
    widths_.insert(line, w);
    return w;
}

PrintFontCache::Made& PrintFontCache::Get(const PrintFont& font)
{
    const bool finite = std::isfinite(font.Size);
    const Key key{font.Name, finite, finite ? font.Size : 0.0, font.Bold, font.Italic};
    const auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    return fonts_.try_emplace(key, font).first->second;
}
