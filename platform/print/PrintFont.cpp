#include "PrintFont.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <utility>

#include "PdfFonts.h"

namespace PrintFontMap {

namespace {

constexpr std::array<std::pair<std::string_view, const char*>, 13> kMap{{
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

} // namespace

QString Family(std::string_view name)
{
    for (const auto& [from, to] : kMap)
        if (name == from) return QString::fromLatin1(to);
    return QString::fromStdString(std::string(name));
}

QStringList Installed()
{
    QStringList out;
    for (const auto& entry : kMap)
        if (!out.contains(QLatin1String(entry.second))) out << QString::fromLatin1(entry.second);
    return out;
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

// Kept for the program, shared by every thread; a table this large is
// cleared, so memory stays flat on any run of documents. A line's width and
// ink stand in one entry: a line met anew is mostly asked for both, and one
// look finds both.
struct PrintFontCache::Measures {
    static constexpr qsizetype kLimit = 200000;
    struct Both {
        std::optional<double> width;
        std::optional<QRectF> ink;
    };
    std::shared_mutex mutex;
    QHash<QString, Both> lines;

    Both Find(const QString& line)
    {
        const std::shared_lock lock(mutex);
        const auto it = lines.constFind(line);
        return it == lines.constEnd() ? Both{} : it.value();
    }
    template <class T>
    void Keep(std::optional<T> Both::*slot, const QString& line, const T& value)
    {
        const std::unique_lock lock(mutex);
        if (lines.size() >= kLimit) lines.clear();
        lines[line].*slot = value;
    }
};

namespace {

PrintFontCache::Measures& ProgramMeasures(const PrintFontCache::Key& key)
{
    static std::mutex mutex;
    static std::map<PrintFontCache::Key, std::unique_ptr<PrintFontCache::Measures>> fonts;  // never let go
    const std::lock_guard lock(mutex);
    std::unique_ptr<PrintFontCache::Measures>& m = fonts[key];
    if (!m) m = std::make_unique<PrintFontCache::Measures>();
    return *m;
}

uint64_t NextSerial()
{
    static std::atomic<uint64_t> last{0};
    return ++last;
}

} // namespace

PrintFontCache::Key PrintFontCache::KeyOf(const PrintFont& font)
{
    const bool finite = std::isfinite(font.Size);
    return {font.Name, finite, finite ? font.Size : 0.0, font.Bold, font.Italic};
}

PrintFontCache::Made::Made(const PrintFont& font)
    : font_(PrintFontMap::MakeFont(font)),
      lineHeight_(PrintFontMap::LineHeight(font_)),
      ascent_(PrintFontMap::Ascent(font_)),
      serial_(NextSerial()),
      program_(ProgramMeasures(KeyOf(font)))
{
}

PrintFontCache::Made::Measured* PrintFontCache::Made::Shared(const QString& line)
{
    // Few documents have more distinct texts; past them, by the characters.
    constexpr size_t kLimit = 100000;
    if (line.isDetached()) return nullptr;
    const auto it = shared_.find(line.constData());
    if (it != shared_.end()) return it->second.line.size() == line.size() ? &it->second : nullptr;
    if (shared_.size() >= kLimit) return nullptr;
    return &shared_.emplace(line.constData(), Measured{line, {}, {}, false}).first->second;
}

// A shared line keeps its numbers in its entry alone: a second table of
// the same numbers would only be filled again after every clearing. What
// the program knows of the line is asked once and taken whole; what it
// does not know is measured here and kept for it.
template <class T, class ProgramSlot, class Measure>
T PrintFontCache::Made::Kept(std::optional<T> Measured::*slot, ProgramSlot programSlot, QHash<QString, T>& mine,
                             const QString& line, Measure measure)
{
    Measured* shared = Shared(line);
    if (shared) {
        if (const std::optional<T>& kept = shared->*slot) return *kept;
    } else if (const auto it = mine.constFind(line); it != mine.constEnd()) {
        return it.value();
    }
    if (!shared || !shared->asked) {
        const Measures::Both known = program_.Find(line);
        if (shared) {
            shared->asked = true;
            if (!shared->width) shared->width = known.width;
            if (!shared->ink) shared->ink = known.ink;
        }
        if (const std::optional<T>& value = known.*programSlot) {
            if (!shared) mine.insert(line, *value);
            return *value;
        }
    }
    const T value = measure(line);
    program_.Keep(programSlot, line, value);
    if (shared) shared->*slot = value;
    else mine.insert(line, value);
    return value;
}

double PrintFontCache::Made::Width(const QString& line)
{
    return Kept(&Measured::width, &Measures::Both::width, widths_, line,
                [this](const QString& l) { return PrintFontMap::Width(font_, l); });
}

namespace {

// The union of the glyphs' own boxes as the line is shaped for drawing,
// about the start of its baseline. A font's ascent and descent would be
// looser than the glyphs of a line often are. While a PDF is being written
// the same layout is kept for it (pdfFontId, where not 0): the PDF then
// does not lay the text out again.
QRectF GlyphInk(const QFont& font, const QString& line, int pdfFontId)
{
    QTextLayout layout(line, font);
    layout.beginLayout();
    const QTextLine text = layout.createLine();
    layout.endLayout();
    if (pdfFontId != 0) PdfFontSet::KeepLaidOut(pdfFontId, font, line, text);
    if (!text.isValid()) return QFontMetricsF(font).boundingRect(line);
    QRectF ink;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < at.size(); ++i)
            ink |= raw.boundingRect(glyphs[i]).translated(at[i]);
    }
    return ink.translated(0, -text.ascent());
}

} // namespace

std::pair<double, QRectF> PrintFontCache::Made::WidthAndInk(const QString& line)
{
    if (const Measured* shared = Shared(line); shared && shared->width && shared->ink) return {*shared->width, *shared->ink};
    return {Width(line), Ink(line)};
}

QRectF PrintFontCache::Made::Ink(const QString& line)
{
    return Kept(&Measured::ink, &Measures::Both::ink, inks_, line, [this](const QString& l) { return InkOf(l); });
}

int PrintFontCache::Made::PdfFontId() const
{
    if (pdfFontId_ == 0) pdfFontId_ = PdfFontSet::FontId(font_);
    return pdfFontId_;
}

QRectF PrintFontCache::Made::InkOf(const QString& line) const
{
    QRectF ink = GlyphInk(font_, line, PdfFontSet::Writing() ? PdfFontId() : 0);
    // A face made bold by thickening or slanted by shearing (the IPA
    // fonts have neither) reaches further by a part of the em: an eighth
    // and a quarter are far more than any engine adds.
    const double em = font_.pixelSize() > 0 ? font_.pixelSize() : font_.pointSizeF() * 20.0;
    const double grow = font_.bold() ? em / 8.0 : 0.0;
    const double lean = font_.italic() ? em / 4.0 : 0.0;
    ink.adjust(-grow - lean, -grow, grow + lean, grow);
    return ink;
}

PrintFontCache::Made& PrintFontCache::Get(const PrintFont& font)
{
    if (last_ && font == lastFont_) return *last_;
    const Key key = KeyOf(font);
    auto it = fonts_.find(key);
    if (it == fonts_.end()) it = fonts_.try_emplace(key, font).first;
    lastFont_ = font;
    last_ = &it->second;
    return it->second;
}
