#pragma once
// dlgプレビュー ("印刷プレビュー"): one report on screen, printed on request.
// Each entry keeps its arguments, renders the report into the visible
// engine VSPrinter1 and shows the dialog modally over the window that
// called it. Its print button renders the same report once more, with the
// kept arguments, on a fresh engine VSPrinter2 and prints that one: the
// previewed document itself never goes to the printer. Its PDF button
// writes such a rendering into a file, as the print dialog's does.
#include <cstdint>
#include <memory>

#include "calc/CalcResult.h"
#include "common/List1.h"
#include "controls/FormBase.h"
#include "data/GirderRecord.h"
#include "data/SleeveRecord.h"
#include "platform/print/PrintSettings.h"

class QFrame;
class QPushButton;
class VSPrinter;

class dlgプレビュー : public FormBase {
public:
    // ---- entries: each returns when the preview has closed ------------------------
    static void PreviewStrengthSheets(PrintSettings& settings, int32_t count, const List1<int32_t>& ids,
                                      QWidget* owner);
    static void PreviewQuantityTable(PrintSettings& settings, int32_t count, const List1<int32_t>& ids,
                                     QWidget* owner);
    static void PreviewSelectionTable(PrintSettings& settings, int32_t count, const List1<int32_t>& ids,
                                      QWidget* owner);
    static void PreviewBatch(PrintSettings& settings, int32_t count, const List1<int32_t>& ids, int32_t studyMode,
                             QWidget* owner);
    static void PreviewRangeTable(PrintSettings& settings, int32_t count, const List1<int32_t>& ids, QWidget* owner);
    static void PreviewSectionCalcList(PrintSettings& settings, int32_t count, const List1<int32_t>& ids,
                                       QWidget* owner);
    // The selection guide of one opening with the result of one ring.
    static void PreviewSelectionGuide(const CalcResult& result, const GirderRecord& girder, const SleeveRecord& sleeve,
                                      QWidget* owner);
    // Kinds 1 to 5 and 7; the study mode is read for the batch document.
    static void Preview(uint8_t kind, PrintSettings& settings, int32_t count, const List1<int32_t>& ids,
                        int32_t studyMode, QWidget* owner);

    explicit dlgプレビュー(QWidget* parent = nullptr);
    ~dlgプレビュー() override;

    // ---- kept arguments ----------------------------------------------------------
    uint8_t Kind = 0;
    PrintSettings Settings;
    int32_t Count = 0;
    List1<int32_t> Ids;
    int32_t StudyMode = 0;
    CalcResult Result;
    GirderRecord Girder;
    SleeveRecord Sleeve;

    // ---- controls ----------------------------------------------------------------
    VSPrinter* VSPrinter1;
    std::unique_ptr<VSPrinter> VSPrinter2;  // fresh for every print
    QFrame* Panel1;
    QPushButton* cmdPrint;
    QPushButton* cmdPdf;

    // The kept report onto an engine: kind 6 with a header built afresh.
    // False, after telling the user, for a selection guide that failed.
    bool Render(VSPrinter& engine);
    void cmdPrint_Click();
    void cmdPdf_Click();
    void Form_Resize();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // Renders into VSPrinter1 (loading the dialog first, so its placement
    // is back before the report is drawn) and shows it over owner.
    void RenderAndShow(QWidget* owner);
};
