#include "PdfFonts.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <array>
#include <cmath>
#include <set>
#include <unordered_map>

#include "PdfGlyphs.h"
#include "PdfSyntax.h"

namespace {

constexpr std::array<const char*, 14> kTables{"head", "hhea", "maxp", "loca", "glyf", "hmtx", "cmap",
                                              "name", "OS/2", "post", "cvt ", "fpgm", "prep", "gasp"};
// A cache this large is cleared: memory stays flat on any document.
constexpr qsizetype kCacheLimit = 50000;

uint32_t Tag(const char* t)
{
    return (uint32_t(uint8_t(t[0])) << 24) | (uint32_t(uint8_t(t[1])) << 16) | (uint32_t(uint8_t(t[2])) << 8) |
           uint32_t(uint8_t(t[3]));
}

int U16(const QByteArray& t, qsizetype at)
{
    if (at + 2 > t.size()) return 0;
    return (uint8_t(t[at]) << 8) | uint8_t(t[at + 1]);
}

int S16(const QByteArray& t, qsizetype at)
{
    const int v = U16(t, at);
    return v >= 0x8000 ? v - 0x10000 : v;
}

// The PostScript name from the name table, else the family without blanks.
QByteArray PostScriptName(const QByteArray& name, const QString& family)
{
    const int count = U16(name, 2);
    const int strings = U16(name, 4);
    for (int i = 0; i < count; ++i) {
        const qsizetype rec = 6 + qsizetype(i) * 12;
        if (U16(name, rec + 6) != 6) continue;
        const int platform = U16(name, rec);
        const int length = U16(name, rec + 8);
        const int offset = U16(name, rec + 10);
        const QByteArray raw = name.mid(strings + offset, length);
        QByteArray out;
        if (platform == 3 || platform == 0) {
            for (qsizetype k = 1; k < raw.size(); k += 2) out += raw[k];
        } else {
            out = raw;
        }
        if (!out.isEmpty()) return out;
    }
    QByteArray out = family.toLatin1();
    out.replace(' ', "");
    return out;
}

// Fonts of this thread made from a font's description: a QFont's engine
// belongs to the thread that first used it.
const QFont& ThreadFont(const QFont& font, const QString& key)
{
    thread_local std::map<QString, QFont> fonts;
    const auto it = fonts.find(key);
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
    return fonts.emplace(key, f).first->second;
}

QString KeyOf(const QFont& font)
{
    return font.key() + QLatin1Char('/') + QString::number(int(font.hintingPreference())) +
           (font.kerning() ? QLatin1String("k") : QLatin1String("-"));
}

} // namespace

struct PdfFontSet::Face {
    QByteArray psName;
    int object = 0;
    int upem = 1000;
    int metrics = 0;  // long horizontal metrics
    int weightClass = 400;
    bool italicFace = false;
    std::array<int, 4> box{};
    int ascent = 0;
    int descent = 0;
    std::map<uint32_t, QByteArray> tables;
    std::map<uint16_t, QString> used;
    std::unordered_map<uint16_t, QChar> firstChar;

    int Advance(uint16_t glyph) const
    {
        const QByteArray& hmtx = tables.at(Tag("hmtx"));
        const int i = metrics > 0 ? std::min<int>(glyph, metrics - 1) : 0;
        return U16(hmtx, qsizetype(i) * 4);
    }
};

PdfFontSet::PdfFontSet(std::function<int()> newObject) : newObject_(std::move(newObject)) {}

PdfFontSet::~PdfFontSet() = default;

int PdfFontSet::FaceOf(const QRawFont& raw)
{
    const QString key = raw.familyName() + QLatin1Char('|') + raw.styleName();
    std::lock_guard lock(facesMutex_);
    const auto it = faceIndex_.find(key);
    if (it != faceIndex_.end()) return it->second;
    auto face = std::make_unique<Face>();
    for (const char* t : kTables) {
        const QByteArray data = raw.fontTable(t);
        if (!data.isEmpty()) face->tables[Tag(t)] = data;
    }
    if (!face->tables.count(Tag("hmtx"))) face->tables[Tag("hmtx")] = QByteArray();
    const QByteArray& head = face->tables[Tag("head")];
    face->upem = std::max(16, U16(head, 18));
    face->box = {S16(head, 36), S16(head, 38), S16(head, 40), S16(head, 42)};
    const QByteArray& hhea = face->tables[Tag("hhea")];
    face->ascent = S16(hhea, 4);
    face->descent = S16(hhea, 6);
    face->metrics = U16(hhea, 34);
    const auto os2 = face->tables.find(Tag("OS/2"));
    if (os2 != face->tables.end()) {
        face->weightClass = U16(os2->second, 4);
        face->italicFace = (U16(os2->second, 62) & 1) != 0;
    }
    face->psName = PostScriptName(face->tables[Tag("name")], raw.familyName());
    // Each glyph stands for the first character the font maps to it, as Qt
    // reads it back: a glyph serving two characters is named the same way
    // in every document, whichever of them a text wrote.
    QString all;
    all.reserve(0x10000 - 0x800);
    for (char16_t c = 1; c != 0; ++c)
        if (c < 0xD800 || c > 0xDFFF) all += QChar(c);
    std::vector<quint32> ids(static_cast<size_t>(all.size()));
    int found = static_cast<int>(ids.size());
    if (raw.glyphIndexesForChars(all.constData(), static_cast<int>(all.size()), ids.data(), &found))
        for (int i = 0; i < found && i < static_cast<int>(ids.size()); ++i)
            if (ids[size_t(i)] != 0 && ids[size_t(i)] < 0x10000) face->firstChar.emplace(uint16_t(ids[size_t(i)]), all[i]);
    face->object = newObject_();
    faces_.push_back(std::move(face));
    const int index = static_cast<int>(faces_.size()) - 1;
    faceIndex_[key] = index;
    return index;
}

void PdfFontSet::Note(int face, const std::vector<uint16_t>& glyphs, const QString& text, const QRawFont& raw)
{
    std::set<uint16_t> fresh;
    {
        std::lock_guard lock(facesMutex_);
        for (uint16_t g : glyphs)
            if (!faces_[face]->used.count(g)) fresh.insert(g);
    }
    if (fresh.empty()) return;
    // Which character each new glyph stands for, by the font's own map.
    std::map<uint16_t, QString> found;
    const QList<uint> points = text.toUcs4();
    for (uint cp : points) {
        const QString ch = QString::fromUcs4(reinterpret_cast<const char32_t*>(&cp), 1);
        const QList<quint32> ids = raw.glyphIndexesForString(ch);
        if (ids.size() == 1 && fresh.count(uint16_t(ids[0])) && !found.count(uint16_t(ids[0])))
            found[uint16_t(ids[0])] = ch;
    }
    std::lock_guard lock(facesMutex_);
    Face& f = *faces_[face];
    for (uint16_t g : fresh) {
        const auto first = f.firstChar.find(g);
        if (first != f.firstChar.end()) {
            f.used.emplace(g, QString(first->second));
            continue;
        }
        const auto it = found.find(g);
        f.used.emplace(g, it == found.end() ? QString() : it->second);
    }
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

std::shared_ptr<const PdfShaped> PdfFontSet::Lay(const QFont& font, const QString& text)
{
    const QFont& local = ThreadFont(font, KeyOf(font));
    QTextLayout layout(text, local);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    auto shaped = std::make_shared<PdfShaped>();
    if (!line.isValid()) return shaped;
    QList<QGlyphRun> runs;
    for (const auto& [from, length] : ScriptItems(text)) runs += line.glyphRuns(from, length);
    for (const QGlyphRun& run : runs) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> ids = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        if (ids.isEmpty()) continue;
        PdfRun r;
        r.face = FaceOf(raw);
        {
            std::lock_guard lock(facesMutex_);
            const Face& f = *faces_[r.face];
            r.object = f.object;
            // A face asked for bold or italic that has neither is made so.
            r.emboldened = local.weight() >= QFont::Bold && f.weightClass < 600;
            r.slanted = local.style() != QFont::StyleNormal && !f.italicFace;
        }
        r.boldShift = 0.5 * raw.lineThickness();
        r.size = raw.pixelSize();
        for (qsizetype i = 0; i < ids.size() && i < at.size(); ++i) {
            r.glyphs.push_back(uint16_t(ids[i]));
            r.x.push_back(at[i].x());
        }
        Note(r.face, r.glyphs, text, raw);
        r.steady = Steady(r);
        shaped->runs.push_back(std::move(r));
    }
    return shaped;
}

std::shared_ptr<const PdfShaped> PdfFontSet::Shape(const QFont& font, const QString& text)
{
    const QString key = KeyOf(font) + QChar(0x1f) + text;
    {
        std::shared_lock lock(cacheMutex_);
        const auto it = cache_.constFind(key);
        if (it != cache_.constEnd()) return it.value();
    }
    std::shared_ptr<const PdfShaped> shaped = Lay(font, text);
    std::unique_lock lock(cacheMutex_);
    if (cache_.size() >= kCacheLimit) cache_.clear();
    cache_.insert(key, shaped);
    return shaped;
}

// A reader moves on by the width written for a glyph (a whole number of
// thousandths of the em) times the size; Qt's steps must be those very
// numbers for the glyphs to land alike.
bool PdfFontSet::Steady(const PdfRun& run) const
{
    if (run.emboldened || run.slanted || run.size != std::floor(run.size)) return false;
    std::lock_guard lock(facesMutex_);
    const Face& f = *faces_[run.face];
    for (size_t i = 1; i < run.glyphs.size(); ++i) {
        const int scaled = f.Advance(run.glyphs[i - 1]) * 1000;
        if (scaled % f.upem != 0) return false;
        const double step = run.x[i] - run.x[i - 1];
        if (step != std::floor(step) || (scaled / f.upem * 0.001) * run.size != step) return false;
    }
    return true;
}

namespace {

std::string Stream(const std::string& dict, const std::string& data)
{
    std::string out = "<<" + dict + "/Length ";
    PdfSyntax::Int(out, static_cast<int64_t>(data.size()));
    out += ">>\nstream\n";
    out += data;
    out += "\nendstream";
    return out;
}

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

// Six capitals naming the subset, different for each face.
std::string SubsetTag(int index)
{
    std::string tag = "WKAAAA";
    for (int i = 5; i >= 2 && index > 0; --i, index /= 26) tag[static_cast<size_t>(i)] = char('A' + index % 26);
    return tag + "+";
}

} // namespace

bool PdfFontSet::WriteAll(const Sink& sink)
{
    std::lock_guard lock(facesMutex_);
    bool ok = true;
    for (size_t i = 0; i < faces_.size(); ++i) {
        const Face& f = *faces_[i];
        std::set<uint16_t> glyphs;
        for (const auto& entry : f.used) glyphs.insert(entry.first);
        const std::string program = PdfGlyphs::TrueType(f.tables, glyphs);
        if (program.empty()) ok = false;
        const std::string name = SubsetTag(static_cast<int>(i)) + f.psName.toStdString();
        const auto em = [&](int v) { return static_cast<int64_t>(v) * 1000 / f.upem; };
        const int file = newObject_();
        std::string dict = "/Length1 ";
        PdfSyntax::Int(dict, static_cast<int64_t>(program.size()));
        dict += " /Filter /FlateDecode ";
        sink(file, Stream(dict, PdfSyntax::Deflate(program)));

        const int descriptor = newObject_();
        std::string d = "<</Type /FontDescriptor /FontName /" + name + " /Flags 4 /FontBBox [";
        for (int v : f.box) {
            PdfSyntax::Int(d, em(v));
            d += ' ';
        }
        d += "] /ItalicAngle 0 /Ascent ";
        PdfSyntax::Int(d, em(f.ascent));
        d += " /Descent ";
        PdfSyntax::Int(d, em(f.descent));
        d += " /CapHeight ";
        PdfSyntax::Int(d, em(f.ascent));
        d += " /StemV 80 /FontFile2 ";
        PdfSyntax::Int(d, file);
        d += " 0 R>>";
        sink(descriptor, d);

        const int cid = newObject_();
        std::string c = "<</Type /Font /Subtype /CIDFontType2 /BaseFont /" + name +
                        " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                        " /FontDescriptor ";
        PdfSyntax::Int(c, descriptor);
        c += " 0 R /CIDToGIDMap /Identity /W [";
        for (const auto& entry : f.used) {
            PdfSyntax::Int(c, entry.first);
            c += " [";
            PdfSyntax::Real(c, static_cast<double>(f.Advance(entry.first)) * 1000.0 / f.upem);
            c += "] ";
        }
        c += "]>>";
        sink(cid, c);

        const int unicode = newObject_();
        sink(unicode, Stream(" /Filter /FlateDecode ", PdfSyntax::Deflate(ToUnicode(f.used))));

        std::string t = "<</Type /Font /Subtype /Type0 /BaseFont /" + name +
                        " /Encoding /Identity-H /DescendantFonts [";
        PdfSyntax::Int(t, cid);
        t += " 0 R] /ToUnicode ";
        PdfSyntax::Int(t, unicode);
        t += " 0 R>>";
        sink(f.object, t);
    }
    return ok;
}
