#pragma once
// A font face as the PDF files embed it, read once per program and shared
// by every document and thread: its tables, its metrics, the character each
// glyph stands for, and the outlines of the glyphs converted so far (each
// glyph converted once). Read-only apart from those outlines, which keep a
// lock of their own.
#include <QByteArray>
#include <QChar>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "PdfGlyphs.h"

class QRawFont;

class PdfFace {
public:
    // The face of a glyph run; the same object for the same face all
    // through the program.
    static std::shared_ptr<const PdfFace> Of(const QRawFont& raw);

    explicit PdfFace(const QRawFont& raw);
    ~PdfFace();
    PdfFace(const PdfFace&) = delete;
    PdfFace& operator=(const PdfFace&) = delete;

    QByteArray psName;
    int upem = 1000;
    int metrics = 0;  // long horizontal metrics
    int weightClass = 400;
    bool italic = false;
    std::array<int, 4> box{};
    int ascent = 0;
    int descent = 0;

    int Advance(uint16_t glyph) const;
    // The first character the font maps to the glyph; null when none.
    QChar FirstChar(uint16_t glyph) const;

    // A code and the font resource that shows it.
    struct Code {
        const PdfFace* face = nullptr;
        uint16_t code = 0;
    };
    // The code a page shows a glyph by, written for a character: the glyph
    // id for the first character the font maps to it (or a glyph no
    // character maps to), a code of its own above the glyph ids for each
    // further character of a shared glyph, so that every code reads back
    // as the one character written. A face whose glyph ids leave too few
    // codes above them (65,535 glyphs leave none) gives the further
    // characters that find none codes of a second font resource of the
    // same face. Nothing when the font does not map the character to that
    // glyph.
    std::optional<Code> CodeFor(uint16_t glyph, char32_t ch) const;
    // The glyph a code draws, and the character a code of its own stands for.
    uint16_t GlyphOf(uint16_t code) const;
    QChar AliasChar(uint16_t code) const;
    // Whether the tables hold outlines a file can carry (TrueType or CFF);
    // other faces (Type 1) give theirs through Qt (Keep).
    bool HasOutlines() const { return outlines_; }
    // Converts the outlines of these glyphs (and of glyph 0, which every
    // program holds) where not done yet, once for the program's life: from
    // the face's tables, or for a face without outlines there through one
    // of its fonts. Called as pages first use them, so a document's end
    // finds its glyphs ready.
    void Keep(const QRawFont& raw, const std::vector<uint16_t>& glyphs) const;
    // The glyphs for the face's program, converted where Keep did not; a
    // glyph the face cannot give is left out.
    std::map<uint16_t, PdfGlyphs::Glyph> Glyphs(const std::set<uint16_t>& glyphs) const;
    PdfGlyphs::Metrics Metrics() const;

private:
    // The second font resource of `first`: the characters in `aliases`,
    // coded from 1 on; everything else is the first's.
    PdfFace(const PdfFace& first, std::vector<std::pair<char16_t, uint16_t>> aliases);
    // Where the further character of the glyph stands among aliases_.
    std::optional<size_t> AliasIndex(uint16_t glyph, char16_t ch) const;
    // The face whose tables and outlines a second resource shows; null in
    // the first.
    const PdfFace* first_ = nullptr;
    std::unique_ptr<PdfFace> second_;

    // The tables bound into one font file (empty for a face without
    // outlines); tables_ shows its parts.
    QByteArray whole_;
    void BindTables();
    std::map<uint32_t, QByteArray> tables_;
    // By glyph id; null where no character maps to the glyph.
    std::vector<QChar> firstChar_;
    // The further characters of shared glyphs, in the order of their codes
    // (from glyphCount_ on), with their glyphs.
    int glyphCount_ = 0x10000;
    std::vector<std::pair<char16_t, uint16_t>> aliases_;
    void MapCharacters(const QRawFont& raw);
    bool outlines_ = false;
    int Bearing(uint16_t glyph) const;
    void KeepDrawn(const QRawFont& raw, const std::vector<uint16_t>& glyphs) const;
    void Convert(const std::vector<uint16_t>& glyphs) const;
    std::map<uint16_t, std::string> Read(const std::vector<uint16_t>& glyphs) const;
    std::map<uint16_t, std::string> Records(const std::set<uint16_t>& glyphs) const;

    mutable std::mutex recordsMutex_;
    mutable std::unordered_map<uint16_t, std::string> records_;
    mutable std::unordered_map<uint16_t, PdfGlyphs::Glyph> kept_;
    mutable bool unreadable_ = false;
};
