#pragma once
// The recording side of the print engine the reports draw on. Between
// StartDoc and EndDoc every drawing step of every page is recorded in twips
// from the page's top-left corner; the finished document is then shown,
// printed or written to PDF by replaying the same pages (VSPrinter adds the
// preview and the printer). A recorder of its own has no window, so a page
// body can be composed on any thread and joined to the document in turn.
//
// Properties follow the control's habits: a getter and a setter of one
// name. Colours are &HBBGGRR values (red in the low byte). Calls while no
// document is open (before StartDoc, after EndDoc) change properties only
// and draw nothing.
#include <QBrush>
#include <QImage>
#include <QPen>
#include <QRectF>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Variant.h"
#include "PrintFont.h"
#include "PrintPage.h"
#include "PrintTexts.h"

class PdfStream;
class QPainter;

class PrintRecorder {
public:
    // A table index; left out (nullopt) means all rows or all columns.
    using TableIndex = std::optional<int32_t>;

    // TableCell settings the reports use. Setting 30 is kept and read back
    // but changes nothing on the page (cells are always centred top to
    // bottom).
    enum TableSetting : int32_t {
        CellIndent = 0,        // whole table: twips from the left margin
        CellRows = 1,          // whole table: row count
        CellRowHeight = 7,     // per row, twips; 0 = fit the text
        CellRowRuleAbove = 8,  // per row, False: no thin rule above it
        CellColSpan = 17,
        CellText = 18,         // a line break ("\r\n") makes a second line
        CellAlign = 19,        // 6 left, 7 centred, 8 right
        CellBackColor = 20,
        CellForeColor = 21,
        CellFontSize = 24,
        CellFontBold = 32,
        CellRuleAbove = 36,    // per row, rule width in twips above it
        CellRuleBelow = 37,    // per row, below it
        CellRowSpan = 41,
        CellRuleLeft = 43,     // per column, left of it
        CellRuleRight = 44,    // per column, right of it
    };

    class TableCellRef {
    public:
        TableCellRef& operator=(Variant value);
        Variant Value() const;
        operator Variant() const { return Value(); }

    private:
        friend class PrintRecorder;
        TableCellRef(PrintRecorder& owner, int32_t setting, TableIndex r1, TableIndex c1, TableIndex r2, TableIndex c2)
            : owner_(owner), setting_(setting), r1_(r1), c1_(c1), r2_(r2), c2_(c2) {}
        PrintRecorder& owner_;
        int32_t setting_;
        TableIndex r1_, c1_, r2_, c2_;
    };

    PrintRecorder();
    virtual ~PrintRecorder();
    PrintRecorder(const PrintRecorder&) = delete;
    PrintRecorder& operator=(const PrintRecorder&) = delete;

    // --- document -------------------------------------------------------
    // Replaces any previous document and opens page 1.
    void StartDoc();
    // For the next document only, asked before its StartDoc: its pages go
    // into a PDF file as they close and are not kept, so a long document
    // takes no more memory than a short one and is written while it is
    // composed. Such a document has no preview and no printing; ExportPdf
    // of the same path finishes the file. The file keeps its old contents
    // until then, and a document never exported leaves no file.
    void StreamPdf(const std::string& path) { streamNext_ = path; }
    // The document's name, the title of the PDF files made of it.
    const std::string& DocName() const { return docName_; }
    void DocName(std::string name) { docName_ = std::move(name); }
    // The program composing it, the creator and producer its PDF files
    // name; the program hands it in.
    const std::string& DocProgram() const { return docProgram_; }
    void DocProgram(std::string name) { docProgram_ = std::move(name); }
    bool Streamed() const { return stream_ != nullptr; }
    // Closes the last page; the document can then be shown and printed.
    void EndDoc();
    // Closes the page with the header and footer in effect, opens the next.
    void NewPage();
    // Run before the engine closes a page it breaks by itself (a paragraph
    // or a table row past the bottom margin), never at NewPage or EndDoc:
    // the composer sets the closing page's header, footer and page number
    // as at its own page breaks. The flow goes on in the margins it had
    // before the hook ran; the hook must not draw or break pages itself.
    using PageBreakHook = std::function<void()>;
    const PageBreakHook& OnPageBreak() const { return pageBreakHook_; }
    void OnPageBreak(PageBreakHook hook) { pageBreakHook_ = std::move(hook); }
    // 0 portrait, 1 landscape: for pages opened afterwards, and for the
    // open page while nothing is drawn on it.
    int16_t Orientation() const { return look_.orientation; }
    void Orientation(int16_t value);

    // "left|centre|right"; a part may hold a line break. The text is split
    // at its first two bars (a further bar stays in the right part).
    const std::string& Header() const { return header_.Joined; }
    void Header(std::string_view text) { header_.SetJoined(text); }
    const std::string& Footer() const { return footer_.Joined; }
    void Footer(std::string_view text) { footer_.SetJoined(text); }
    // The three parts as given, so a part may hold a bar of its own (a
    // project name "A|B" stays whole in the centre); the bar-joined text
    // reads them back.
    using Parts = std::array<std::string, 3>;
    const Parts& HeaderParts() const { return header_.Three; }
    void HeaderParts(std::string_view left, std::string_view centre, std::string_view right)
    {
        header_.SetParts(left, centre, right);
    }
    const Parts& FooterParts() const { return footer_.Three; }
    void FooterParts(std::string_view left, std::string_view centre, std::string_view right)
    {
        footer_.SetParts(left, centre, right);
    }
    PrintFont& HeaderFont() { return headerFont_; }
    const PrintFont& HeaderFont() const { return headerFont_; }

    // Flowing text and tables stay inside the margins. A negative margin
    // (the reports set -1 at the start of a page body) means none: the body
    // may use the sheet up to its edge. Header and footer are centred in
    // the top and bottom margins in effect when the page closes.
    double MarginLeft() const { return look_.marginLeft; }
    void MarginLeft(double v) { look_.marginLeft = v; }
    double MarginRight() const { return look_.marginRight; }
    void MarginRight(double v) { look_.marginRight = v; }
    double MarginTop() const { return look_.marginTop; }
    void MarginTop(double v) { look_.marginTop = v; }
    double MarginBottom() const { return look_.marginBottom; }
    void MarginBottom(double v) { look_.marginBottom = v; }

    // --- text -----------------------------------------------------------
    const std::string& FontName() const { return look_.font.Name; }
    void FontName(std::string_view name) { look_.font.Name = std::string(name); }
    double FontSize() const { return look_.font.Size; }
    void FontSize(double points);  // not above zero: unchanged
    bool FontBold() const { return look_.font.Bold; }
    void FontBold(bool v) { look_.font.Bold = v; }
    bool FontItalic() const { return look_.font.Italic; }
    void FontItalic(bool v) { look_.font.Italic = v; }
    int32_t TextColor() const { return look_.textColor; }
    void TextColor(int32_t bgr) { look_.textColor = bgr; }

    double CurrentX() const { return look_.x; }
    void CurrentX(double v) { look_.x = v; }
    double CurrentY() const { return look_.y; }
    void CurrentY(double v) { look_.y = v; }

    // The text at the cursor from the left margin, then the cursor goes to
    // the left margin of the next line. An empty text is an empty line.
    // When the line would cross the bottom margin a new page is opened first
    // (the reports break their pages themselves; this only catches overflow).
    void Paragraph(std::string_view text);
    // The text at the cursor without a line break. Align 6 starts it at the
    // cursor, which then moves past it; 8 ends it at the cursor, which stays.
    // The cursor is kept inside the margins; the text turns about the cursor
    // by TextAngle.
    void Text(std::string_view text);
    int16_t TextAlign() const { return look_.textAlign; }
    void TextAlign(int16_t v) { look_.textAlign = v; }
    double TextAngle() const { return look_.textAngle; }  // tenths of a degree
    void TextAngle(double v) { look_.textAngle = v; }

    // Whole twips in the current font: lines times the line advance, the
    // same advance Paragraph uses.
    double TextHeight(std::string_view text) const;
    double TextWidth(std::string_view text) const;  // of the widest line
    double PageWidth() const;
    double PageHeight() const;

    // --- shapes ---------------------------------------------------------
    double PenWidth() const { return look_.penWidth; }  // twips; 0 the finest
    void PenWidth(double v) { look_.penWidth = v; }
    int32_t PenColor() const { return look_.penColor; }
    void PenColor(int32_t bgr) { look_.penColor = bgr; }
    // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none.
    int16_t PenStyle() const { return look_.penStyle; }
    void PenStyle(int16_t v) { look_.penStyle = v; }
    int32_t BrushColor() const { return look_.brushColor; }
    void BrushColor(int32_t bgr) { look_.brushColor = bgr; }
    int16_t BrushStyle() const { return look_.brushStyle; }  // 0 solid, 1 none
    void BrushStyle(int16_t v) { look_.brushStyle = v; }

    void DrawLine(double x1, double y1, double x2, double y2);
    void DrawRectangle(double x1, double y1, double x2, double y2);
    void DrawCircle(double x, double y, double radius);
    // "x1,y1,x2,y2,..."; a text that is not all numbers draws nothing.
    void Polygon(std::string_view points);
    // Without a size the picture's own, at 15 twips a pixel (96 per inch).
    void DrawPicture(const QImage& picture, double x, double y, std::optional<double> width = {},
                     std::optional<double> height = {});

    // --- tables ---------------------------------------------------------
    // The table takes the font and text colour in effect at StartTable and
    // is drawn at EndTable at the cursor's height from the left margin; the
    // cursor then stands below it. Row 0 and column 0 name the header,
    // which these tables leave empty, so settings there change nothing.
    void StartTable();
    // Column widths in twips joined by "|"; the body may hold rows joined
    // by ";" of cells joined by "|". The header is not drawn.
    void AddTable(std::string_view format, std::string_view header, std::string_view body);
    TableCellRef TableCell(int32_t setting, TableIndex row1 = {}, TableIndex col1 = {}, TableIndex row2 = {},
                           TableIndex col2 = {});
    int16_t TableBorder() const { return look_.tableBorder; }  // 0 no rules, else all
    void TableBorder(int16_t v) { look_.tableBorder = v; }
    void EndTable();

    // Kept for the callers; nothing depends on it.
    int16_t FinalSetting() const { return look_.finalSetting; }
    void FinalSetting(int16_t v) { look_.finalSetting = v; }

    // Also finishes a streamed document (only into its own path).
    bool ExportPdf(const std::string& path) const;
    // Page n (1-based) onto a painter whose unit is one twip.
    void paintPage(int n, QPainter& painter) const;
    // The pages recorded so far (all of them once the document is ended).
    const std::vector<PrintPage>& Pages() const { return pages_; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    bool DocFinished() const { return finished_; }

    // --- page bodies composed elsewhere ----------------------------------
    struct Band {
        std::string Joined;
        Parts Three;
        void SetJoined(std::string_view text);
        void SetParts(std::string_view left, std::string_view centre, std::string_view right);
        bool operator==(const Band&) const = default;
    };
    // Every setting the drawing calls read, with the cursor; the header and
    // footer are the document's, read as a page closes.
    struct Look {
        int16_t orientation = 0;
        double marginLeft = 1440, marginRight = 1440, marginTop = 1440, marginBottom = 1440;
        PrintFont font;
        int32_t textColor = 0;
        double x = 0, y = 0;
        int16_t textAlign = 6;
        double textAngle = 0;
        double penWidth = 0;
        int32_t penColor = 0;
        int16_t penStyle = 0;
        int32_t brushColor = 0;
        int16_t brushStyle = 1;
        int16_t tableBorder = 7;
        int16_t finalSetting = 0;
        bool operator==(const Look&) const = default;
    };
    const Look& CurrentLook() const { return look_; }
    // Whether the open page is landscape (false without one).
    bool PageLandscape() const { return Drawing() && pages_.back().Landscape; }
    // A page body composed on a recorder of its own (on another thread, say)
    // and joined to a document's open page in turn, step for step as if it
    // had been drawn there; a body sets no header or footer. BeginBody makes
    // this recorder a document of one open page in the look the document has
    // where the body belongs; the fonts it has measured stay, nothing is
    // streamed and no page break hook runs.
    void BeginBody(const Look& look, bool landscape);
    struct Body {
        PrintOps::Steps Ops;
        Look After;  // the look the body leaves
    };
    // The body drawn since BeginBody, when it stayed on its one page and
    // left no table open; else nothing, and the body belongs composed in
    // turn where it stands.
    std::optional<Body> TakeBody();
    // The distinct texts the recorder keeps shared with their widths: a
    // recorder composing bodies lets them go past a few thousand.
    std::size_t TextsKept() const { return texts_.Size(); }
    // The body's steps join the open page and its look becomes this one's.
    void JoinBody(Body body);

protected:
    // After StartDoc opened a document and after EndDoc finished one.
    virtual void DocumentChanged(bool /*ended*/) {}

private:
    struct TableState;
    struct TableLayout;
    friend class TableCellRef;

    bool Drawing() const { return open_ && !pages_.empty(); }
    PrintPage& Page() { return pages_.back(); }
    void OpenPage();
    // The steps a page or body about to be recorded is expected to take.
    size_t ExpectedOps() const;
    void KeepLastOps(size_t steps);
    void ClosePage();
    void BreakPage();
    void AddOp(PrintOps::Op op);
    double LeftLimit() const;
    double RightLimit() const;
    double TopLimit() const;
    double BottomLimit() const;
    QPen MakePen() const;
    QBrush MakeBrush() const;
    // ink: the line's ink box where the caller has it (Made::Ink).
    void AddText(PrintFontCache::Made& font, const QColor& color, QPointF pivot, QPointF offset, const QString& line,
                 double angle, std::optional<QRectF> clip = {}, const QRectF* ink = nullptr);
    void DrawHeaderFooter(const Parts& parts, bool top);

    void SetTableCell(int32_t setting, TableIndex r1, TableIndex c1, TableIndex r2, TableIndex c2, Variant v);
    Variant GetTableCell(int32_t setting, TableIndex r1, TableIndex c1) const;
    void DrawTable(TableState& table);
    double DrawTableRows(const TableState& t, const TableLayout& lay, int32_t first, int32_t last, double y0);
    void DrawTableCell(const TableState& t, const TableLayout& lay, int32_t r, int32_t c, const QRectF& rect);
    void DrawTableRules(const TableState& t, const TableLayout& lay, int32_t first, int32_t last,
                        const std::vector<double>& ys);

    std::vector<PrintPage> pages_;
    size_t lastOps_ = 0;  // steps of the page closed last
    std::string streamNext_;
    std::string docName_;
    std::string docProgram_;
    std::unique_ptr<PdfStream> stream_;
    bool open_ = false;
    bool finished_ = false;

    Look look_;
    Band header_, footer_;
    PrintFont headerFont_;
    std::unique_ptr<TableState> table_;
    size_t lastTableCells_ = 0;
    // Measuring does not change the document.
    mutable PrintFontCache fonts_;
    PrintTexts texts_;
    PageBreakHook pageBreakHook_;
    bool inPageBreakHook_ = false;
};

// Qt colour of a &HBBGGRR value; the system colours (&H80000000 and up)
// print black.
QColor VSColor(int32_t bgr);
