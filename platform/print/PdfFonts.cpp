#include "PdfFonts.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>
#include <algorithm>
#include <future>
#include <set>

#include "PdfFace.h"
#include "PdfGlyphs.h"
#include "PdfObject.h"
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

} // namespace

PdfFontSet::PdfFontSet(std::function<int()> newObject) : newObject_(std::move(newObject)) {}

PdfFontSet::~PdfFontSet() = default;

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

int PdfFontSet::FaceOf(const QRawFont& raw)
{
    std::shared_ptr<const PdfFace> face = PdfFace::Of(raw);
    std::lock_guard lock(facesMutex_);
    const auto it = faceIndex_.find(face.get());
    if (it != faceIndex_.end()) return it->second;
    const int index = static_cast<int>(faces_.size());
    faceIndex_.emplace(face.get(), index);
    faces_.push_back({std::move(face), 0, {}});
    return index;
}

int PdfFontSet::Object(int face)
{
    std::lock_guard lock(facesMutex_);
    Face& f = faces_[size_t(face)];
    if (f.object == 0) f.object = newObject_();
    return f.object;
}

// The run's new codes into the face's map, each with the text it reads back
// as; where the run is paired with its text (`wrote`, one character a
// glyph) a glyph read back as another character carries its own.
void PdfFontSet::Note(PdfRun& run, const std::vector<QString>& wrote, const QString& text, const QRawFont& raw)
{
    std::set<uint16_t> fresh;
    std::shared_ptr<const PdfFace> shared;
    {
        std::lock_guard lock(facesMutex_);
        for (uint16_t c : run.codes)
            if (!faces_[size_t(run.face)].used.count(c)) fresh.insert(c);
        shared = faces_[size_t(run.face)].face;
    }
    if (!fresh.empty()) {
        std::vector<uint16_t> glyphs;
        for (uint16_t c : fresh) glyphs.push_back(shared->GlyphOf(c));
        shared->Keep(raw, glyphs);
    }
    // Which character each new glyph the font maps no character of the
    // first plane to stands for, by the text.
    std::map<uint16_t, QString> found;
    for (uint16_t c : fresh) {
        if (c != shared->GlyphOf(c) || !shared->FirstChar(c).isNull()) continue;
        const QList<uint> points = text.toUcs4();
        for (uint cp : points) {
            const QString ch = QString::fromUcs4(reinterpret_cast<const char32_t*>(&cp), 1);
            const QList<quint32> ids = raw.glyphIndexesForString(ch);
            if (ids.size() == 1 && ids[0] == c) {
                found[c] = ch;
                break;
            }
        }
    }
    std::lock_guard lock(facesMutex_);
    Face& f = faces_[size_t(run.face)];
    for (uint16_t c : fresh) {
        const QChar alias = shared->AliasChar(c);
        const QChar first = shared->FirstChar(c);
        const auto it = found.find(c);
        f.used.emplace(c, !alias.isNull() ? QString(alias)
                          : !first.isNull() ? QString(first)
                          : it == found.end() ? QString() : it->second);
    }
    for (size_t i = 0; i < wrote.size() && i < run.codes.size(); ++i)
        if (f.used[run.codes[i]] != wrote[i]) run.actual.emplace_back(i, wrote[i]);
}

namespace {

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

} // namespace

QString PdfFontSet::ReadBack(const PdfShaped& shaped) const
{
    QString back;
    std::lock_guard lock(facesMutex_);
    for (const PdfRun& run : shaped.runs) {
        const Face& f = faces_[size_t(run.face)];
        for (const uint16_t c : run.codes) {
            const auto it = f.used.find(c);
            if (it != f.used.end()) back += it->second;
        }
    }
    return back;
}

PdfRun PdfFontSet::RunOf(const QGlyphRun& run, const QFont& local)
{
    const QRawFont raw = run.rawFont();
    const QList<quint32> ids = run.glyphIndexes();
    const QList<QPointF> at = run.positions();
    PdfRun r;
    r.face = FaceOf(raw);
    {
        std::lock_guard lock(facesMutex_);
        const Face& f = faces_[size_t(r.face)];
        // A face asked for bold or italic that has neither is made so.
        r.emboldened = local.weight() >= QFont::Bold && f.face->weightClass < 600;
        r.slanted = local.style() != QFont::StyleNormal && !f.face->italic;
    }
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
// character (in `wrote`) says what it stands for.
bool PdfFontSet::Pair(std::vector<PdfRun>& runs, const QString& text, std::vector<std::vector<QString>>& wrote) const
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
    for (size_t r = 0; r < runs.size(); ++r) wrote[r].resize(runs[r].glyphs.size());
    std::lock_guard lock(facesMutex_);
    for (size_t i = 0; i < order.size(); ++i) {
        PdfRun& run = runs[order[i].run];
        const size_t g = order[i].glyph;
        const char32_t ch = points[qsizetype(i)];
        const std::optional<uint16_t> code = faces_[size_t(run.face)].face->CodeFor(run.glyphs[g], ch);
        // Glyphs of several faces are paired by their places: only where
        // each is its character's own.
        if (!code && runs.size() > 1) return false;
        run.codes[g] = code.value_or(run.glyphs[g]);
        wrote[order[i].run][g] = QString::fromUcs4(&ch, 1);
    }
    return true;
}

void PdfFontSet::LayItem(const std::vector<QGlyphRun>& glyphRuns, const QFont& local, const QString& item,
                         PdfShaped& shaped, bool& paired)
{
    std::vector<PdfRun> runs;
    std::vector<QRawFont> raws;
    for (const QGlyphRun& run : glyphRuns) {
        if (run.glyphIndexes().isEmpty()) continue;
        runs.push_back(RunOf(run, local));
        raws.push_back(run.rawFont());
    }
    std::vector<std::vector<QString>> wrote;
    if (!Pair(runs, item, wrote)) {
        for (PdfRun& run : runs) run.codes = run.glyphs;
        wrote.assign(runs.size(), {});
        paired = false;
    }
    for (size_t r = 0; r < runs.size(); ++r) {
        Note(runs[r], wrote[r], item, raws[r]);
        runs[r].steady = Steady(runs[r]);
        shaped.runs.push_back(std::move(runs[r]));
    }
}

std::shared_ptr<const PdfShaped> PdfFontSet::Lay(int fontId, const QFont& font, const QString& text)
{
    const QFont& local = ThreadFont(font, fontId);
    QTextLayout layout(text, local);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    auto shaped = std::make_shared<PdfShaped>();
    if (!line.isValid()) return shaped;
    bool paired = true;
    for (const auto& [from, length] : ScriptItems(text)) {
        const QList<QGlyphRun> runs = line.glyphRuns(from, length);
        LayItem(std::vector<QGlyphRun>(runs.begin(), runs.end()), local, text.mid(from, length), *shaped, paired);
    }
    // Otherwise the text as a whole says what it is, where its glyphs read
    // back as another.
    if (!paired && ReadBack(*shaped) != text) {
        for (PdfRun& run : shaped->runs) run.actual.clear();
        shaped->actual = text;
    }
    return shaped;
}

// The cache is cut in shards by the text, each with its own lock: every
// thread asks for every text, and one lock would pass between the cores.
std::shared_ptr<const PdfShaped> PdfFontSet::Shape(int fontId, const QFont& font, const QString& text)
{
    const std::pair<int, QString> key(fontId, text);
    // The shard is picked by a few characters; the table hashes the whole text.
    const qsizetype n = text.size();
    const size_t pick = size_t(fontId) * 7 + size_t(n) * 31 +
                        (n == 0 ? 0u : size_t(text[0].unicode()) * 3 + size_t(text[n - 1].unicode()) + size_t(text[n / 2].unicode()));
    CacheShard& shard = cache_[pick % kShards];
    {
        std::shared_lock lock(shard.mutex);
        const auto it = shard.texts.constFind(key);
        if (it != shard.texts.constEnd()) return it.value();
    }
    std::shared_ptr<const PdfShaped> shaped = Lay(fontId, font, text);
    std::unique_lock lock(shard.mutex);
    if (shard.texts.size() >= kCacheLimit / qsizetype(kShards)) shard.texts.clear();
    shard.texts.insert(key, shaped);
    return shaped;
}

// A reader moves on by the width written for a glyph (a whole number of
// thousandths of the em) times the size; Qt's steps must be those very
// numbers for the glyphs to land alike.
bool PdfFontSet::Steady(const PdfRun& run) const
{
    if (run.emboldened || run.slanted || run.size != std::floor(run.size)) return false;
    std::lock_guard lock(facesMutex_);
    const PdfFace& f = *faces_[size_t(run.face)].face;
    for (size_t i = 1; i < run.glyphs.size(); ++i) {
        const int scaled = f.Advance(run.glyphs[i - 1]) * 1000;
        if (scaled % f.upem != 0) return false;
        const double step = run.x[i] - run.x[i - 1];
        if (step != std::floor(step) || (scaled / f.upem * 0.001) * run.size != step) return false;
    }
    return true;
}

namespace {

std::string ToUnicode(const std::map<uint16_t, QString>& used)
{
    std::string body =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    std::vector<std::pair<uint16_t, QString>> known;
    for (const auto& [g, text] : used)
        if (!text.isEmpty()) known.emplace_back(g, text);
    for (size_t i = 0; i < known.size(); i += 100) {
        const size_t n = std::min<size_t>(100, known.size() - i);
        PdfSyntax::Int(body, static_cast<int64_t>(n));
        body += " beginbfchar\n";
        for (size_t k = i; k < i + n; ++k) {
            body += '<';
            PdfSyntax::Hex4(body, known[k].first);
            body += "> <";
            for (QChar c : known[k].second) PdfSyntax::Hex4(body, c.unicode());
            body += ">\n";
        }
        body += "endbfchar\n";
    }
    body += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return body;
}

std::string SubsetTag(int index)
{
    std::string tag = "WKAAAA";
    for (int i = 5; i >= 2 && index > 0; --i, index /= 26) tag[static_cast<size_t>(i)] = char('A' + index % 26);
    return tag + "+";
}

// Each code's glyph's place in the compact program, which holds the glyphs
// in the order of their ids in the face: two bytes a code, up to the highest.
std::string GlyphMap(const PdfFace& face, const std::map<uint16_t, QString>& used,
                     const std::map<uint16_t, PdfGlyphs::Glyph>& records)
{
    std::unordered_map<uint16_t, int> place;
    int next = 0;
    for (const auto& entry : records) place.emplace(entry.first, next++);
    const uint16_t highest = used.empty() ? 0 : used.rbegin()->first;
    std::string map(size_t(highest + 1) * 2, '\0');
    for (const auto& entry : used) {
        const auto it = place.find(face.GlyphOf(entry.first));
        const int at = it == place.end() ? 0 : it->second;
        map[size_t(entry.first) * 2] = char((at >> 8) & 0xff);
        map[size_t(entry.first) * 2 + 1] = char(at & 0xff);
    }
    return map;
}

Pdf::Array Widths(const PdfFace& face, const std::map<uint16_t, QString>& used)
{
    Pdf::Array widths;
    for (const auto& entry : used) {
        widths.Add(int(entry.first));
        widths.Add(Pdf::Array().Add(
            Pdf::Real{static_cast<double>(face.Advance(face.GlyphOf(entry.first))) * 1000.0 / face.upem}));
    }
    return widths;
}

} // namespace

// The face's streams, which take the time: made on any thread.
PdfFontSet::Parts PdfFontSet::Prepare(const Face& f)
{
    const PdfFace& face = *f.face;
    std::set<uint16_t> glyphs{0};
    for (const auto& entry : f.used) glyphs.insert(face.GlyphOf(entry.first));
    const std::map<uint16_t, PdfGlyphs::Glyph> kept = face.Glyphs(glyphs);
    const std::string program = PdfGlyphs::Compact(kept, face.Metrics());
    Parts parts;
    if (!program.empty()) {
        parts.program =
            Pdf::Deflated(Pdf::Dict().Set("Length1", static_cast<int64_t>(program.size())), program).Written();
        parts.map = Pdf::Deflated({}, GlyphMap(face, f.used, kept)).Written();
    }
    parts.unicode = Pdf::Deflated({}, ToUnicode(f.used)).Written();
    return parts;
}

// The objects in the same order and numbers whichever face was ready first.
void PdfFontSet::WriteFace(const Face& f, int index, const Parts& parts, const Sink& sink)
{
    const PdfFace& face = *f.face;
    const std::string name = SubsetTag(index) + f.face->psName.toStdString();
    const auto em = [&](int v) { return static_cast<int64_t>(v) * 1000 / face.upem; };

    Pdf::Array box;
    for (int v : face.box) box.Add(em(v));
    Pdf::Dict descriptor;
    descriptor.Set("Type", Pdf::Name{"FontDescriptor"})
        .Set("FontName", Pdf::Name{name})
        .Set("Flags", 4)
        .Set("FontBBox", box)
        .Set("ItalicAngle", 0)
        .Set("Ascent", em(face.ascent))
        .Set("Descent", em(face.descent))
        .Set("CapHeight", em(face.ascent))
        .Set("StemV", 80);
    Pdf::Dict cid;
    cid.Set("Type", Pdf::Name{"Font"})
        .Set("Subtype", Pdf::Name{"CIDFontType2"})
        .Set("BaseFont", Pdf::Name{name})
        .Set("CIDSystemInfo",
             Pdf::Dict().Set("Registry", Pdf::Bytes{"Adobe"}).Set("Ordering", Pdf::Bytes{"Identity"}).Set("Supplement", 0));
    // A face whose outlines cannot be read is named, not embedded: the file
    // stays whole and a reader draws the text in a font of its own.
    if (!parts.program.empty()) {
        const int file = newObject_();
        sink(file, parts.program);
        descriptor.Set("FontFile2", Pdf::Ref{file});
        const int map = newObject_();
        sink(map, parts.map);
        cid.Set("CIDToGIDMap", Pdf::Ref{map});
    }
    const int descriptorObject = newObject_();
    sink(descriptorObject, descriptor.Written());
    cid.Set("FontDescriptor", Pdf::Ref{descriptorObject}).Set("W", Widths(face, f.used));
    const int cidObject = newObject_();
    sink(cidObject, cid.Written());
    const int unicode = newObject_();
    sink(unicode, parts.unicode);
    sink(f.object, Pdf::Dict()
                       .Set("Type", Pdf::Name{"Font"})
                       .Set("Subtype", Pdf::Name{"Type0"})
                       .Set("BaseFont", Pdf::Name{name})
                       .Set("Encoding", Pdf::Name{"Identity-H"})
                       .Set("DescendantFonts", Pdf::Array().Add(Pdf::Ref{cidObject}))
                       .Set("ToUnicode", Pdf::Ref{unicode})
                       .Written());
}

// Each face's streams on a thread of its own; then their objects in the
// order of their numbers. A face no written page named is left out.
bool PdfFontSet::WriteAll(const Sink& sink, const Runner& run)
{
    std::lock_guard lock(facesMutex_);
    std::vector<const Face*> named;
    for (const Face& f : faces_)
        if (f.object != 0) named.push_back(&f);
    std::sort(named.begin(), named.end(), [](const Face* a, const Face* b) { return a->object < b->object; });
    std::vector<std::future<Parts>> parts;
    parts.reserve(named.size());
    for (const Face* f : named) {
        auto task = std::make_shared<std::packaged_task<Parts()>>([f] { return Prepare(*f); });
        parts.push_back(task->get_future());
        if (run) run([task] { (*task)(); });
        else (*task)();
    }
    bool whole = true;
    for (size_t i = 0; i < named.size(); ++i) {
        try {
            WriteFace(*named[i], static_cast<int>(i), parts[i].get(), sink);
        } catch (...) {
            whole = false;  // the others still wait: their tasks read the faces
        }
    }
    return whole;
}
