#include "dlgPreview.h"

#include <QFrame>
#include <cmath>
#include <QPushButton>
#include <optional>
#include <string>

#include "PrintDialogIcons.h"
#include "PrintOutput.h"
#include "controls/Guarded.h"
#include "print/kit/ReportTable.h"
#include "platform/ui/TwipsGeometry.h"
#include "controls/zKTForm.h"
#include "print/kit/modPrint_state.h"
#include "print/guide/SelectionGuide.h"
#include "data/modMain.h"
#include "platform/print/VSPrinter.h"
#include "platform/zQJGetSys.h"

namespace {

constexpr const char* kPreviewIniFile = "Welkor3.ini";
constexpr int32_t kPanelHeight = 510;
// Share of the screen's work area the dialog takes when no placement was
// kept: a whole page is then shown at a readable size.
constexpr double kFirstShare = 0.9;

void SetPreviewBusy(bool busy)
{
    if (modMain::HasApp() && modMain::App().services) modMain::App().services->SetBusy(busy);
}

// Busy while f runs, whatever it lets out.
template <class F>
void Busy(F&& f)
{
    SetPreviewBusy(true);
    try {
        f();
    } catch (...) {
        SetPreviewBusy(false);
        throw;
    }
    SetPreviewBusy(false);
}

} // namespace

dlgプレビュー::dlgプレビュー(QWidget* parent) : FormBase("dlgプレビュー", parent)
{
    SetCaption("印刷プレビュー");
    SetBorderStyle(2);
    SetEscapeCloses(true);  // no close button: Escape is the close box
    float left = 0, right = 0, top = 0, bottom = 0;
    Sys().GetScreenWorkArea(left, right, top, bottom);
    SetWidth(static_cast<int32_t>(std::lround((right - left) * kFirstShare)));
    SetHeight(static_cast<int32_t>(std::lround((bottom - top) * kFirstShare)));
    VSPrinter1 = new VSPrinter(this);
    VSPrinter1->setObjectName(QStringLiteral("VSPrinter1"));
    VSPrinter1->SetPrinter(&modPrint::ProgramPrinter());
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    cmdPrint = new QPushButton(QStringLiteral("      印刷"), Panel1);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    PrintDialogIcons::Decorate(cmdPrint, PrintDialogIcons::Print(), 22);
    TwipsGeometry::Place(cmdPrint, 60, 45, 1500, 420);
    cmdPdf = new QPushButton(QStringLiteral("      PDF出力"), Panel1);
    cmdPdf->setObjectName(QStringLiteral("cmdPdf"));
    cmdPdf->setToolTip(QStringLiteral("この帳票をPDFファイルに出力します"));
    PrintDialogIcons::Decorate(cmdPdf, PrintDialogIcons::Pdf(), 22);
    TwipsGeometry::Place(cmdPdf, 1620, 45, 1500, 420);
    connect(cmdPrint, &QPushButton::clicked, this,
            [this] { Guard::Run([&] { cmdPrint_Click(); }, "印刷できませんでした。"); });
    connect(cmdPdf, &QPushButton::clicked, this, [this] { Guard::Run([&] { cmdPdf_Click(); }); });
}

dlgプレビュー::~dlgプレビュー()
{
    PrintOutput::Forget(VSPrinter1);
    PrintOutput::Release(VSPrinter2);
}

void dlgプレビュー::Form_Load()
{
    try {
        zKTForm::RestoreFormPos(*this, kPreviewIniFile, "dlgプレビュー", 0, 0, -1, -1);
    } catch (...) {
    }
    Form_Resize();
}

void dlgプレビュー::Form_Unload(bool& /*cancel*/)
{
    try {
        zKTForm::SaveFormPos(*this, kPreviewIniFile, "dlgプレビュー");
    } catch (...) {
    }
}

void dlgプレビュー::resizeEvent(QResizeEvent* e)
{
    FormBase::resizeEvent(e);
    try {
        Form_Resize();
    } catch (...) {
    }
}

// The preview fills the window above the panel of the print button, which
// keeps its place at the bottom.
void dlgプレビュー::Form_Resize()
{
    const double w = ScaleWidth(), h = ScaleHeight();
    TwipsGeometry::Place(VSPrinter1, 60, 60, w - 210, h - 570);
    TwipsGeometry::Place(Panel1, 0, h - kPanelHeight, w, kPanelHeight);
}

bool dlgプレビュー::Render(VSPrinter& engine)
{
    if (Kind != modPrint::kSelectionGuide) {
        PrintOutput::Compose(Kind, engine, Settings, Count, Ids, StudyMode);
        return true;
    }
    // A guide that failed is told; the preview then shows the pages it
    // composed, but they are never printed.
    if (PrintOutput::ComposeGuide(engine, Girder, Sleeve, Result) ||
        !modPrint::Kit().Reports.Has(modPrint::kSelectionGuide))
        return true;
    modMain::MsgError(modPrint::kGuideFailed);
    return false;
}

void dlgプレビュー::RenderAndShow(QWidget* owner)
{
    Load();
    Busy([&] { Render(*VSPrinter1); });
    Show(1, owner);
}

// A new document from the kept arguments, numbered from the start page
// again exactly as the one shown; the preview stays open.
void dlgプレビュー::cmdPrint_Click()
{
    bool composed = false;
    Busy([&] {
        PrintOutput::Release(VSPrinter2);
        VSPrinter2 = PrintOutput::FreshEngine(Kind);
        composed = Render(*VSPrinter2);
    });
    if (composed) PrintOutput::Send(*VSPrinter2);
}

// The file is asked for first, so a cancel composes nothing; the document
// written is composed anew as a printed one is.
void dlgプレビュー::cmdPdf_Click()
{
    const std::optional<std::string> file = PrintOutput::ChoosePdfFile(Kind);
    if (!file) return;
    bool composed = false;
    Busy([&] {
        PrintOutput::Release(VSPrinter2);
        VSPrinter2 = PrintOutput::FreshEngine(Kind);
        VSPrinter2->StreamPdf(*file);  // written as composed, as the print dialog's
        composed = Render(*VSPrinter2);
    });
    if (composed) PrintOutput::WritePdf(*VSPrinter2, *file);
}

// ---- entries ---------------------------------------------------------------------

void dlgプレビュー::Preview(uint8_t kind, PrintSettings& settings, int32_t count, const List1<int32_t>& ids,
                            int32_t studyMode, QWidget* owner)
{
    dlgプレビュー form;
    form.Kind = kind;
    form.Settings = settings;
    form.Count = count;
    form.Ids = ids;
    form.StudyMode = kind == modPrint::kBatchDocument ? studyMode : 0;
    form.RenderAndShow(owner);
}

void dlgプレビュー::PreviewStrengthSheets(PrintSettings& settings, int32_t count, const List1<int32_t>& ids,
                                          QWidget* owner)
{
    Preview(modPrint::kStrengthSheets, settings, count, ids, 0, owner);
}

void dlgプレビュー::PreviewQuantityTable(PrintSettings& settings, int32_t count, const List1<int32_t>& ids,
                                         QWidget* owner)
{
    Preview(modPrint::kQuantityTable, settings, count, ids, 0, owner);
}

void dlgプレビュー::PreviewSelectionTable(PrintSettings& settings, int32_t count, const List1<int32_t>& ids,
                                          QWidget* owner)
{
    Preview(modPrint::kSelectionTable, settings, count, ids, 0, owner);
}

void dlgプレビュー::PreviewBatch(PrintSettings& settings, int32_t count, const List1<int32_t>& ids,
                                 int32_t studyMode, QWidget* owner)
{
    Preview(modPrint::kBatchDocument, settings, count, ids, studyMode, owner);
}

void dlgプレビュー::PreviewRangeTable(PrintSettings& settings, int32_t count, const List1<int32_t>& ids,
                                      QWidget* owner)
{
    Preview(modPrint::kRangeTable, settings, count, ids, 0, owner);
}

void dlgプレビュー::PreviewSectionCalcList(PrintSettings& settings, int32_t count, const List1<int32_t>& ids,
                                           QWidget* owner)
{
    Preview(modPrint::kSectionCalcList, settings, count, ids, 0, owner);
}

void dlgプレビュー::PreviewSelectionGuide(const CalcResult& result, const GirderRecord& girder,
                                          const SleeveRecord& sleeve, QWidget* owner)
{
    dlgプレビュー form;
    form.Kind = modPrint::kSelectionGuide;
    form.Result = result;
    form.Girder = girder;
    form.Sleeve = sleeve;
    form.RenderAndShow(owner);
}
