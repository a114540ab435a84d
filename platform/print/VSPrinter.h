#pragma once
// The print and preview control the reports draw on: a PrintRecorder that
// shows its finished document (page by page, zoomed, scrolled) and prints
// it. Reports never run twice for a preview.
#include <QPrinter>
#include <QRectF>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "PrintRecorder.h"

class QComboBox;
class QLabel;
class QMenu;
class QScrollArea;
class QToolButton;

class VSPrinter : public QWidget, public PrintRecorder {
    Q_OBJECT

public:
    explicit VSPrinter(QWidget* parent = nullptr);
    ~VSPrinter() override;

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

    void DocumentChanged(bool ended) override;

private:
    class PageView;

    void BuildPreview();
    void BuildZoomMenu();
    void ApplyUiFont();
    void RefreshPreview();
    void UpdatePreviewGeometry();
    double TileScale(double& roomW) const;
    void ClickPageView(QPointF at);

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
