// Texts laid out as Qt lays them out, each glyph given the code that reads
// back as its character; kept for the program, so a document laid out again
// (or a text met again in the next one) is not laid out twice.
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

#include "PdfFace.h"
#include "PdfFonts.h"
#include "PdfSyntax.h"

namespace {

// A cache this large is cleared: memory stays flat on any document.
constexpr qsizetype kCacheLimit = 50000;

// The fonts met so far by their descriptions, numbered from 1 in the order
// met. Descriptions rather than fonts: a font kept past the application
// would let go of its engines too late.
struct FontIds {
    std::shared_mutex mutex;
    QHash<QString, int> ids;
};

FontIds& Ids()
{
    static FontIds ids;
    return ids;
}

// The texts laid out so far, cut in shards by the text, each with its own
// lock: every thread asks for every text, and one lock would pass between
// the cores.
struct Texts {
    static constexpr size_t kShards = 16;
    struct alignas(64) Shard {
        std::shared_mutex mutex;
        QHash<std::pair<int, QString>, std::shared_ptr<const PdfShaped>> texts;
    };
    std::array<Shard, kShards> shards;
};

Texts& Laid()
{
    static Texts texts;
    return texts;
}

// Fonts of this thread made from a font's description: a QFont's engine
// belongs to the thread that first used it.
const QFont& ThreadFont(const QFont& font, int id)
{
    thread_local std::unordered_map<int, QFont> fonts;
    const auto it = fonts.find(id);
    if (it != fonts.end()) return it->second;
    QFont f(font.family());
    if (font.pixelSize() > 0) f.setPixelSize(font.pixelSize());
    else f.setPointSizeF(font.pointSizeF());
    f.setWeight(font.weight());
    f.setStyle(font.style());
    f.setHintingPreference(font.hintingPreference());
    f.setKerning(font.kerning());
    f.setStyleStrategy(font.styleStrategy());
    f.setStretch(font.stretch());
    return fonts.emplace(id, f).first->second;
}

// The face of a run of the font: asked of the face registry (which reads a
// table of the face to tell it) once a font, family and style on a thread.
const PdfFace* FaceOf(int fontId, const QRawFont& raw)
{
    thread_local std::map<std::tuple<int, QString, QString>, const PdfFace*> faces;
    auto key = std::make_tuple(fontId, raw.familyName(), raw.styleName());
    const auto it = faces.find(key);
    if (it != faces.end()) return it->second;
    const PdfFace* face = PdfFace::Of(raw).get();  // kept by the registry for the program
    faces.emplace(std::move(key), face);
    return face;
}

// Where the text's script changes, as Qt cuts a line into items: a common
// character (digits, blanks, signs) and a mark go with the script before it,
// leading ones with the first script that follows. Qt draws each item on
// its own, from its own start.
std::vector<std::pair<int, int>> ScriptItems(const QString& text)
{
    std::vector<std::pair<int, int>> items;
    const int n = static_cast<int>(text.size());
    int start = 0;
    QChar::Script script = QChar::Script_Common;
    for (int i = 0; i < n;) {
        char32_t cp = text[i].unicode();
        int width = 1;
        if (QChar::isHighSurrogate(cp) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(text[i], text[i + 1]);
            width = 2;
        }
        const QChar::Script next = QChar::script(cp);
        const QChar::Category kind = QChar::category(cp);
        const bool mark = kind == QChar::Mark_NonSpacing || kind == QChar::Mark_SpacingCombining ||
                          kind == QChar::Mark_Enclosing;
        if (next != script && next > QChar::Script_Common) {
            if (script <= QChar::Script_Common) {
                script = next;
            } else if (!mark) {
                items.emplace_back(start, i - start);
                start = i;
                script = next;
            }
        }
        i += width;
    }
    if (start < n) items.emplace_back(start, n - start);
    return items;
}

// The text the font's map gives a code: its own character for a further
// character of a shared glyph, else the first character mapped to the glyph.
QString MapText(const PdfFace& face, uint16_t code)
{
    const QChar alias = face.AliasChar(code);
    if (!alias.isNull()) return QString(alias);
    const QChar first = face.FirstChar(face.GlyphOf(code));
    return first.isNull() ? QString() : QString(first);
}

PdfRun RunOf(int fontId, const QGlyphRun& run, const QFont& local)
{
    const QRawFont raw = run.rawFont();
    const QList<quint32> ids = run.glyphIndexes();
    const QList<QPointF> at = run.positions();
    PdfRun r;
    r.face = FaceOf(fontId, raw);
    // A face asked for bold or italic that has neither is made so.
    r.emboldened = local.weight() >= QFont::Bold && r.face->weightClass < 600;
    r.slanted = local.style() != QFont::StyleNormal && !r.face->italic;
    r.boldShift = 0.5 * raw.lineThickness();
    r.size = raw.pixelSize();
    for (qsizetype i = 0; i < ids.size() && i < at.size(); ++i) {
        r.glyphs.push_back(uint16_t(ids[i]));
        r.x.push_back(at[i].x());
    }
    r.codes = r.glyphs;
    return r;
}

// Pairs the glyphs of one script item (its runs, one a face) with its
// characters, one a glyph in the order they stand, and gives each glyph the
// code that reads back as its character; false where they cannot be paired.
// A glyph the font does not map its character to keeps its id, and its
// character (in `wrote`) says what it stands for. `shownBy` tells the font
// resource of each glyph's code.
bool Pair(std::vector<PdfRun>& runs, const QString& text, std::vector<std::vector<QString>>& wrote,
          std::vector<std::vector<const PdfFace*>>& shownBy)
{
    const QList<uint> points = text.toUcs4();
    struct Placed {
        double x;
        size_t run, glyph;
    };
    std::vector<Placed> order;
    for (size_t r = 0; r < runs.size(); ++r)
        for (size_t g = 0; g < runs[r].glyphs.size(); ++g) order.push_back({runs[r].x[g], r, g});
    if (order.size() != size_t(points.size())) return false;
    std::stable_sort(order.begin(), order.end(), [](const Placed& a, const Placed& b) { return a.x < b.x; });
    wrote.assign(runs.size(), {});
    shownBy.assign(runs.size(), {});
    for (size_t r = 0; r < runs.size(); ++r) {
        wrote[r].resize(runs[r].glyphs.size());
        shownBy[r].assign(runs[r].glyphs.size(), runs[r].face);
    }
    for (size_t i = 0; i < order.size(); ++i) {
        PdfRun& run = runs[order[i].run];
        const size_t g = order[i].glyph;
        const char32_t ch = points[qsizetype(i)];
        const std::optional<PdfFace::Code> code = run.face->CodeFor(run.glyphs[g], ch);
        // Glyphs of several faces are paired by their places: only where
        // each is its character's own.
        if (!code && runs.size() > 1) return false;
        run.codes[g] = code ? code->code : run.glyphs[g];
        if (code) shownBy[order[i].run][g] = code->face;
        wrote[order[i].run][g] = QString::fromUcs4(&ch, 1);
    }
    return true;
}

// A run is shown in one font resource: glyphs whose codes lie in a second
// resource of the face are cut into runs of their own, each glyph keeping
// its place. Runs wholly in their face's first resource stay as they are.
void CutByResource(std::vector<PdfRun>& runs, std::vector<QRawFont>& raws, std::vector<std::vector<QString>>& wrote,
                   const std::vector<std::vector<const PdfFace*>>& shownBy)
{
    const auto whole = [&](size_t r) {
        return std::all_of(shownBy[r].begin(), shownBy[r].end(), [&](const PdfFace* f) { return f == runs[r].face; });
    };
    size_t first = 0;
    while (first < runs.size() && whole(first)) ++first;
    if (first == runs.size()) return;
    std::vector<PdfRun> cutRuns;
    std::vector<QRawFont> cutRaws;
    std::vector<std::vector<QString>> cutWrote;
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::vector<const PdfFace*>& faces = shownBy[r];
        if (r < first || whole(r)) {
            cutRuns.push_back(std::move(runs[r]));
            cutRaws.push_back(raws[r]);
            cutWrote.push_back(std::move(wrote[r]));
            continue;
        }
        for (size_t from = 0; from < faces.size();) {
            size_t to = from + 1;
            while (to < faces.size() && faces[to] == faces[from]) ++to;
            PdfRun piece = runs[r];
            piece.face = faces[from];
            piece.glyphs.assign(runs[r].glyphs.begin() + ptrdiff_t(from), runs[r].glyphs.begin() + ptrdiff_t(to));
            piece.codes.assign(runs[r].codes.begin() + ptrdiff_t(from), runs[r].codes.begin() + ptrdiff_t(to));
            piece.x.assign(runs[r].x.begin() + ptrdiff_t(from), runs[r].x.begin() + ptrdiff_t(to));
            cutRuns.push_back(std::move(piece));
            cutRaws.push_back(raws[r]);
            cutWrote.emplace_back(wrote[r].begin() + ptrdiff_t(from), wrote[r].begin() + ptrdiff_t(to));
            from = to;
        }
    }
    runs = std::move(cutRuns);
    raws = std::move(cutRaws);
    wrote = std::move(cutWrote);
}

// Which character of the text a glyph no character of the first plane maps
// to stands for, by the font's map.
QString FoundIn(const QString& text, uint16_t glyph, const QRawFont& raw)
{
    const QList<uint> points = text.toUcs4();
    for (uint cp : points) {
        const QString ch = QString::fromUcs4(reinterpret_cast<const char32_t*>(&cp), 1);
        const QList<quint32> ids = raw.glyphIndexesForString(ch);
        if (ids.size() == 1 && ids[0] == glyph) return ch;
    }
    return {};
}

// The run's codes with their texts; a glyph paired with a character it does
// not read back as carries its own.
void Name(PdfRun& run, const std::vector<QString>& wrote, const QString& item, const QRawFont& raw)
{
    std::vector<uint16_t> glyphs;
    for (size_t i = 0; i < run.codes.size(); ++i) {
        const uint16_t code = run.codes[i];
        const bool named = std::any_of(run.names.begin(), run.names.end(), [&](const auto& n) { return n.first == code; });
        QString text = MapText(*run.face, code);
        const bool mapped = !text.isEmpty();
        if (!mapped) text = i < wrote.size() ? wrote[i] : FoundIn(item, code, raw);
        if (!named) {
            run.names.emplace_back(code, text);
            glyphs.push_back(run.face->GlyphOf(code));
        }
        if (i < wrote.size() && (!mapped || text != wrote[i])) run.actual.emplace_back(i, wrote[i]);
    }
    // Their outlines are converted as they are first met, not at the end.
    run.face->Keep(raw, glyphs);
}

// A reader moves on by the width written for a glyph (a whole number of
// thousandths of the em) times the size; Qt's steps must be those very
// numbers for the glyphs to land alike.
bool Steady(const PdfRun& run)
{
    if (run.emboldened || run.slanted || run.size != std::floor(run.size)) return false;
    const PdfFace& f = *run.face;
    for (size_t i = 1; i < run.glyphs.size(); ++i) {
        const int scaled = f.Advance(run.glyphs[i - 1]) * 1000;
        if (scaled % f.upem != 0) return false;
        const double step = run.x[i] - run.x[i - 1];
        if (step != std::floor(step) || (scaled / f.upem * 0.001) * run.size != step) return false;
    }
    return true;
}

void LayItem(int fontId, const QList<QGlyphRun>& glyphRuns, const QFont& local, const QString& item, PdfShaped& shaped,
             bool& paired)
{
    std::vector<PdfRun> runs;
    std::vector<QRawFont> raws;
    for (const QGlyphRun& run : glyphRuns) {
        if (run.glyphIndexes().isEmpty()) continue;
        runs.push_back(RunOf(fontId, run, local));
        raws.push_back(run.rawFont());
    }
    std::vector<std::vector<QString>> wrote;
    std::vector<std::vector<const PdfFace*>> shownBy;
    if (!Pair(runs, item, wrote, shownBy)) {
        for (PdfRun& run : runs) run.codes = run.glyphs;
        wrote.assign(runs.size(), {});
        paired = false;
    } else {
        CutByResource(runs, raws, wrote, shownBy);
    }
    for (size_t r = 0; r < runs.size(); ++r) {
        Name(runs[r], wrote[r], item, raws[r]);
        runs[r].steady = Steady(runs[r]);
        for (const uint16_t code : runs[r].codes) PdfSyntax::Hex4(runs[r].hex, code);
        shaped.runs.push_back(std::move(runs[r]));
    }
}

QString ReadBack(const PdfShaped& shaped)
{
    QString back;
    for (const PdfRun& run : shaped.runs)
        for (const uint16_t c : run.codes)
            for (const auto& [code, text] : run.names)
                if (code == c) {
                    back += text;
                    break;
                }
    return back;
}

// The text from its one line laid out in local, a font of this thread.
std::shared_ptr<const PdfShaped> LaidOut(int fontId, const QFont& local, const QString& text, const QTextLine& line)
{
    auto shaped = std::make_shared<PdfShaped>();
    if (!line.isValid()) return shaped;
    bool paired = true;
    for (const auto& [from, length] : ScriptItems(text))
        LayItem(fontId, line.glyphRuns(from, length), local, text.mid(from, length), *shaped, paired);
    // Otherwise the text as a whole says what it is, where its glyphs read
    // back as another.
    if (!paired && ReadBack(*shaped) != text) {
        for (PdfRun& run : shaped->runs) run.actual.clear();
        shaped->actual = text;
    }
    return shaped;
}

std::shared_ptr<const PdfShaped> Lay(int fontId, const QFont& font, const QString& text)
{
    const QFont& local = ThreadFont(font, fontId);
    QTextLayout layout(text, local);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return LaidOut(fontId, local, text, line);
}

// The shard of the text's entry: picked by a few characters; the table
// hashes the whole text.
Texts::Shard& ShardOf(int fontId, const QString& text)
{
    const qsizetype n = text.size();
    const size_t pick = size_t(fontId) * 7 + size_t(n) * 31 +
                        (n == 0 ? 0u : size_t(text[0].unicode()) * 3 + size_t(text[n - 1].unicode()) + size_t(text[n / 2].unicode()));
    return Laid().shards[pick % Texts::kShards];
}

// Keeps the text's layout unless one is kept already; the one kept.
std::shared_ptr<const PdfShaped> KeepShaped(Texts::Shard& shard, const std::pair<int, QString>& key,
                                            std::shared_ptr<const PdfShaped> shaped)
{
    std::unique_lock lock(shard.mutex);
    if (const auto it = shard.texts.constFind(key); it != shard.texts.constEnd()) return it.value();
    if (shard.texts.size() >= kCacheLimit / qsizetype(Texts::kShards)) shard.texts.clear();
    shard.texts.insert(key, shaped);
    return shaped;
}

} // namespace

int PdfFontSet::FontId(const QFont& font)
{
    const QString key = font.key() + QLatin1Char('/') + QString::number(int(font.hintingPreference())) +
                        (font.kerning() ? QLatin1String("k") : QLatin1String("-"));
    FontIds& registry = Ids();
    {
        std::shared_lock lock(registry.mutex);
        const auto it = registry.ids.constFind(key);
        if (it != registry.ids.constEnd()) return it.value();
    }
    std::unique_lock lock(registry.mutex);
    const auto it = registry.ids.constFind(key);
    if (it != registry.ids.constEnd()) return it.value();
    const int id = static_cast<int>(registry.ids.size()) + 1;
    registry.ids.insert(key, id);
    return id;
}

std::shared_ptr<const PdfShaped> PdfFontSet::Shape(int fontId, const QFont& font, const QString& text)
{
    const std::pair<int, QString> key(fontId, text);
    Texts::Shard& shard = ShardOf(fontId, text);
    {
        std::shared_lock lock(shard.mutex);
        const auto it = shard.texts.constFind(key);
        if (it != shard.texts.constEnd()) return it.value();
    }
    return KeepShaped(shard, key, Lay(fontId, font, text));
}

void PdfFontSet::KeepLaidOut(int fontId, const QFont& font, const QString& text, const QTextLine& line)
{
    const std::pair<int, QString> key(fontId, text);
    Texts::Shard& shard = ShardOf(fontId, text);
    {
        std::shared_lock lock(shard.mutex);
        if (shard.texts.contains(key)) return;
    }
    KeepShaped(shard, key, LaidOut(fontId, font, text, line));
}
