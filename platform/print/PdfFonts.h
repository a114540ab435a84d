#pragma once
// The fonts of a PDF written by PdfWriter: texts laid out as Qt lays them
// out (the same glyphs at the same places), and each font face embedded
// once at the end as a subset of the glyphs the document used, glyph ids
// kept, with its widths and the text each glyph stands for.
//
// Shared by the threads that build pages: laying out and registering take
// locks of their own; each thread lays out in fonts of its own.
#include <QByteArray>
#include <QFont>
#include <QHash>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

// Glyphs of one face in one line of text, placed from the line's start.
struct PdfRun {
    int face = 0;
    int object = 0;              // the face's font object
    bool emboldened = false;     // drawn twice, the second time shifted
    bool slanted = false;
    double boldShift = 0;        // the second drawing's shift
    double size = 0;             // pixels of the em, on the page's scale
    // Each glyph's advance in the font lands the next one exactly where the
    // layout put it: the run is shown at once, without a place per glyph.
    bool steady = false;
    std::vector<uint16_t> glyphs;
    std::vector<double> x;
};

struct PdfShaped {
    std::vector<PdfRun> runs;
};

class PdfFontSet {
public:
    // Gives a new object number (font objects are numbered when first met).
    explicit PdfFontSet(std::function<int()> newObject);
    ~PdfFontSet();
    PdfFontSet(const PdfFontSet&) = delete;
    PdfFontSet& operator=(const PdfFontSet&) = delete;

    std::shared_ptr<const PdfShaped> Shape(const QFont& font, const QString& text);

    // Each face's objects; false when a face could not be written.
    using Sink = std::function<void(int object, const std::string& body)>;
    bool WriteAll(const Sink& sink);

private:
    struct Face;
    int FaceOf(const class QRawFont& raw);
    void Note(int face, const std::vector<uint16_t>& glyphs, const QString& text, const class QRawFont& raw);
    std::shared_ptr<const PdfShaped> Lay(const QFont& font, const QString& text);
    bool Steady(const PdfRun& run) const;

    std::function<int()> newObject_;
    mutable std::mutex facesMutex_;
    std::vector<std::unique_ptr<Face>> faces_;
    std::map<QString, int> faceIndex_;
    std::shared_mutex cacheMutex_;
    QHash<QString, std::shared_ptr<const PdfShaped>> cache_;
};
