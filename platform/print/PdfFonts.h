#pragma once
// The fonts of a PDF written by PdfWriter: texts laid out as Qt lays them
// out (the same glyphs at the same places), and each font face embedded
// once at the end as a compact subset of the glyphs the document used, with
// its widths and the text each glyph stands for. The faces themselves are
// read once per program (PdfFace).
//
// Texts are laid out once for the program (a document's pages name the
// codes they show, Note); each thread lays out in fonts of its own.
#include <QFont>
#include <QHash>
#include <QString>
#include <QTextLine>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class PdfFace;

// Glyphs of one face in one line of text, placed from the line's start.
struct PdfRun {
    const PdfFace* face = nullptr;  // one for the program's life
    bool emboldened = false;     // drawn twice, the second time shifted
    bool slanted = false;
    double boldShift = 0;        // the second drawing's shift
    double size = 0;             // pixels of the em, on the page's scale
    // Each glyph's advance in the font lands the next one exactly where the
    // layout put it: the run is shown at once, without a place per glyph.
    bool steady = false;
    std::vector<uint16_t> glyphs;
    // The code each glyph is shown by: one that reads back as the character
    // written (PdfFace::CodeFor).
    std::vector<uint16_t> codes;
    // The codes as a page shows them, four hex digits each: written once
    // for the program, not once a page.
    std::string hex;
    std::vector<double> x;
    // Glyphs (by their place in the run) that read back as another
    // character than the one written, with the one written: a glyph Qt
    // chose by shaping, not by the font's map.
    std::vector<std::pair<size_t, QString>> actual;
    // Each code the run shows once, with the text the font's map gives it.
    std::vector<std::pair<uint16_t, QString>> names;
};

struct PdfShaped {
    std::vector<PdfRun> runs;
    // The text itself where its glyphs read back as another text and cannot
    // be paired with its characters one by one; otherwise empty.
    QString actual;
};

class PdfFontSet {
public:
    // Gives a new object number; asked for a face's objects as the writer
    // first meets the face on a page, so equal documents number alike.
    explicit PdfFontSet(std::function<int()> newObject);
    ~PdfFontSet();
    PdfFontSet(const PdfFontSet&) = delete;
    PdfFontSet& operator=(const PdfFontSet&) = delete;

    // A small number for the font, the same for equal fonts all through
    // the program. Made from the whole description: ask once per font in
    // hand, not once per text.
    static int FontId(const QFont& font);
    // The text laid out in the font, kept for the program (PdfFonts_shape).
    static std::shared_ptr<const PdfShaped> Shape(int fontId, const QFont& font, const QString& text);
    // Whether a PDF is being written anywhere in the program (a font set
    // lives): the layout a page's measures come from is then worth keeping
    // for the PDF as well.
    static bool Writing();
    // The text from a line Qt laid out of it, alone, in that font on this
    // thread (the one a page measured its ink on): kept for the program as
    // Shape would keep it, so the PDF does not lay the text out again.
    static void KeepLaidOut(int fontId, const QFont& font, const QString& text, const QTextLine& line);

    // The codes these texts show, into the document's fonts: each page's
    // texts once, after the page is built, given by what holds them. A
    // text noted before is passed over (most of a page's texts are on the
    // pages before it).
    void Note(const std::vector<const std::shared_ptr<const PdfShaped>*>& texts);
    // The font object of a face, numbered when first asked.
    int Object(const PdfFace* face);

    // Each face's objects, in the order of their numbers; false when a
    // face could not be written. The faces' streams are made by the tasks
    // handed to `run` (on the calling thread where it is empty), the
    // objects written in order on this one.
    using Sink = std::function<void(int object, const std::string& body)>;
    using Runner = std::function<void(std::function<void()>)>;
    bool WriteAll(const Sink& sink, const Runner& run = {});

private:
    struct Face {
        const PdfFace* face = nullptr;
        int object = 0;
        std::map<uint16_t, QString> used;  // by code, the text each reads back as
    };
    // A face's streams, written.
    struct Parts {
        std::string program;  // empty when the face is named, not embedded
        std::string map;
        std::string unicode;
    };
    static Parts Prepare(const Face& f);
    void WriteFace(const Face& f, int index, const Parts& parts, const Sink& sink);

    std::function<int()> newObject_;
    std::mutex facesMutex_;
    std::unordered_map<const PdfFace*, Face> faces_;
    // The texts noted, kept so that no text laid out later takes the place
    // of one of them.
    std::unordered_map<const PdfShaped*, std::shared_ptr<const PdfShaped>> noted_;
};
