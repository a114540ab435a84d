// The print dialog's output: which report each style calls and with what,
// printing to the program's printer (PDF here), the preview and the
// printer set-up.
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTest>
#include <stdexcept>

#include "PrintDialogFixture.h"
#include "print/sheets/modPrint_sheets.h"
#include "tests/support/DropPrivileges.h"
#include "tests/support/KeptFolder.h"

namespace {

using namespace PrintDialogTest;
using PrintDialog = Fixture;

// Leaves no style button selected.
void ClearStyles(dlg印刷& d)
{
    for (QRadioButton* b : d.optStyle) {
        b->setAutoExclusive(false);
        b->setChecked(false);
    }
    for (QRadioButton* b : d.optStyle2) {
        b->setAutoExclusive(false);
        b->setChecked(false);
    }
}

// Strength sheets of the selection go once to the printer; the dialog
// stays open.
TEST_F(PrintDialog, PrintsTheChosenReportOnTheProgramsPrinter)
{
    dlg印刷& d = Open(1);
    d.optStyle[0]->setChecked(true);
    d.cmdPrint->click();
    EXPECT_TRUE(d.IsLoaded());
    EXPECT_TRUE(d.isVisible());
    ASSERT_TRUE(QFile::exists(PdfPath()));
    ASSERT_NE(d.VSPrinter1, nullptr);
    EXPECT_EQ(d.VSPrinter1->PrintedPages(), d.VSPrinter1->PageCount());
    EXPECT_EQ(PdfPageCount(PdfPath()), d.VSPrinter1->PageCount());
    const std::string text = RunTool("pdftotext", {PdfPath(), "-"});
    EXPECT_NE(text.find("ウェルコルⅡ工法 耐力図"), std::string::npos);
    EXPECT_NE(text.find("テスト物件"), std::string::npos);
    if (const QString keep = KeptFolder(); !keep.isEmpty()) {
        QDir().mkpath(keep);
        QFile::remove(keep + QStringLiteral("/print-dialog.pdf"));
        EXPECT_TRUE(QFile::copy(PdfPath(), keep + QStringLiteral("/print-dialog.pdf")));
    }
    EXPECT_TRUE(fake.messages.empty());
}

// Each style button calls its report kind with the collected beams, as a
// document of its own; the batch document gets the study mode.
TEST_F(PrintDialog, EachStyleCallsItsReport)
{
    struct Case {
        int32_t mode;
        int button;
        uint8_t kind;
    };
    const Case cases[] = {
        {1, 0, 1}, {1, 1, 3}, {1, 2, 2}, {1, 3, 4}, {1, 4, 7}, {2, 0, 5}, {2, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NumText::FromDouble(c.mode) + "/" + NumText::FromDouble(c.button));
        kit.Reports = modPrint::ReportTable();
        RecordingReport(c.kind);
        calls.clear();
        dlg印刷& d = Open(c.mode);
        (c.mode == 1 ? d.optStyle[static_cast<size_t>(c.button)] : d.optStyle2[static_cast<size_t>(c.button)])
            ->setChecked(true);
        d.cmdPrint_Click();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].count, 4);
        EXPECT_EQ(calls[0].ids, (std::vector<int32_t>{b1, b2, g1, r1}));
        EXPECT_FALSE(calls[0].inBatch);
        if (c.kind == modPrint::kBatchDocument) {
            EXPECT_EQ(calls[0].studyMode, c.mode);
        }
        EXPECT_EQ(PdfPageCount(PdfPath()), 4);
        Close();
    }
}

// The first selected button of the study mode's group decides; none
// selected composes nothing.
TEST_F(PrintDialog, FirstSelectedStyleDecidesNoneComposesNothing)
{
    for (const int kind : {1, 3, 4, 5}) RecordingReport(static_cast<uint8_t>(kind));
    dlg印刷& d = Open(1);
    ClearStyles(d);
    d.cmdPrint_Click();
    d.cmdPreview_Click();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(QFile::exists(PdfPath()));
    EXPECT_EQ(d.VSPrinter1, nullptr);

    d.optStyle[3]->setChecked(true);
    d.optStyle[1]->setChecked(true);
    d.optStyle2[0]->setChecked(true);
    d.cmdPrint_Click();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0].inBatch);  // kind 3, not the batch of button 3
    EXPECT_EQ(PdfPageCount(PdfPath()), 4);
}

// Styles whose report the program does not hold compose and print nothing.
TEST_F(PrintDialog, StyleWithoutAReportPrintsNothing)
{
    kit.Reports = modPrint::ReportTable();
    dlg印刷& d = Open(1);
    d.optStyle[1]->setChecked(true);
    d.cmdPrint_Click();
    EXPECT_FALSE(QFile::exists(PdfPath()));
    EXPECT_TRUE(fake.messages.empty());
}

// With no beam chosen there is nothing to print: printing, the preview
// and PDF output each say so instead of giving a blank page.
TEST_F(PrintDialog, EmptySelectionSaysThereIsNothingToPrint)
{
    RecordingReport(1);
    for (const int32_t id : {floor1, floor2, floorR}) SetFloorFlag(id, 0);
    dlg印刷& d = Open(1);
    d.optStyle[0]->setChecked(true);
    const std::string pdf = (dir.path() + QStringLiteral("/chosen.pdf")).toStdString();
    struct Case {
        const char* what;
        QPushButton* button;
    };
    for (const Case& c : {Case{"print", d.cmdPrint}, Case{"preview", d.cmdPreview}, Case{"pdf", d.cmdPdf}}) {
        SCOPED_TRACE(c.what);
        fake.messages.clear();
        fake.fileNames = {pdf};
        // A preview that opened anyway is closed again (and counted).
        bool previewed = false;
        QTimer guard;
        guard.setInterval(10);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            for (FormBase* f : Forms::Loaded())
                if (f->Name() == "dlgプレビュー" && f->isVisible()) {
                    previewed = true;
                    f->Unload();
                }
        });
        guard.start();
        c.button->click();
        guard.stop();
        EXPECT_FALSE(previewed);
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].text, "印刷する梁が選択されていません。");
        EXPECT_EQ(fake.messages[0].icon, Services::Icon::Exclamation);
        EXPECT_EQ(fake.messages[0].title, modMain::kTitle);
        EXPECT_TRUE(fake.fileDialogs.empty());
    }
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(QFile::exists(PdfPath()));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
    // One beam chosen prints again.
    SetFloorFlag(floor1, 1);
    d.cmdPrint_Click();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].ids, (std::vector<int32_t>{b1, b2}));
}

// PDF output in the dialog itself: the name offered is the project's and
// the report's, beside the project file; the chosen file gets the report.
TEST_F(PrintDialog, PdfOutputOffersANameAfterProjectAndReport)
{
    for (const int kind : {1, 2, 3, 4, 7}) RecordingReport(static_cast<uint8_t>(kind));
    struct Case {
        int button;
        std::string bukken, projectFile;
        std::string offered;  // in dir when the project has a file
    };
    const std::string folder = (dir.path() + QStringLiteral("/")).toStdString();
    const std::vector<Case> cases{
        {4, "テスト物件", folder + "案件.WKR", folder + "テスト物件_断面算定表.pdf"},
        {0, "テスト物件", folder + "案件.WKR", folder + "テスト物件_耐力図.pdf"},
        {1, "テスト物件", "", "テスト物件_選定表.pdf"},
        {2, "", folder + "案件.WKR", folder + "案件_ウェルコル数量表.pdf"},
        {3, "A/B:棟\r\n2期", "", "A_B_棟　2期_検討書.pdf"},
        {4, "", "", "断面算定表.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offered);
        FloorRecord head = store().GetProjectFloor();
        head.Bukken = c.bukken;
        store().SetFloor(head, false);
        app.gstrProjectFile = c.projectFile;
        dlg印刷& d = Open(1);
        d.optStyle[static_cast<size_t>(c.button)]->setChecked(true);
        fake.fileDialogs.clear();
        calls.clear();
        fake.fileNames = {std::nullopt};  // cancelled: nothing composed
        d.cmdPdf->click();
        ASSERT_EQ(fake.fileDialogs.size(), 1u);
        EXPECT_EQ(fake.fileDialogs[0].text, c.offered);
        EXPECT_EQ(fake.fileDialogs[0].title, "PDFファイルに出力");
        EXPECT_NE(fake.fileDialogs[0].prompt.find("*.pdf"), std::string::npos);
        EXPECT_TRUE(calls.empty());
        Close();
    }
    EXPECT_TRUE(fake.messages.empty());
}

// A file dialog that fails outright: the failure is told, the dialog stays
// open and its next output runs.
class FailingFileDialog : public FakeServices {
public:
    std::optional<std::string> GetSaveFileName(const std::string&, const std::string&, const std::string&) override
    {
        throw std::runtime_error("ファイルの選択画面を開けません");
    }
};

TEST_F(PrintDialog, AButtonThatFailsIsToldAndTheDialogGoesOn)
{
    RecordingReport(7);
    dlg印刷& d = Open(1);
    d.optStyle[4]->setChecked(true);
    FailingFileDialog failing;
    app.services = &failing;
    d.cmdPdf->click();
    app.services = &fake;
    ASSERT_EQ(failing.messages.size(), 1u);
    EXPECT_EQ(failing.messages[0].text, "処理を続行できませんでした。\nファイルの選択画面を開けません");
    EXPECT_EQ(failing.messages[0].icon, Services::Icon::Critical);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(d.IsLoaded());
    fake.fileNames = {std::nullopt};
    d.cmdPdf->click();
    EXPECT_EQ(fake.fileDialogs.size(), 1u);
    EXPECT_TRUE(fake.messages.empty());
}

// The chosen file gets the composed report, ".pdf" added when the name has
// no such ending; the printer is not used.
TEST_F(PrintDialog, PdfOutputWritesTheChosenFile)
{
    RecordingReport(7);
    dlg印刷& d = Open(1);
    d.optStyle[4]->setChecked(true);
    const QString chosen = dir.path() + QStringLiteral("/算定表");
    fake.fileNames = {chosen.toStdString()};
    d.cmdPdf->click();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].count, 4);
    EXPECT_EQ(PdfPageCount(chosen + QStringLiteral(".pdf")), 4);
    EXPECT_NE(RunTool("pdftotext", {chosen + QStringLiteral(".pdf"), "-"}).find("beam " + NumText::FromDouble(g1)),
              std::string::npos);
    EXPECT_FALSE(QFile::exists(PdfPath()));
    EXPECT_TRUE(fake.messages.empty());
    // A file that cannot be written is told.
    fake.fileNames = {(dir.path() + QStringLiteral("/no-such-folder/x.pdf")).toStdString()};
    d.cmdPdf->click();
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].icon, Services::Icon::Critical);
    EXPECT_NE(fake.messages[0].text.find("PDFファイルを書き込めませんでした。"), std::string::npos);
}

// The range table's PDF is named and titled after the report its pages
// head, "設置可否範囲表", though the dialog's button reads "設置可否判定表".
TEST_F(PrintDialog, RangeTablePdfIsTitledAsItsPages)
{
    dlg印刷& d = Open(2);
    QTest::mouseClick(d.optStyle2[0], Qt::LeftButton);
    ASSERT_TRUE(d.optStyle2[0]->isChecked());
    const QString chosen = dir.path() + QStringLiteral("/範囲表.pdf");
    fake.fileNames = {chosen.toStdString()};
    QTest::mouseClick(d.cmdPdf, Qt::LeftButton);
    ASSERT_EQ(fake.fileDialogs.size(), 1u);
    EXPECT_EQ(fake.fileDialogs[0].text, "テスト物件_設置可否範囲表.pdf");
    ASSERT_GT(PdfPageCount(chosen), 0);
    EXPECT_STRICT_PDF(chosen);
    const QString info = QString::fromStdString(RunTool("pdfinfo", {chosen}));
    QString title;
    for (const QString& line : info.split(u'\n'))
        if (line.startsWith(QStringLiteral("Title:"))) title = line.mid(6).trimmed();
    EXPECT_EQ(title.toStdString(), "設置可否範囲表 - テスト物件") << info.toStdString();
    EXPECT_NE(RunTool("pdftotext", {"-enc", "UTF-8", "-f", "1", "-l", "1", chosen, "-"})
                  .find("ウェルコルⅡ工法 設置可否範囲表"),
              std::string::npos);
    EXPECT_TRUE(fake.messages.empty());
}

// The program's PDF files name it as their creator and producer: the
// program hands its name to the engine, which has none of its own. Read
// back by the strict reader and pdfinfo, from the dialog's file and from
// the preview's.
TEST_F(PrintDialog, PdfFilesNameTheProgram)
{
    dlg印刷& d = Open(2);
    QTest::mouseClick(d.optStyle2[0], Qt::LeftButton);
    const QString chosen = dir.path() + QStringLiteral("/範囲表.pdf");
    const QString previewed = dir.path() + QStringLiteral("/プレビュー.pdf");
    fake.fileNames = {chosen.toStdString(), previewed.toStdString()};
    QTest::mouseClick(d.cmdPdf, Qt::LeftButton);
    WhenShown("dlgプレビュー", [&](FormBase& f) {
        dynamic_cast<dlgプレビュー&>(f).cmdPdf_Click();
        f.Unload();
    });
    d.cmdPreview_Click();
    for (const QString& pdf : {chosen, previewed}) {
        SCOPED_TRACE(pdf.toStdString());
        ASSERT_GT(PdfPageCount(pdf), 0);
        EXPECT_STRICT_PDF(pdf);
        std::map<std::string, std::string> info = PdfPages::Info(pdf);
        EXPECT_EQ(info["Creator"], "ウェルコルⅡ工法検討システム4");
        EXPECT_EQ(info["Producer"], "ウェルコルⅡ工法検討システム4");
    }
    EXPECT_TRUE(fake.messages.empty());
}

// A print into the file the printer set-up chose is titled and made as
// the program's own PDF files are: the report and the project, the
// program. From the dialog's print and from the preview's.
TEST_F(PrintDialog, APrintedFileIsTitledAsTheProgramsPdfFiles)
{
    RecordingReport(7);
    struct Case {
        int32_t studyMode;
        bool fromPreview;
        const char* title;
    };
    const Case cases[] = {
        {1, false, "断面算定表 - テスト物件"},
        {2, true, "設置可否範囲表 - テスト物件"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        QFile::remove(PdfPath());
        dlg印刷& d = Open(c.studyMode);
        (c.studyMode == 1 ? d.optStyle[4] : d.optStyle2[0])->setChecked(true);
        if (c.fromPreview) {
            WhenShown("dlgプレビュー", [](FormBase& f) {
                dynamic_cast<dlgプレビュー&>(f).cmdPrint_Click();
                f.Unload();
            });
            d.cmdPreview_Click();
        } else {
            QTest::mouseClick(d.cmdPrint, Qt::LeftButton);
        }
        ASSERT_GT(PdfPageCount(PdfPath()), 0);
        std::map<std::string, std::string> info = PdfPages::Info(PdfPath());
        EXPECT_EQ(info["Title"], c.title);
        EXPECT_EQ(info["Creator"], "ウェルコルⅡ工法検討システム4");
        Close();
    }
    EXPECT_TRUE(fake.messages.empty());
}

// A read-only file is not replaced, even when the user says to, as a
// project save refuses one: the user is told and the file stays as it was.
TEST_F(PrintDialog, PdfOutputKeepsAReadOnlyFile)
{
    RecordingReport(7);
    const QString chosen = dir.path() + QStringLiteral("/read-only.pdf");
    {
        QFile earlier(chosen);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier batch");
    }
    ASSERT_TRUE(QFile::setPermissions(chosen, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    fake.answers = {Services::Answer::Yes};
    fake.fileNames = {chosen.toStdString()};
    dlg印刷& d = Open(1);
    d.optStyle[4]->setChecked(true);
    d.cmdPdf->click();
    ASSERT_EQ(fake.messages.size(), 2u);
    EXPECT_EQ(fake.messages[1].icon, Services::Icon::Critical);
    EXPECT_EQ(fake.messages[1].text, "PDFファイルを書き込めませんでした。\n" + chosen.toStdString());
    QFile kept(chosen);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("earlier batch"));
    EXPECT_EQ(QDir(dir.path()).entryList({"*read-only*", ".welkor*"}, QDir::Files | QDir::Hidden),
              QStringList{"read-only.pdf"});
}

// A writable PDF in a folder where the user may make no file cannot be
// replaced either: its new version is written beside it first. The message
// names the folder, which is what the user must mend.
TEST_F(PrintDialog, PdfOutputNamesAFolderThatTakesNoFile)
{
    RecordingReport(7);
    const QString folder = dir.path() + QStringLiteral("/closed");
    const QString chosen = folder + QStringLiteral("/report.pdf");
    ASSERT_TRUE(QDir().mkpath(folder));
    {
        QFile earlier(chosen);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier batch");
    }
    const auto all = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(chosen, all | QFileDevice::WriteOwner | QFileDevice::WriteGroup |
                                                  QFileDevice::WriteOther));
    ASSERT_TRUE(QFile::setPermissions(folder, all | QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                                                  QFileDevice::ExeOther));
    fake.answers = {Services::Answer::Yes};
    fake.fileNames = {chosen.toStdString()};
    dlg印刷& d = Open(1);
    d.optStyle[4]->setChecked(true);
    DropPrivileges::Run(dir.path().toStdString(), [&] {
        d.cmdPdf->click();
        ASSERT_EQ(fake.messages.size(), 2u);
        EXPECT_EQ(fake.messages[1].icon, Services::Icon::Critical);
        EXPECT_EQ(fake.messages[1].text, "フォルダ「" + folder.toStdString() +
                                             "」に書き込みが許可されていないため、PDFファイルを書き込めませんでした。\n" +
                                             chosen.toStdString());
        QFile kept(chosen);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("earlier batch"));
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"report.pdf"});
    });
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// An existing file is replaced only when the user says so, whether it was
// chosen for PDF output or stays chosen as the printer's file.
TEST_F(PrintDialog, ExistingFileIsReplacedOnlyWhenAsked)
{
    RecordingReport(7);
    const QString chosen = dir.path() + QStringLiteral("/earlier.pdf");
    struct Case {
        const char* what;
        bool pdfButton;
        Services::Answer answer;
        bool replaced;
    };
    const Case cases[] = {
        {"pdf, keep", true, Services::Answer::No, false},
        {"pdf, replace", true, Services::Answer::Yes, true},
        {"printer file, keep", false, Services::Answer::No, false},
        {"printer file, replace", false, Services::Answer::Yes, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString target = c.pdfButton ? chosen : PdfPath();
        {
            QFile earlier(target);
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly | QIODevice::Truncate));
            earlier.write("earlier batch");
        }
        fake.messages.clear();
        fake.answers = {c.answer};
        fake.fileNames = {chosen.toStdString()};
        dlg印刷& d = Open(1);
        d.optStyle[4]->setChecked(true);
        (c.pdfButton ? d.cmdPdf : d.cmdPrint)->click();
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].buttons, Services::Buttons::YesNo);
        EXPECT_EQ(fake.messages[0].text, QFileInfo(target).fileName().toStdString() + " は既にあります。\n上書きしますか？");
        QFile after(target);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll() == "earlier batch", !c.replaced);
        if (c.replaced) {
            EXPECT_EQ(PdfPageCount(target), 4);
        }
        Close();
    }
}

// The options reach the report as the dialog shows them; without page
// numbers the start page still starts the count.
TEST_F(PrintDialog, ReportReceivesTheOptions)
{
    RecordingReport(1);
    dlg印刷& d = Open(1);
    d.optStyle[0]->setChecked(true);
    d.txtPage->setText(QStringLiteral("7"));
    d.txtPage_Validate();
    d.chkPage->setChecked(false);
    d.chkColor->setChecked(false);
    d.cbo数量表集計->setCurrentIndex(1);
    d.cmdPrint_Click();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].settings.StartPageNo, 7);
    EXPECT_FALSE(calls[0].settings.PagePrint);
    EXPECT_FALSE(calls[0].settings.ColorPrint);
    EXPECT_EQ(calls[0].settings.QtySum, 1);
    EXPECT_EQ(calls[0].settings.PrintMode, 0);
}

// A style chosen in study mode 2 is remembered as one of study mode 1 is.
TEST_F(PrintDialog, RemembersTheStyleOfStudyMode2)
{
    dlg印刷& d = Open(2);
    d.optStyle2[1]->setChecked(true);
    EXPECT_EQ(d.Settings.PrintMode2, 1);
    Close();
    EXPECT_EQ(IniSection("dlg印刷")[IniSection("dlg印刷").size() - 3],
              std::make_pair(std::string("PrintMode2"), std::string("1")));
    const dlg印刷& again = Open(2);
    EXPECT_TRUE(again.optStyle2[1]->isChecked());
    EXPECT_FALSE(again.optStyle2[0]->isChecked());
}

TEST_F(PrintDialog, PrinterSetUpAsksTheServicesOnce)
{
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm);
        fake.printerSetups = 0;
        fake.printerAnswers = {confirm};
        dlg印刷& d = Open(1);
        d.cmdPrintSet->click();
        EXPECT_EQ(fake.printerSetups, 1);
        EXPECT_EQ(fake.printerAsked, &modPrint::ProgramPrinter());
        // The same printer serves every print afterwards.
        EXPECT_EQ(modPrint::ProgramPrinter().outputFileName(), PdfPath());
        Close();
    }
}

// A print the printer refuses is told, naming where it went and why; with
// nowhere to go (a machine without printers gives a PDF printer without a
// file) it says so and points to the printer set-up and PDF output.
TEST_F(PrintDialog, RefusedPrintIsReported)
{
    const QString missing = dir.path() + QStringLiteral("/no-such-folder");
    const std::string device = "印刷できませんでした。\n出力先 PDF ( ";
    struct Case {
        const char* what;
        QString file;
        std::string text;
    };
    const Case cases[] = {
        {"no folder", missing + QStringLiteral("/out.pdf"),
         device + (missing + QStringLiteral("/out.pdf")).toStdString() + " )\nフォルダ " + missing.toStdString() +
             " がありません。"},
        {"nowhere", QString(),
         "印刷できませんでした。\n出力先のプリンタも出力ファイルも選ばれていません。\n"
         "「プリンタ設定」でプリンタか出力ファイルを選ぶか、「PDF出力」でPDFファイルに出力してください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fake.messages.clear();
        QPrinter& printer = modPrint::ProgramPrinter();
        printer.setOutputFileName(c.file);
        printer.setOutputFormat(QPrinter::PdfFormat);
        dlg印刷& d = Open(1);
        d.optStyle[0]->setChecked(true);
        d.cmdPrint_Click();
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].icon, Services::Icon::Critical);
        EXPECT_EQ(fake.messages[0].title, modMain::kTitle);
        EXPECT_EQ(fake.messages[0].text, c.text);
        EXPECT_TRUE(d.IsLoaded());
        EXPECT_NE(printer.printerState(), QPrinter::Active);
        Close();
    }
}

// The printer set-up as a person uses it: it chooses a file to print into.
class SetUpChoosingAFile : public FakeServices {
public:
    QString file;
    bool PrinterSetup(QPrinter& printer) override
    {
        FakeServices::PrinterSetup(printer);
        printer.setOutputFileName(file);
        return true;
    }
};

// A print that failed for want of a printer leaves no job open: the file
// chosen in the printer set-up afterwards is kept, and the next print
// writes it.
TEST_F(PrintDialog, PrintAfterAFailedOneWritesTheChosenFile)
{
    RecordingReport(7);
    QPrinter& printer = modPrint::ProgramPrinter();
    printer.setOutputFileName(QString());
    printer.setOutputFormat(QPrinter::PdfFormat);
    SetUpChoosingAFile setUp;
    setUp.file = dir.path() + QStringLiteral("/after.pdf");
    app.services = &setUp;
    dlg印刷& d = Open(1);
    d.optStyle[4]->setChecked(true);
    d.cmdPrint->click();
    ASSERT_EQ(setUp.messages.size(), 1u);
    EXPECT_EQ(setUp.messages[0].text.rfind("印刷できませんでした。", 0), 0u);
    d.cmdPrintSet->click();
    EXPECT_EQ(setUp.printerSetups, 1);
    EXPECT_EQ(printer.outputFileName(), setUp.file);
    d.cmdPrint->click();
    app.services = &fake;
    EXPECT_EQ(setUp.messages.size(), 1u);
    EXPECT_EQ(PdfPageCount(setUp.file), 4);
    EXPECT_EQ(calls.size(), 2u);
}

// The preview entry of the chosen kind opens over the dialog with the
// collected beams and the dialog's options.
TEST_F(PrintDialog, PreviewShowsTheChosenReport)
{
    RecordingReport(3);
    dlg印刷& d = Open(1);
    d.optStyle[1]->setChecked(true);
    SetBeamFlag(b2, 0);
    bool seen = false;
    WhenShown("dlgプレビュー", [&](FormBase& f) {
        auto& p = dynamic_cast<dlgプレビュー&>(f);
        seen = true;
        EXPECT_EQ(p.Kind, 3);
        EXPECT_EQ(p.Count, 3);
        EXPECT_EQ(p.Ids, (List1<int32_t>{b1, g1, r1}));
        EXPECT_EQ(p.Settings, d.Settings);
        EXPECT_EQ(p.VSPrinter1->PageCount(), 3);
        EXPECT_EQ(p.parentWidget(), nullptr);
        p.Unload();
    });
    d.cmdPreview->click();
    EXPECT_TRUE(seen);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_FALSE(QFile::exists(PdfPath()));
}

// Every print composes on an engine in its default state: a report that
// leaves landscape pages, no table rules and other margins and fonts
// behind changes nothing of the next one, whose printed pages equal its
// preview's. The second report is the strength sheets, and one that sets
// nothing itself.
TEST_F(PrintDialog, EveryPrintStartsFromAFreshEngine)
{
    kit.Reports.Set(3, [](const modPrint::ReportRequest& r) {
        VSPrinter& vs = r.printer;
        vs.Orientation(1);
        vs.TableBorder(0);
        vs.MarginLeft(3000);
        vs.MarginTop(3000);
        vs.FontSize(20);
        vs.StartDoc();
        vs.Paragraph("landscape");
        vs.EndDoc();
    });
    kit.Reports.Set(7, [](const modPrint::ReportRequest& r) {
        VSPrinter& vs = r.printer;
        vs.StartDoc();
        vs.Paragraph("plain");
        vs.StartTable();
        vs.AddTable("2000|2000", "", "");
        vs.TableCell(VSPrinter::CellRows) = 2;
        vs.TableCell(VSPrinter::CellText, 1, 1) = "a";
        vs.EndTable();
        vs.EndDoc();
    });
    for (const int style : {0, 4}) {
        SCOPED_TRACE(style);
        dlg印刷& d = Open(1);
        d.optStyle[1]->setChecked(true);
        d.cmdPrint_Click();
        ASSERT_NE(d.VSPrinter1, nullptr);
        ASSERT_TRUE(d.VSPrinter1->Pages()[0].Landscape);

        d.optStyle[static_cast<size_t>(style)]->setChecked(true);
        std::vector<std::string> previewed;
        WhenShown("dlgプレビュー", [&](FormBase& f) {
            previewed = PageTexts(*dynamic_cast<dlgプレビュー&>(f).VSPrinter1);
            f.Unload();
        });
        d.cmdPreview_Click();
        d.cmdPrint_Click();
        ASSERT_GE(d.VSPrinter1->PageCount(), 1);
        for (const PrintPage& page : d.VSPrinter1->Pages()) EXPECT_FALSE(page.Landscape);
        EXPECT_EQ(PageTexts(*d.VSPrinter1), previewed);
        EXPECT_EQ(PdfPageCount(PdfPath()), d.VSPrinter1->PageCount());
        Close();
    }
}

} // namespace
