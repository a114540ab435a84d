/*
 * Turns a Qt raw font into the metrics, character map and glyph outlines a PDF embeds. Of hands
 * out one shared object per key, and the constructor fills it in order: tables, metrics, the font
 * file in whole_, the glyph count, then the character map. Glyph data is gathered later under
 * recordsMutex_: faces with outlines go through Convert and Read into records_, others through
 * KeepDrawn into kept_, and Glyphs collects either kind. CodeFor picks the code for a glyph and
 * character, and GlyphOf turns a code back into its glyph. A face with first_ set is a second code
 * range over its owner and forwards glyph questions to it.
 */
#include "PdfFace.h"

#include <QRawFont>
#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

#include "PdfBuilders.h"
#include "PrintFaceFiles.h"

namespace {

// Names shorter than four characters are padded with a blank, because Tag reads four characters
// from each.
constexpr std::array<const char*, 15> kTables{"head", "hhea", "maxp", "loca", "glyf", "CFF ", "hmtx", "cmap",
                                              "name", "OS/2", "post", "cvt ", "fpgm", "prep", "gasp"};

uint32_t Tag(const char* t)
{
    // The first character lands in the highest byte, as in a font's table directory: "head" gives
    // 0x68656164. Going through uint8_t keeps a negative char from smearing its sign over the
    // other bytes.
    return (uint32_t(uint8_t(t[0])) << 24) | (uint32_t(uint8_t(t[1])) << 16) | (uint32_t(uint8_t(t[2])) << 8) |
           uint32_t(uint8_t(t[3]));
}

int U16(const QByteArray& t, qsizetype at)
{
    // A read outside the table gives 0, so a missing or cut-off table yields zero counts and
    // values instead of a read past its end.
    if (at < 0 || at + 2 > t.size()) return 0;
    return (uint8_t(t[at]) << 8) | uint8_t(t[at + 1]);
}

int S16(const QByteArray& t, qsizetype at)
{
    const int v = U16(t, at);
    // Two's complement by hand: 0xFF38 is 65336, less 65536 gives -200.
    return v >= 0x8000 ? v - 0x10000 : v;
}

// The PostScript name from the name table, else the family without blanks.
QByteArray PostScriptName(const QByteArray& name, const QString& family)
{
    const int count = U16(name, 2);
    const int strings = U16(name, 4);
    for (int i = 0; i < count; ++i) {
        // Records are 12 bytes each after a 6-byte header: platform at 0, name id at 6 (6 is the
        // PostScript name), length at 8, and at 10 the offset from the start of the strings.
        const qsizetype rec = 6 + qsizetype(i) * 12;
        if (U16(name, rec + 6) != 6) continue;
        const int platform = U16(name, rec);
        const int length = U16(name, rec + 8);
        const int offset = U16(name, rec + 10);
        const QByteArray raw = name.mid(strings + offset, length);
        QByteArray out;
        if (platform == 3 || platform == 0) {
            // These platforms store big-endian UTF-16; keeping the second byte of each pair turns
            // 00 41 00 72 into "Ar", which suffices for an ASCII name.
            for (qsizetype k = 1; k < raw.size(); k += 2) out += raw[k];
        } else {
            out = raw;
        }
        if (!out.isEmpty()) return out;
    }
    // Qt names a family two foundries give "Family [foundry]".
    const qsizetype foundry = family.indexOf(QStringLiteral(" ["));
    // "Foo Sans [Bar]" is cut at 8 to "Foo Sans" and becomes "FooSans" once its blanks go.
    QByteArray out = (foundry > 0 ? family.left(foundry) : family).toLatin1();
    out.replace(' ', "");
    return out;
}

// The faces met so far, by family, style and header (which tells two
// versions of one family apart).
struct Registry {
    std::mutex mutex;
    // Entries are not erased, so a plain pointer to a face from here holds until the program's
    // statics are destroyed.
    std::map<QByteArray, std::shared_ptr<const PdfFace>> faces;
};

Registry& Faces()
{
    static Registry registry;
    return registry;
}

} // namespace

std::shared_ptr<const PdfFace> PdfFace::Of(const QRawFont& raw)
{
    QByteArray key = raw.familyName().toUtf8() + '|' + raw.styleName().toUtf8() + '|' + raw.fontTable("head");
    Registry& registry = Faces();
    // Held while the face is built, so two threads asking for the same new face get one object. If
    // building throws, the entry stays null and the next call tries again.
    std::lock_guard lock(registry.mutex);
    auto& face = registry.faces[key];
    if (!face) face = std::make_shared<const PdfFace>(raw);
    return face;
}

// A face whose file the program shares reads its tables there, and its
// outlines from that file as it stands; any other gets copies of its tables
// from Qt, bound into a file of their own.
PdfFace::PdfFace(const QRawFont& raw)
{
    const QByteArray file = PrintFaceFiles::FileOf(raw.fontTable("head"), raw.fontTable("name"));
    for (const char* t : kTables) {
        const QByteArray data = file.isEmpty() ? raw.fontTable(t) : PrintFaceFiles::TableOf(file, Tag(t));
        // Empty tables are not entered, so finding a tag in tables_ means there is data behind it.
        if (!data.isEmpty()) tables_[Tag(t)] = data;
    }
    outlines_ = tables_.count(Tag("glyf")) != 0 || tables_.count(Tag("CFF ")) != 0;
    const auto head = tables_.find(Tag("head"));
    const auto hhea = tables_.find(Tag("hhea"));
    if (head != tables_.end() && hhea != tables_.end()) {
        // Widths and boxes are divided by upem; the floor of 16, the least the font format allows,
        // keeps a damaged 0 out of those divisions.
        upem = std::max(16, U16(head->second, 18));
        box = {S16(head->second, 36), S16(head->second, 38), S16(head->second, 40), S16(head->second, 42)};
        ascent = S16(hhea->second, 4);
        descent = S16(hhea->second, 6);
        metrics = U16(hhea->second, 34);
    } else {
        upem = std::max(16, qRound(raw.unitsPerEm()));
        // Font units per pixel: with upem 1000 at 20 pixels it is 50, so an ascent of 18 pixels
        // becomes 900.
        const double units = raw.pixelSize() > 0 ? upem / raw.pixelSize() : 1.0;
        ascent = qRound(raw.ascent() * units);
        // Qt gives the descent as a positive distance, while hhea counts below the baseline as
        // negative; the sign is turned to match.
        descent = -qRound(raw.descent() * units);
        outlines_ = false;
    }
    const auto os2 = tables_.find(Tag("OS/2"));
    if (os2 != tables_.end()) {
        weightClass = U16(os2->second, 4);
        italic = (U16(os2->second, 62) & 1) != 0;
    }
    if (outlines_ && !file.isEmpty()) whole_ = file;
    else if (outlines_) BindTables();
    psName = PostScriptName(tables_.count(Tag("name")) ? tables_.at(Tag("name")) : QByteArray(), raw.familyName());
    const auto maxp = tables_.find(Tag("maxp"));
    // Must precede MapCharacters, which hands out codes from glyphCount_ up. Without a count it
    // stays 0x10000, which leaves no code free above the glyph ids, so further characters go to
    // the second resource.
    if (maxp != tables_.end() && U16(maxp->second, 4) > 0) glyphCount_ = U16(maxp->second, 4);
    MapCharacters(raw);
}

// With glyphCount_ at 1, code 0 is glyph 0 and aliases_[0] has code 1. The plain pointer to the
// first face cannot outlive it, since that face owns this one through second_.
PdfFace::PdfFace(const PdfFace& first, std::vector<std::pair<char16_t, uint16_t>> aliases)
    : psName(first.psName), upem(first.upem), metrics(first.metrics), weightClass(first.weightClass),
      italic(first.italic), box(first.box), ascent(first.ascent), descent(first.descent), first_(&first),
      glyphCount_(1), aliases_(std::move(aliases)), outlines_(first.outlines_)
{
}

PdfFace::~PdfFace() = default;

// Each glyph stands for the first character the font maps to it, named the
// same way in every document; each further character of a shared glyph
// gets a code of its own, so a text reads back as written in any reader:
// above the glyph ids where there is room, else in the second resource.
// Control characters name nothing (a font maps a tab to its blank).
void PdfFace::MapCharacters(const QRawFont& raw)
{
    std::vector<std::pair<char16_t, uint16_t>> further;
    firstChar_.reserve(size_t(std::min(glyphCount_, 0x10000)));
    QString all;
    all.reserve(0x10000 - 0x800);
    // Counting past 0xFFFF wraps the 16-bit c to 0 and ends the loop. Surrogates are left out so
    // that each character gives one id, which lets ids[i] be paired with all[i] below.
    for (char16_t c = 0x20; c != 0; ++c)
        if ((c < 0xD800 || c > 0xDFFF) && (c < 0x7F || c > 0x9F)) all += QChar(c);
    std::vector<quint32> ids(static_cast<size_t>(all.size()));
    int found = static_cast<int>(ids.size());
    // On failure firstChar_ stays empty, and CodeFor then answers with the plain glyph id for any
    // character.
    if (!raw.glyphIndexesForChars(all.constData(), static_cast<int>(all.size()), ids.data(), &found)) return;
    for (int i = 0; i < found && i < static_cast<int>(ids.size()); ++i) {
        const quint32 g = ids[size_t(i)];
        if (g == 0 || g >= 0x10000) continue;
        if (g >= firstChar_.size()) firstChar_.resize(size_t(g) + 1);
        // Characters come in ascending order, so the lowest one wins: if 0x20 and 0xA0 share glyph
        // 3, 0x20 is its first character and 0xA0 an alias. The same order leaves aliases_ sorted,
        // as the binary search in AliasIndex needs.
        if (firstChar_[g].isNull()) {
            firstChar_[g] = all[i];
            continue;
        }
        // An alias's code is glyphCount_ plus its index and stays below 0xFFFF: with 65,000
        // glyphs, 535 aliases fit, coded 65000 to 65534.
        if (glyphCount_ + static_cast<int>(aliases_.size()) < 0xFFFF)
            aliases_.emplace_back(all[i].unicode(), uint16_t(g));
        else
            further.emplace_back(all[i].unicode(), uint16_t(g));
    }
    if (!further.empty()) second_.reset(new PdfFace(*this, std::move(further)));
}

// The tables bound into the one file the outlines are read from, and kept
// there alone: a face's tables are megabytes.
void PdfFace::BindTables()
{
    whole_ = PdfGlyphs::Whole(tables_);
    const int count = U16(whole_, 4);
    for (int i = 0; i < count; ++i) {
        // The directory has 16-byte entries from byte 12: tag, checksum, offset, length. The
        // 32-bit values are put together from two 16-bit reads.
        const qsizetype entry = 12 + qsizetype(i) * 16;
        const uint32_t tag = (uint32_t(U16(whole_, entry)) << 16) | uint32_t(U16(whole_, entry + 2));
        const qsizetype at = (qsizetype(U16(whole_, entry + 8)) << 16) | U16(whole_, entry + 10);
        const qsizetype size = (qsizetype(U16(whole_, entry + 12)) << 16) | U16(whole_, entry + 14);
        const auto it = tables_.find(tag);
        // fromRawData does not copy, so whole_ must not change or be released while tables_ is in
        // use. A table that is absent from the file, or there with another length, keeps its own
        // copy.
        if (it != tables_.end() && at + size <= whole_.size() && size == it->second.size())
            it->second = QByteArray::fromRawData(whole_.constData() + at, size);
    }
}

int PdfFace::Advance(uint16_t glyph) const
{
    if (first_) return first_->Advance(glyph);
    const auto hmtx = tables_.find(Tag("hmtx"));
    if (hmtx == tables_.end()) {
        // Without hmtx the advance comes from what KeepDrawn stored, so a glyph not yet passed to
        // Keep has advance 0.
        std::lock_guard lock(recordsMutex_);
        const auto it = kept_.find(glyph);
        return it == kept_.end() ? 0 : it->second.advance;
    }
    // Glyphs past the long metrics share the last advance: with metrics 3, glyph 7 reads entry 2,
    // at byte 8.
    const int i = metrics > 0 ? std::min<int>(glyph, metrics - 1) : 0;
    return U16(hmtx->second, qsizetype(i) * 4);
}

int PdfFace::Bearing(uint16_t glyph) const
{
    const auto hmtx = tables_.find(Tag("hmtx"));
    if (hmtx == tables_.end() || glyph >= metrics) return 0;
    return static_cast<int16_t>(U16(hmtx->second, qsizetype(glyph) * 4 + 2));
}

void PdfFace::Keep(const QRawFont& raw, const std::vector<uint16_t>& glyphs) const
{
    if (first_) return first_->Keep(raw, glyphs);
    if (outlines_) Convert(glyphs);
    else KeepDrawn(raw, glyphs);
}

void PdfFace::KeepDrawn(const QRawFont& raw, const std::vector<uint16_t>& glyphs) const
{
    std::lock_guard lock(recordsMutex_);
    std::vector<uint16_t> missing;
    if (!kept_.count(0)) missing.push_back(0);
    for (const uint16_t g : glyphs)
        if (!kept_.count(g) && std::find(missing.begin(), missing.end(), g) == missing.end()) missing.push_back(g);
    if (missing.empty()) return;
    // At one pixel a unit: outlines and advances in font units.
    QRawFont units = raw;
    units.setPixelSize(upem);
    for (const uint16_t g : missing) {
        const QPainterPath path = units.pathForGlyph(g);
        const QList<QPointF> advance = units.advancesForGlyphIndexes(QList<quint32>{g});
        // The entry is made even for a blank glyph with an empty path, so it counts as done and is
        // not drawn again.
        PdfGlyphs::Glyph& kept = kept_[g];
        kept.record = PdfGlyphs::Record(path, upem);
        kept.advance = advance.isEmpty() ? 0 : qRound(advance[0].x());
        kept.bearing = path.isEmpty() ? 0 : qRound(path.boundingRect().left());
    }
}

// Outside the lock, so the threads convert side by side; a glyph two of
// them convert at once comes out the same from both.
void PdfFace::Convert(const std::vector<uint16_t>& glyphs) const
{
    std::vector<uint16_t> missing;
    {
        std::lock_guard lock(recordsMutex_);
        if (unreadable_) return;
        if (!records_.count(0)) missing.push_back(0);
        for (const uint16_t g : glyphs)
            if (!records_.count(g)) missing.push_back(g);
    }
    if (missing.empty()) return;
    // The list may hold a glyph twice, as the check above looks at records_ alone; sorting and
    // thinning it out here needs no lock.
    std::sort(missing.begin(), missing.end());
    missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
    std::map<uint16_t, std::string> fresh = Read(missing);
    std::lock_guard lock(recordsMutex_);
    // Something was asked for, so an empty result means the font gave nothing; the flag spares
    // later calls another attempt.
    if (fresh.empty()) unreadable_ = true;
    // emplace leaves a record that another thread stored in the meantime as it is.
    for (auto& [g, record] : fresh) records_.emplace(g, std::move(record));
}

// The outlines as Qt reads them from the face's tables bound back whole, at
// one pixel a unit. Each building thread keeps that font (reading the file
// costs more than a few glyphs); elsewhere it is made for the call.
std::map<uint16_t, std::string> PdfFace::Read(const std::vector<uint16_t>& glyphs) const
{
    if (whole_.isEmpty()) return {};
    if (!PdfBuilders::OnThread()) return PdfGlyphs::Records(QRawFont(whole_, upem, QFont::PreferNoHinting), upem, glyphs);
    // A QRawFont belongs to the thread that made it, so the fonts are kept per thread and not in
    // the face. The key is the face's address, which relies on faces staying alive.
    thread_local std::unordered_map<const PdfFace*, QRawFont> fonts;
    auto it = fonts.find(this);
    if (it == fonts.end()) it = fonts.emplace(this, QRawFont(whole_, upem, QFont::PreferNoHinting)).first;
    return PdfGlyphs::Records(it->second, upem, glyphs);
}

std::map<uint16_t, PdfGlyphs::Glyph> PdfFace::Glyphs(const std::set<uint16_t>& glyphs) const
{
    if (first_) return first_->Glyphs(glyphs);
    std::map<uint16_t, PdfGlyphs::Glyph> out;
    if (!outlines_) {
        std::lock_guard lock(recordsMutex_);
        for (const uint16_t g : glyphs) {
            const auto it = kept_.find(g);
            if (it != kept_.end()) out.emplace(g, it->second);
        }
        return out;
    }
    // Records has released the mutex by the time the loop runs; Advance may take it, and a
    // std::mutex cannot be locked twice by one thread.
    for (auto& [g, record] : Records(glyphs)) out.emplace(g, PdfGlyphs::Glyph{std::move(record), Advance(g), Bearing(g)});
    return out;
}

PdfGlyphs::Metrics PdfFace::Metrics() const
{
    if (first_) return first_->Metrics();
    const auto table = [&](const char* tag) {
        const auto it = tables_.find(Tag(tag));
        return it == tables_.end() ? QByteArray() : it->second;
    };
    return {upem, ascent, descent, table("hhea"), table("OS/2"), table("name")};
}

QChar PdfFace::FirstChar(uint16_t glyph) const
{
    if (first_) return first_->FirstChar(glyph);
    return glyph < firstChar_.size() ? firstChar_[glyph] : QChar();
}

std::optional<PdfFace::Code> PdfFace::CodeFor(uint16_t glyph, char32_t ch) const
{
    const QChar first = FirstChar(glyph);
    if (first.isNull() || first.unicode() == ch) return Code{this, glyph};
    // Aliases hold 16-bit characters; without this test the cast below would cut 0x1F600 to 0xF600
    // and could match a different character.
    if (ch > 0xFFFF) return std::nullopt;
    // With 500 glyphs and {0xA0, 3} first in aliases_, glyph 3 written for 0xA0 gets code 500, and
    // GlyphOf(500) leads back to 3.
    if (const auto k = AliasIndex(glyph, char16_t(ch))) return Code{this, uint16_t(glyphCount_ + *k)};
    if (!second_) return std::nullopt;
    if (const auto k = second_->AliasIndex(glyph, char16_t(ch)))
        return Code{second_.get(), uint16_t(second_->glyphCount_ + *k)};
    return std::nullopt;
}

std::optional<size_t> PdfFace::AliasIndex(uint16_t glyph, char16_t ch) const
{
    const auto it = std::lower_bound(aliases_.begin(), aliases_.end(), ch,
                                     [](const std::pair<char16_t, uint16_t>& a, char16_t c) { return a.first < c; });
    // A character stands in aliases_ at most once, so one candidate is enough; if it belongs to
    // another glyph, the font does not map this character here.
    if (it == aliases_.end() || it->first != ch || it->second != glyph) return std::nullopt;
    return size_t(it - aliases_.begin());
}

uint16_t PdfFace::GlyphOf(uint16_t code) const
{
    if (code < glyphCount_) return code;
    const size_t k = size_t(code - glyphCount_);
    return k < aliases_.size() ? aliases_[k].second : 0;
}

QChar PdfFace::AliasChar(uint16_t code) const
{
    if (code < glyphCount_) return {};
    const size_t k = size_t(code - glyphCount_);
    return k < aliases_.size() ? QChar(aliases_[k].first) : QChar();
}

std::map<uint16_t, std::string> PdfFace::Records(const std::set<uint16_t>& glyphs) const
{
    // Runs before the lock below, because Convert takes the same mutex itself.
    Convert(std::vector<uint16_t>(glyphs.begin(), glyphs.end()));
    std::lock_guard lock(recordsMutex_);
    std::map<uint16_t, std::string> out;
    for (const uint16_t g : glyphs) {
        const auto it = records_.find(g);
        if (it != records_.end()) out.emplace_hint(out.end(), g, it->second);
    }
    return out;
}
