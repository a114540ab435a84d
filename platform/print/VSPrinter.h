#pragma once
// The print and preview control the reports draw on. Between StartDoc and
// EndDoc every drawing step of every page is recorded in twips from the
// page's top-left corner; the finished document is then shown by this
// widget (page by page, zoomed, scrolled), printed, or written to PDF, all
// by replaying the same pages. Reports never run twice for a preview.
//
// Properties follow the control's habits: a getter and a setter of one
// name. Colours are &HBBGGRR values (red in the low byte). Calls while no
// document is open (before StartDoc, after EndDoc) change properties only
// and draw nothing.
#include <QImage>
#include <QPrinter>
#include <QRectF>
#include <QWidget>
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
class QComboBox;
class QLabel;
class QMenu;
class QScrollArea;
class QToolButton;

class VSPrinter : public QWidget {
    Q_OBJECT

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
        TableCellRef& operator=(const Variant& value);
        Variant Value() const;
        operator Variant() const { return Value(); }

    private:
        friend class VSPrinter;
        TableCellRef(VSPrinter& owner, int32_t setting, TableIndex r1, TableIndex c1, TableIndex r2, TableIndex c2)
            : owner_(owner), setting_(setting), r1_(r1), c1_(c1), r2_(r2), c2_(c2) {}
        VSPrinter& owner_;
        int32_t setting_;
        TableIndex r1_, c1_, r2_, c2_;
    };

    explicit VSPrinter(QWidget* parent = nullptr);
    ~VSPrinter() override;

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
    int16_t Orientation() const { return orientation_; }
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
    double MarginLeft() const { return marginLeft_; }
    void MarginLeft(double v) { marginLeft_ = v; }
    double MarginRight() const { return marginRight_; }
    void MarginRight(double v) { marginRight_ = v; }
    double MarginTop() const { return marginTop_; }
    void MarginTop(double v) { marginTop_ = v; }
    double MarginBottom() const { return marginBottom_; }
    void MarginBottom(double v) { marginBottom_ = v; }

    // --- text -----------------------------------------------------------
    const std::string& FontName() const { return font_.Name; }
    void FontName(std::string_view name) { font_.Name = std::string(name); }
    double FontSize() const { return font_.Size; }
    void FontSize(double points);  // not above zero: unchanged
    bool FontBold() const { return font_.Bold; }
    void FontBold(bool v) { font_.Bold = v; }
    bool FontItalic() const { return font_.Italic; }
    void FontItalic(bool v) { font_.Italic = v; }
    int32_t TextColor() const { return textColor_; }
    void TextColor(int32_t bgr) { textColor_ = bgr; }

    double CurrentX() const { return x_; }
    void CurrentX(double v) { x_ = v; }
    double CurrentY() const { return y_; }
    void CurrentY(double v) { y_ = v; }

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
    int16_t TextAlign() const { return textAlign_; }
    void TextAlign(int16_t v) { textAlign_ = v; }
    double TextAngle() const { return textAngle_; }  // tenths of a degree
    void TextAngle(double v) { textAngle_ = v; }

    // Whole twips in the current font: lines times the line advance, the
    // same advance Paragraph uses.
    double TextHeight(std::string_view text) const;
    double TextWidth(std::string_view text) const;  // of the widest line
    double PageWidth() const;
    double PageHeight() const;

    // --- shapes ---------------------------------------------------------
    double PenWidth() const { return penWidth_; }  // twips; 0 the finest
    void PenWidth(double v) { penWidth_ = v; }
    int32_t PenColor() const { return penColor_; }
    void PenColor(int32_t bgr) { penColor_ = bgr; }
    // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none.
    int16_t PenStyle() const { return penStyle_; }
    void PenStyle(int16_t v) { penStyle_ = v; }
    int32_t BrushColor() const { return brushColor_; }
    void BrushColor(int32_t bgr) { brushColor_ = bgr; }
    int16_t BrushStyle() const { return brushStyle_; }  // 0 solid, 1 none
    void BrushStyle(int16_t v) { brushStyle_ = v; }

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
    int16_t TableBorder() const { return tableBorder_; }  // 0 no rules, else all
    void TableBorder(int16_t v) { tableBorder_ = v; }
    void EndTable();

    // Kept for the callers; nothing depends on it.
    int16_t FinalSetting() const { return finalSetting_; }
    void FinalSetting(int16_t v) { finalSetting_ = v; }

    // --- output ---------------------------------------------------------
    // The printer set-up dialog; the choice holds for later printing
    // ("print to file" gives PDF). True when the user confirmed.
    bool PrintDialog(int16_t kind = 0);
    // Prints the finished document on the printer in use, showing the
    // printing window meanwhile; its cancel button stops the job after the
    // page in hand. The argument is accepted for the callers; no set-up
    // dialog opens. False when there is no finished document or the printer
    // refused it; a job the user stopped is no failure.
    bool PrintDoc(bool print = true);
    // Pages sent by the last PrintDoc, and whether the user stopped it.
    int PrintedPages() const { return printedPages_; }
    bool PrintStopped() const { return printStopped_; }
    // The printer in use: the one handed to SetPrinter, else the engine's
    // own (A4, made when first asked for).
    QPrinter& Printer();
    // Not owned; it must outlive the engine's use of it. nullptr goes back
    // to the engine's own printer.
    void SetPrinter(QPrinter* printer) { sharedPrinter_ = printer; }

    // The texts and font of the engine's own windows: the printing window
    // and the preview's bar. The zoom menu holds the views whole page, page
    // width, two pages and thumbnails, in that order, joined by "|".
    struct UiTexts {
        std::string Printing = "印刷中....";
        std::string Cancel = "ｷｬﾝｾﾙ";
        std::string Device = "出力先 %s ( %s )";
        std::string Page = "%d ﾍﾟｰｼﾞ目を印刷中";
        std::string ZoomMenu = "ﾍﾟｰｼﾞ全体(&P)|ﾍﾟｰｼﾞ幅(&W)|2ﾍﾟｰｼﾞ(&T)|ｻﾑﾈｲﾙ(&N)";
        PrintFont Font{"ＭＳ Ｐゴシック", 9.0};
    };
    const UiTexts& Texts() const { return uiTexts_; }
    void SetTexts(const UiTexts& texts);

    // Also finishes a streamed document (only into its own path).
    bool ExportPdf(const std::string& path) const;
    // Page n (1-based) onto a painter whose unit is one twip.
    void paintPage(int n, QPainter& painter) const;
    // The pages recorded so far (all of them once the document is ended).
    const std::vector<PrintPage>& Pages() const { return pages_; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    bool DocFinished() const { return finished_; }

    // --- preview --------------------------------------------------------
    // Whole page, page width, two pages side by side (the current one and
    // the next), thumbnails of every page (a click shows that page whole),
    // or a percentage of the printed size.
    enum class ZoomMode { WholePage, PageWidth, TwoPages, Thumbnails, Percent };
    int PreviewPage() const { return previewPage_; }
    void PreviewPage(int n);
    ZoomMode Zoom() const { return zoomMode_; }
    double ZoomPercent() const { return zoomPercent_; }
    void Zoom(ZoomMode mode, double percent = 100.0);
    // The pages in view and where they stand in the page view, in its
    // pixels; the page view scrolls inside the preview.
    struct Tile {
        int Page = 0;  // from 1
        QRectF Rect;
    };
    std::vector<Tile> Tiles() const;
    QWidget* PageViewWidget() const;
    // The zoom menu's entries, in the order of ZoomMenu.
    QMenu* ZoomMenu() const { return zoomMenu_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct TableState;
    struct TableLayout;
    class PageView;
    friend class TableCellRef;

    bool Drawing() const { return open_ && !pages_.empty(); }
    PrintPage& Page() { return pages_.back(); }
    void OpenPage();
    void ClosePage();
    void BreakPage();
    void AddOp(PrintOps::Op op);
    double LeftLimit() const;
    double RightLimit() const;
    double TopLimit() const;
    double BottomLimit() const;
    QPen MakePen() const;
    QBrush MakeBrush() const;
    void AddText(PrintFontCache::Made& font, const QColor& color, QPointF pivot, QPointF offset, const QString& line,
                 double angle, std::optional<QRectF> clip = {});
    void DrawHeaderFooter(const Parts& parts, bool top);

    void SetTableCell(int32_t setting, TableIndex r1, TableIndex c1, TableIndex r2, TableIndex c2, const Variant& v);
    Variant GetTableCell(int32_t setting, TableIndex r1, TableIndex c1) const;
    void DrawTable(TableState& table);
    double DrawTableRows(const TableState& t, const TableLayout& lay, int32_t first, int32_t last, double y0);
    void DrawTableCell(const TableState& t, const TableLayout& lay, int32_t r, int32_t c, const QRectF& rect);
    void DrawTableRules(const TableState& t, const TableLayout& lay, int32_t first, int32_t last,
                        const std::vector<double>& ys);

    void BuildPreview();
    void BuildZoomMenu();
    void ApplyUiFont();
    void RefreshPreview();
    void UpdatePreviewGeometry();
    double TileScale(double& roomW) const;
    void ClickPageView(QPointF at);

    std::vector<PrintPage> pages_;
    size_t lastOps_ = 0;  // steps of the page closed last
    std::string streamNext_;
    std::string docName_;
    std::unique_ptr<PdfStream> stream_;
    bool open_ = false;
    bool finished_ = false;

    int16_t orientation_ = 0;
    struct Band {
        std::string Joined;
        Parts Three;
        void SetJoined(std::string_view text);
        void SetParts(std::string_view left, std::string_view centre, std::string_view right);
    };
    Band header_, footer_;
    PrintFont headerFont_;
    double marginLeft_ = 1440, marginRight_ = 1440, marginTop_ = 1440, marginBottom_ = 1440;
    PrintFont font_;
    int32_t textColor_ = 0;
    double x_ = 0, y_ = 0;
    int16_t textAlign_ = 6;
    double textAngle_ = 0;
    double penWidth_ = 0;
    int32_t penColor_ = 0;
    int16_t penStyle_ = 0;
    int32_t brushColor_ = 0;
    int16_t brushStyle_ = 1;
    int16_t tableBorder_ = 7;
    int16_t finalSetting_ = 0;
    std::unique_ptr<TableState> table_;
    // Measuring does not change the document.
    mutable PrintFontCache fonts_;
    PrintTexts texts_;
    PageBreakHook pageBreakHook_;
    bool inPageBreakHook_ = false;

    std::unique_ptr<QPrinter> ownPrinter_;
    QPrinter* sharedPrinter_ = nullptr;
    int printedPages_ = 0;
    bool printStopped_ = false;
    UiTexts uiTexts_;

    int previewPage_ = 0;
    ZoomMode zoomMode_ = ZoomMode::WholePage;
    double zoomPercent_ = 100.0;
    QScrollArea* scroll_ = nullptr;
    PageView* view_ = nullptr;
    QToolButton* first_ = nullptr;
    QToolButton* prev_ = nullptr;
    QToolButton* next_ = nullptr;
    QToolButton* last_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QToolButton* viewButton_ = nullptr;
    QMenu* zoomMenu_ = nullptr;
};

// Qt colour of a &HBBGGRR value; the system colours (&H80000000 and up)
// print black.
QColor VSColor(int32_t bgr);
