#include "PrintOutput.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>

#include "print/kit/ReportTable.h"
#include "data/clsWELKORData.h"
#include "data/modMain.h"
#include "texts/modPrint_text.h"
#include "print/kit/modPrint_state.h"
#include "platform/print/PdfTarget.h"
#include "platform/print/PrinterOut.h"
#include "platform/print/PrintingWindow.h"
#include "platform/print/VSPrinter.h"
#include "platform/widgets/FileFilter.h"

namespace modPrint {

QPrinter& ProgramPrinter()
{
    State& kit = Kit();
    if (!kit.Printer) {
        kit.Printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
        kit.Printer->setPageSize(QPageSize(QPageSize::A4));
    }
    return *kit.Printer;
}

} // namespace modPrint

namespace PrintOutput {

std::unique_ptr<VSPrinter> FreshEngine(uint8_t kind)
{
    auto engine = std::make_unique<VSPrinter>();
    engine->SetPrinter(&modPrint::ProgramPrinter());
    engine->DocName(PdfTitle(kind));
    engine->DocProgram(modMain::kTitle);
    return engine;
}

void Forget(const VSPrinter* engine)
{
    if (engine && modPrint::HasKit() && modPrint::Kit().TargetPrinter == engine) modPrint::Kit().TargetPrinter = nullptr;
}

void Release(std::unique_ptr<VSPrinter>& engine)
{
    Forget(engine.get());
    engine.reset();
}

bool Compose(uint8_t kind, VSPrinter& engine, PrintSettings& settings, int32_t count, const List1<int32_t>& ids,
             int32_t studyMode)
{
    return modPrint::Kit().Reports.Run(kind, {.store = *modMain::App().gobjWelkorData,
                                              .printer = engine,
                                              .settings = settings,
                                              .count = count,
                                              .ids = ids,
                                              .studyMode = studyMode});
}

FloorRecord GuideHeader(const clsWELKORData& store, const GirderRecord& girder)
{
    FloorRecord header = store.GetProjectFloor();
    FloorRecord own;
    if (store.GetFloor(girder.FloorID, own, 0) == 1) header.FloorName = own.FloorName;
    return header;
}

bool ComposeGuide(VSPrinter& engine, const GirderRecord& girder, const SleeveRecord& sleeve, const CalcResult& result)
{
    const clsWELKORData& store = *modMain::App().gobjWelkorData;
    return modPrint::Kit().Reports.RunGuide(store, engine, GuideHeader(store, girder), girder, sleeve, result);
}

bool Send(VSPrinter& engine)
{
    if (!engine.DocFinished()) return false;
    // A file chosen in the printer set-up stays chosen: never replace it unasked.
    QPrinter& printer = engine.Printer();
    const QString file = printer.outputFileName();
    if (!file.isEmpty() && !MayReplace(file.toStdString())) return false;
    printer.setDocName(QString::fromStdString(engine.DocName()));
    printer.setCreator(QString::fromStdString(engine.DocProgram()));
    if (engine.PrintDoc(true)) return true;
    modMain::MsgError(PrintFailureText(engine.Printer(), engine.Texts().Device));
    return false;
}

std::string PrintFailureText(const QPrinter& printer, const std::string& deviceLine)
{
    std::string text = "印刷できませんでした。\n";
    if (!PrintPageOut::HasTarget(printer))
        return text + "出力先のプリンタも出力ファイルも選ばれていません。\n"
                      "「プリンタ設定」でプリンタか出力ファイルを選ぶか、「PDF出力」でPDFファイルに出力してください。";
    const PrintTarget target = DescribePrinter(printer);
    text += PrintingWindow::Fill(QString::fromStdString(deviceLine), {target.Name, target.Port}).toStdString();
    const QString file = printer.outputFileName();
    if (file.isEmpty()) return text + "\nプリンタが印刷を受け付けませんでした。";
    const QDir folder = QFileInfo(file).absoluteDir();
    if (!folder.exists()) return text + "\nフォルダ " + QDir::toNativeSeparators(folder.path()).toStdString() + " がありません。";
    return text + "\nこのファイルに書き込めません。";
}

namespace {

constexpr const char* kPdfDialogTitle = "PDFファイルに出力";
constexpr const char* kPdfFilter = "PDFファイル (*.pdf)|*.pdf|";

std::string ReportName(uint8_t kind)
{
    switch (kind) {
    case modPrint::kStrengthSheets: return "耐力図";
    case modPrint::kQuantityTable: return "ウェルコル数量表";
    case modPrint::kSelectionTable: return "選定表";
    case modPrint::kBatchDocument: return "検討書";
    case modPrint::kRangeTable: return "設置可否範囲表";
    case modPrint::kSelectionGuide: return "選定要領";
    case modPrint::kSectionCalcList: return "断面算定表";
    default: return "印刷";
    }
}

QString FileNamePart(const std::string& text)
{
    QString s = QString::fromStdString(modPrint::JoinLines(text)).trimmed();
    for (QChar& ch : s)
        if (ch < QChar(0x20) || QStringLiteral("\\/:*?\"<>|").contains(ch)) ch = u'_';
    return s;
}

} // namespace

std::string PdfFileName(uint8_t kind)
{
    const modMain::State& app = modMain::App();
    QString project = app.gobjWelkorData ? FileNamePart(app.gobjWelkorData->GetProjectFloor().Bukken) : QString();
    const QFileInfo projectFile(QString::fromStdString(app.gstrProjectFile));
    if (project.isEmpty() && !app.gstrProjectFile.empty()) project = FileNamePart(projectFile.completeBaseName().toStdString());
    const QString name = (project.isEmpty() ? QString() : project + u'_') + QString::fromStdString(ReportName(kind)) + ".pdf";
    if (app.gstrProjectFile.empty()) return name.toStdString();
    return QDir(projectFile.absolutePath()).filePath(name).toStdString();
}

std::string PdfTitle(uint8_t kind)
{
    const modMain::State& app = modMain::App();
    const std::string project = app.gobjWelkorData ? app.gobjWelkorData->GetProjectFloor().Bukken : std::string();
    return project.empty() ? ReportName(kind) : ReportName(kind) + " - " + project;
}

bool MayReplace(const std::string& path)
{
    const QFileInfo file(QString::fromStdString(path));
    if (!file.exists()) return true;
    const std::string question = file.fileName().toStdString() + " は既にあります。\n上書きしますか？";
    return modMain::MsgQuestion(question) == static_cast<int32_t>(Services::Answer::Yes);
}

std::optional<std::string> ChoosePdfFile(uint8_t kind)
{
    Services* services = modMain::App().services;
    if (services == nullptr) return std::nullopt;
    const std::optional<std::string> chosen = services->GetNewFileName(kPdfDialogTitle, kPdfFilter, PdfFileName(kind));
    if (!chosen || chosen->empty()) return std::nullopt;
    const std::string path = FileFilter::WithSuffix(*chosen, FileFilter::SuffixAt(kPdfFilter, 0));
    if (!MayReplace(path)) return std::nullopt;
    return path;
}

bool WritePdf(const VSPrinter& engine, const std::string& path)
{
    if (engine.DocFinished() && engine.ExportPdf(path)) return true;
    // A folder that takes no file keeps even a writable PDF in it: the new
    // one is written beside it first.
    const std::optional<std::string> closed = PdfTarget::ClosedFolder(path);
    const std::string why = closed ? "フォルダ「" + *closed + "」に書き込みが許可されていないため、" : std::string();
    modMain::MsgError(why + "PDFファイルを書き込めませんでした。\n" + path);
    return false;
}

void TellNothingToPrint()
{
    if (Services* services = modMain::App().services)
        services->MsgBox("印刷する梁が選択されていません。", Services::Buttons::Ok, Services::Icon::Exclamation,
                         modMain::kTitle);
}

} // namespace PrintOutput
