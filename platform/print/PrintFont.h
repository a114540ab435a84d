#pragma once
// Fonts of the reports. The reports name the Windows fonts; one table maps
// them to the fonts installed here. A QFont made here has its pixel size in
// twips (20 per point), so measuring needs no device and drawing needs only
// a painter scaled to twips: the same numbers on screen, paper and PDF.
#include <QFont>
#include <QHash>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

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
// Every installed family Family names, once each.
QStringList Installed();

QFont MakeFont(const PrintFont& font);

// Whole twips: the height of one line (ascent and descent), the ascent, and
// the advance of a one-line text.
double LineHeight(const QFont& font);
double Ascent(const QFont& font);
double Width(const QFont& font, const QString& line);

} // namespace PrintFontMap

// The fonts an engine has made and the widths it has measured in them. A
// report sets the same few fonts and writes the same texts over and over:
// one QFont per font is shared by every text drawn in it (made once, set up
// once on the page), and a text is shaped for its width once. Entries stay
// where they are until Clear. A text an engine has not met is looked up in
// what the program has measured before it is shaped: a document's engine
// is new, the texts of its report are not.
class PrintFontCache {
public:
    // name, whether the size is finite, the size (0 when not: MakeFont
    // gives such a font the default size), bold, italic
    using Key = std::tuple<std::string, bool, double, bool, bool>;
    static Key KeyOf(const PrintFont& font);

    // What the program has measured in one font, whichever engine measured
    // it (PrintFont.cpp).
    struct Measures;

    class Made {
    public:
        explicit Made(const PrintFont& font);
        const QFont& Font() const { return font_; }
        double LineHeight() const { return lineHeight_; }
        double Ascent() const { return ascent_; }
        // Tells this made font from every other the program makes, however
        // many are made and let go (never 0).
        uint64_t Serial() const { return serial_; }
        // As PrintFontMap::Width.
        double Width(const QString& line);
        // Both numbers of a line drawn in a clip: one look where known.
        std::pair<double, QRectF> WidthAndInk(const QString& line);
        // The box of the line's ink about its baseline's start, widened by
        // what a made-up bold face adds.
        QRectF Ink(const QString& line);

    private:
        // A line kept by others (one string shared by every step that draws
        // the text) is found by where it lies, without hashing its
        // characters; the entry keeps it, so the place is never another's.
        struct Measured {
            QString line;
            std::optional<double> width;
            std::optional<QRectF> ink;
            bool asked = false;  // of the program's measures
        };
        Measured* Shared(const QString& line);
        // programSlot: the same number among the program's Measures.
        template <class T, class ProgramSlot, class Measure>
        T Kept(std::optional<T> Measured::*slot, ProgramSlot programSlot, QHash<QString, T>& mine, const QString& line,
               Measure measure);
        QRectF InkOf(const QString& line) const;
        // The PDF's number of the font, asked for once.
        int PdfFontId() const;

        QFont font_;
        double lineHeight_;
        double ascent_;
        uint64_t serial_;
        mutable int pdfFontId_ = 0;
        Measures& program_;
        QHash<QString, double> widths_;
        QHash<QString, QRectF> inks_;
        std::unordered_map<const QChar*, Measured> shared_;
    };

    Made& Get(const PrintFont& font);
    void Clear()
    {
        last_ = nullptr;
        fonts_.clear();
    }

private:
    std::map<Key, Made> fonts_;
    // The font asked for last, asked for again far more often than not.
    PrintFont lastFont_;
    Made* last_ = nullptr;
};
