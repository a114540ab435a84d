// The developer test form: its controls and layout, the guide of a test
// case in its preview, the result files of "数値チェック", and the status-bar
// hook of the main window that opens it.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <fstream>
#include <iterator>

#include "AppFixture.h"
#include "app/dlgDebug1.h"
#include "calc/DebugTest.h"
#include "calc/modWelkorCalc.h"
#include "common/Text.h"
#include "data/DataFileIO.h"
#include "data/modWelkor.h"
#include "platform/print/VSPrinter.h"
#include "platform/widgets/StatusBar.h"
#include "print/guide/SelectionGuide.h"
#include "print/kit/ReportFault.h"
#include "print/kit/modPrint_state.h"
#include "printengine/PrintTestSupport.h"
#include "tests/support/KeptFolder.h"
#include "tests/support/StrictPdf.h"

namespace {

// Decodes the literal as UTF-8, so the Japanese captions compare equal to the QString a widget
// returns.
QString Q(const char* s) { return QString::fromUtf8(s); }

// Binary mode keeps every CR LF as it stands on disk, which QuotedLines has to see. A file that
// can't be opened gives the same empty string as an empty file, so a test that cares about the
// difference must check existence itself.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The quoted lines of a file written by the form, read as the project file
// reads its texts. Every line must end in CR LF.
std::vector<std::string> QuotedLines(const std::string& path)
{
    const std::string bytes = ReadBytes(path);
    std::vector<std::string> lines;
    DataFileReader in(bytes);
    while (!in.Eof()) {
        std::string line;
        in.InputText(line);
        lines.push_back(line);
    }
    // Three numbers must agree. LFs preceded by CR equal to all LFs means there is no bare LF; LFs
    // equal to texts read means each text has its own line and the last one is ended too. Two
    // texts with only one CR LF between them give 1 LF against 2 lines and fail. An empty file
    // passes with 0 for all three and returns no lines.
    size_t crlf = 0, lf = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\n') continue;
        ++lf;
        if (i > 0 && bytes[i - 1] == '\r') ++crlf;
    }
    EXPECT_EQ(crlf, lf) << path;
    EXPECT_EQ(lf, lines.size()) << path;
    return lines;
}

// Fixture with the main window already open before each test. The form is made only when a test
// asks for it, so a test can first change the store, the catalogue or the guide hook. Expected
// candidates and marks are taken from the engine and the catalogue at run time, not from fixed
// lists.
class DeveloperForm : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        Open();
    }
    void TearDown() override
    {
        // The form goes first, so that it doesn't outlive what AppFixture takes down. A test that
        // never called Form() has a null pointer here, and reset does nothing.
        form.reset();
        AppFixture::TearDown();
    }

    // The first call makes and shows the form; later calls return the same one, with its options
    // and preview as they were left.
    dlgDebug1& Form()
    {
        if (!form) {
            form = std::make_unique<dlgDebug1>();
            form->Show(0);
        }
        return *form;
    }

    // The candidates the engine gives for an input, in its order.
    static modWelkorCalc::RingCandidates Candidates(const CalcInput& input)
    {
        double dia = input.HoleDia;
        // Only the candidate list is returned; the rank, code and index are there because the call
        // wants them and are dropped.
        modWelkorCalc::RingCandidates c;
        uint8_t rank = 0, code = 0;
        int16_t index = 0;
        modWelkorCalc::SelectRing(false, input, dia, c, rank, code, index);
        return c;
    }

    // The catalogue's marks of a diameter with ring types 5 to 7.
    std::vector<std::string> FamilyMarks(double dia) const
    {
        // Marks and types are filled in parallel and counted from 1, while the returned vector
        // counts from 0.
        List1<std::string> marks;
        List1<uint8_t> types;
        const int32_t n = app.gobjWelkor.Get_MarkBySize(dia, marks, types);
        std::vector<std::string> out;
        for (int32_t i = 1; i <= n; ++i)
            if (types[i] >= 5 && types[i] <= 7) out.push_back(marks[i]);
        return out;
    }

    // Only the catalogue's first ring of 100 mm with a type from 5 to 7.
    void OneRingOf100()
    {
        // Shrinks the catalogue to a single record, so that a selection for 100 mm can't offer a
        // 2nd candidate. Call it before the click that computes, since the selection works on the
        // catalogue as it is then.
        List1<RingRecord> all, kept;
        const int32_t n = app.gobjWelkor.GetAllData(all);
        for (int32_t i = 1; i <= n; ++i) {
            if (all[i].HoleDia == 100 && all[i].RingType >= 5) {
                kept.Resize(1);
                kept[1] = all[i];
                break;
            }
        }
        // Without a match the catalogue stays unchanged. A failed ASSERT leaves only this helper,
        // not the calling test, so the caller checks the candidate count again.
        ASSERT_EQ(kept.Count(), 1);
        app.gobjWelkor.SetAllData(1, kept);
    }

    // Looks through all pages and gives false for an empty preview. It uses the form without
    // making it, so Form() must have been called before.
    bool HasText(const std::string& text) const
    {
        const VSPrinter& vs = *form->VSPrinter1;
        for (int p = 1; p <= vs.PageCount(); ++p)
            if (PrintTest::Find(PrintTest::Texts(vs, p), text)) return true;
        return false;
    }

    std::unique_ptr<dlgDebug1> form;
};

TEST_F(DeveloperForm, LoadsItsControls)
{
    dlgDebug1& f = Form();
    EXPECT_EQ(f.Caption(), "dlgDebug1");
    EXPECT_EQ(f.Frame1->title(), Q("Frame1"));
    const char* options[] = {"通常", "端部", "FD", "継手考慮", "片ピン"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(f.Option1[i]->text(), Q(options[i]));
        // No case is preselected; a click on the print button right after loading therefore has no
        // girder case to work on.
        EXPECT_FALSE(f.Option1[i]->isChecked()) << i;
        EXPECT_EQ(f.Option1[i]->parentWidget(), f.Frame1);
    }
    ASSERT_EQ(f.cboKind->count(), 3);
    const char* kinds[] = {"0:大梁", "1:小梁", "2:片持ち梁"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f.cboKind->itemText(i), Q(kinds[i]));
        EXPECT_EQ(f.cboKind->itemData(i).toInt(), i);
    }
    EXPECT_EQ(f.cboKind->currentIndex(), 0);
    EXPECT_EQ(f.cmdTest->text(), Q("印刷テスト"));
    EXPECT_EQ(f.cmdTest2->text(), Q("数値チェック"));
    EXPECT_EQ(f.VSPrinter1->PageCount(), 0);

    // Loaded again, the combo holds its three items once.
    f.Unload();
    f.Show(0);
    // A load that appended without clearing would leave 3 + 3 = 6 items.
    EXPECT_EQ(f.cboKind->count(), 3);
}

TEST_F(DeveloperForm, ButtonsKeepTheLowerRightCornerAndThePreviewFillsTheRest)
{
    dlgDebug1& f = Form();
    // The size set is the outer one, so the frame is added to get an inner area of exactly 9000 x
    // 6000 twips, the base of all positions below.
    f.SetWidth(9000 + static_cast<int32_t>(f.FrameWidth()));
    f.SetHeight(6000 + f.FrameHeight());
    QApplication::processEvents();
    ASSERT_EQ(f.ScaleWidth(), 9000);
    ASSERT_EQ(f.ScaleHeight(), 6000);
    // Converts position and size each on its own. Subtracting two converted edges instead could
    // round to a size one pixel off, and the comparisons are exact.
    const auto px = [&](double l, double t, double width, double height) {
        return QRect(Twips::ToPixelsX(l, &f), Twips::ToPixelsY(t, &f), Twips::ToPixelsX(width, &f),
                     Twips::ToPixelsY(height, &f));
    };
    // Buttons of 1500 x 420 twips, margins of 60; the preview stands at
    // (1995, 60).
    EXPECT_EQ(f.cmdTest->geometry(), px(9000 - 1500 - 60, 6000 - 420 - 60, 1500, 420));
    // The left button starts one button and one margin before the right one: 7440 - 1500 - 60 =
    // 5880, both at a top of 5520.
    EXPECT_EQ(f.cmdTest2->geometry(), px(9000 - 1500 - 60 - 1500 - 60, 6000 - 420 - 60, 1500, 420));
    // The preview is 7005 wide and so reaches the right edge (1995 + 7005 = 9000). Its height is
    // 5520 - 60 - 60 = 5400, which leaves a margin above it and one between it and the buttons.
    EXPECT_EQ(f.VSPrinter1->geometry(), px(1995, 60, 9000 - 1995, (6000 - 420 - 60) - 60 - 60));

    // Too small for the buttons: the last layout stays.
    const QRect preview = f.VSPrinter1->geometry(), button = f.cmdTest->geometry();
    // With 900 x 300 twips the right button would land at 900 - 1500 - 60 = -660 and 300 - 420 -
    // 60 = -180. The direct call of Form_Resize makes sure the layout code runs at this size,
    // whatever events arrived.
    EXPECT_NO_THROW({
        f.SetWidth(900 + static_cast<int32_t>(f.FrameWidth()));
        f.SetHeight(300 + f.FrameHeight());
        QApplication::processEvents();
        f.Form_Resize();
    });
    EXPECT_EQ(f.VSPrinter1->geometry(), preview);
    EXPECT_EQ(f.cmdTest->geometry(), button);
}

TEST_F(DeveloperForm, PrintTestTellsAMissingOpeningThenAMissingBeam)
{
    FloorRecord floor;
    ASSERT_EQ(store().GetFloor(1, floor, 1), 1);
    GirderRecord beam;
    ASSERT_EQ(store().GetGirder(floor.GirIDs[1], beam, 0), 1);
    dlgDebug1& f = Form();
    // A case must be chosen, or the click would end before it looks for the beam and opening.
    f.Option1[0]->setChecked(true);
    bool ran = false;
    kit.Reports.SetGuide([&](const clsWELKORData&, VSPrinter&, const FloorRecord&, const GirderRecord&,
                             const SleeveRecord&, const CalcResult&) { ran = true; });

    // The opening is deleted while its beam still exists, so the first click can only miss the
    // opening. At the second click both are gone and the beam is the one told, which fixes the
    // order of the two checks.
    store().DeleteSleeve(beam.SlvIDs[1], nullptr);
    f.cmdTest->click();
    store().DeleteGirder(beam.GirID, nullptr);
    f.cmdTest->click();

    ASSERT_EQ(fake.messages.size(), 2u);
    EXPECT_EQ(fake.messages[0].text, "スリーブデータがありません");
    EXPECT_EQ(fake.messages[1].text, "梁データがありません");
    for (const auto& m : fake.messages) {
        EXPECT_EQ(m.buttons, Services::Buttons::Ok);
        EXPECT_EQ(m.title, "ウェルコルⅡ工法検討システム4");
    }
    EXPECT_FALSE(ran);
}

TEST_F(DeveloperForm, PrintTestWithoutAGirderCaseComputesNothing)
{
    dlgDebug1& f = Form();
    bool ran = false;
    // The hook takes the place of the real guide and only records that it was reached.
    kit.Reports.SetGuide([&](const clsWELKORData&, VSPrinter&, const FloorRecord&, const GirderRecord&,
                             const SleeveRecord&, const CalcResult&) { ran = true; });
    f.cmdTest->click();
    EXPECT_FALSE(ran);
    EXPECT_EQ(f.VSPrinter1->PageCount(), 0);
    EXPECT_TRUE(fake.messages.empty());
}

// "通常" on a new project: the guide of the 2nd candidate, headed by the
// first beam and opening of floor 1.
TEST_F(DeveloperForm, PrintTestShowsTheGuideOfTheCaseCandidate)
{
    ASSERT_TRUE(PrintTest::FontsInstalled());
    const auto normal = DebugTest::CaseFor(0, 0, app.gtypPara.NValue);
    ASSERT_TRUE(normal);
    // The expected mark comes from the same selection the form's case leads to, not from a
    // literal. At least two candidates are needed because marks[2], counted from 1, is read below.
    const auto candidates = Candidates(normal->Input);
    ASSERT_GE(candidates.Count(), 2);

    dlgDebug1& f = Form();
    f.Option1[0]->setChecked(true);
    f.cmdTest->click();
    EXPECT_TRUE(fake.messages.empty());
    const VSPrinter& vs = *f.VSPrinter1;
    ASSERT_TRUE(vs.DocFinished());
    EXPECT_EQ(vs.PageCount(), 4);
    EXPECT_TRUE(HasText("【S造/大梁用】"));
    EXPECT_TRUE(HasText(candidates.marks[2]));
    EXPECT_TRUE(HasText("１．設計仕様 1-1｜2FL｜X1Y1"));

    f.Form_Resize();
    QApplication::processEvents();
    // Without a kept folder the output goes to the temporary one, which removes itself at the end
    // of the test; tmp must therefore live as long as the files are used.
    const QString keep = KeptFolder();
    QTemporaryDir tmp;
    const QString folder = keep.isEmpty() ? tmp.path() : keep;
    QDir().mkpath(folder);
    EXPECT_TRUE(vs.ExportPdf((folder + "/developer-guide.pdf").toStdString()));
    EXPECT_STRICT_PDF(folder + "/developer-guide.pdf");
    EXPECT_TRUE(f.grab().save(folder + "/developer-form.png"));

    // The small beam shows its 1st candidate: two pages of the small-beam guide.
    f.cboKind->setCurrentIndex(1);
    f.cmdTest->click();
    // The second print replaces the first: appended pages would make 4 + 2 = 6. The reference vs
    // still holds, as the preview control stays the same.
    EXPECT_EQ(vs.PageCount(), 2);
    EXPECT_TRUE(HasText("【S造/小梁用】"));
}

TEST_F(DeveloperForm, PrintTestShowsNothingWhenTheCandidateIsMissing)
{
    OneRingOf100();
    const auto normal = DebugTest::CaseFor(0, 0, 0);
    ASSERT_EQ(Candidates(normal->Input).Count(), 1);
    dlgDebug1& f = Form();
    f.Option1[0]->setChecked(true);  // shows the 2nd candidate
    f.cmdTest->click();
    // A missing candidate is no fault to the form: the preview stays empty and no message appears.
    EXPECT_EQ(f.VSPrinter1->PageCount(), 0);
    EXPECT_TRUE(fake.messages.empty());

    // The options share one parent, so checking this one clears the first. That the guide now
    // appears shows the empty preview came from the missing 2nd candidate, not from the reduced
    // catalogue.
    f.Option1[3]->setChecked(true);  // 継手考慮 shows the 1st
    f.cmdTest->click();
    EXPECT_EQ(f.VSPrinter1->PageCount(), 4);
}

TEST_F(DeveloperForm, AFailingGuideIsToldAndTheFormGoesOn)
{
    kit.Reports.SetGuide([](const clsWELKORData&, VSPrinter&, const FloorRecord&, const GirderRecord&,
                            const SleeveRecord&, const CalcResult&) { throw modPrint::ReportFault("no picture"); });
    dlgDebug1& f = Form();
    f.Option1[4]->setChecked(true);
    f.cmdTest->click();
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "選定要領を作成できませんでした。");
    EXPECT_TRUE(f.isVisible());
    // The second click must tell the fault again: the first failure leaves nothing behind that
    // blocks or silences the next run.
    f.cmdTest->click();
    EXPECT_EQ(fake.messages.size(), 2u);
}

// The folder of "数値チェック" that no program opens is told with its path.
TEST_F(DeveloperForm, AFolderNoProgramOpensIsToldWithItsPath)
{
    dlgDebug1& f = Form();
    // The answer is queued before the click, because the form opens the folder during it; with 31
    // it tells that no program can open the folder.
    fake.shellAnswers = {31};
    f.cmdTest2->click();
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text,
              "このファイルを開くことのできるプログラムがありません。\n" + Writable() + "TestData/");
}

// "数値チェック": one file per candidate of the girder pinned at one end, the
// line 2 of each in "AllInfo.txt", and the folder opened.
TEST_F(DeveloperForm, NumberCheckWritesEveryCandidate)
{
    dlgDebug1& f = Form();
    f.cmdTest2->click();
    EXPECT_TRUE(fake.messages.empty());
    const std::string folder = Writable() + "TestData/";
    ASSERT_TRUE(QDir(QString::fromStdString(folder)).exists());
    ASSERT_EQ(fake.opened.size(), 1u);
    EXPECT_EQ(fake.opened[0], folder);

    const std::vector<std::string> marks = FamilyMarks(100);
    ASSERT_FALSE(marks.empty());
    const QStringList written = QDir(QString::fromStdString(folder)).entryList({"Rad*.txt"}, QDir::Files);
    // The equal count rules out surplus files and the loop below finds missing ones. "AllInfo.txt"
    // doesn't match the pattern and isn't counted.
    EXPECT_EQ(static_cast<size_t>(written.size()), marks.size());
    for (const std::string& mark : marks) {
        SCOPED_TRACE(mark);
        const auto lines = QuotedLines(folder + "Rad" + mark + ".txt");
        // 41 lines, one empty line at index 41, then 37 more: 41 + 1 + 37 = 79, with index 78 the
        // last.
        ASSERT_EQ(lines.size(), 79u);
        // rfind with position 0 can only match at the start, so a result of 0 means that the line
        // begins with this text. The values after it are left open.
        EXPECT_EQ(lines[0].rfind("径=100, タイプ=", 0), 0u) << lines[0];
        EXPECT_EQ(lines[1].rfind("1/2D-min(e1,e2)<=E<=1/2D+min(e1,e2)= ", 0), 0u) << lines[1];
        EXPECT_EQ(lines[2].rfind("e1=", 0), 0u);
        EXPECT_EQ(lines[40].rfind("Qduh2=", 0), 0u);
        EXPECT_EQ(lines[41], "");
        EXPECT_EQ(lines[78].rfind("Q判定負加力=", 0), 0u);
    }

    // Candidate order as the selection gives it.
    const auto candidates = Candidates(DebugTest::DumpInput(app.gtypPara.NValue));
    const auto all = QuotedLines(folder + "AllInfo.txt");
    ASSERT_EQ(static_cast<int32_t>(all.size()), candidates.Count());
    for (int32_t i = 1; i <= candidates.Count(); ++i) {
        const auto lines = QuotedLines(folder + "Rad" + candidates.marks[i] + ".txt");
        ASSERT_GE(lines.size(), 2u);
        // The candidates count from 1 and the lines from 0: candidate 1 belongs to all[0], and
        // lines[1] is the second line of its own file.
        EXPECT_EQ(all[static_cast<size_t>(i - 1)], lines[1]);
        const std::string letter = modWelkor::GetRingTypeLetter(candidates.types[i]);
        EXPECT_EQ(lines[0].rfind("径=100, タイプ=" + letter + ", Ln=", 0), 0u) << lines[0];
    }

    const QString keep = KeptFolder();
    if (!keep.isEmpty()) {
        const QString target = keep + "/TestData";
        // The old copy is removed first because QFile::copy doesn't overwrite; files of an earlier
        // run would otherwise remain.
        QDir(target).removeRecursively();
        QDir().mkpath(target);
        for (const QString& name : QDir(QString::fromStdString(folder)).entryList(QDir::Files))
            QFile::copy(QString::fromStdString(folder) + name, target + "/" + name);
    }
}

TEST_F(DeveloperForm, NumberCheckWithoutCandidatesStillOpensTheFolder)
{
    app.gobjWelkor.SetAllData(0, List1<RingRecord>{});
    Form().cmdTest2->click();
    const std::string folder = Writable() + "TestData/";
    EXPECT_TRUE(fake.messages.empty());
    // Checked apart from the content, since ReadBytes returns an empty string for a missing file
    // too.
    EXPECT_TRUE(QFile::exists(QString::fromStdString(folder + "AllInfo.txt")));
    EXPECT_EQ(ReadBytes(folder + "AllInfo.txt"), "");
    EXPECT_TRUE(QDir(QString::fromStdString(folder)).entryList({"Rad*"}, QDir::Files).isEmpty());
    ASSERT_EQ(fake.opened.size(), 1u);
    EXPECT_EQ(fake.opened[0], folder);
}

TEST_F(DeveloperForm, NumberCheckEndsSilentlyWithoutItsFolder)
{
    // A file where the folder should be.
    {
        // A plain file of this name keeps the folder from being made. The inner block closes the
        // stream, so the file is complete on disk before the click.
        std::ofstream block(Writable() + "TestData");
        block << "x";
    }
    dlgDebug1& f = Form();
    f.cmdTest2->click();
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_TRUE(fake.opened.empty());
    // The results must not land one level up, beside the blocking file, either.
    EXPECT_TRUE(QDir(QString::fromStdString(Writable())).entryList({"Rad*", "AllInfo*"}).isEmpty());
}

// The status bar opens the form only for the exact developer switch.
TEST_F(DeveloperForm, StatusBarOpensTheFormOnlyForTheDeveloperSwitch)
{
    struct Case {
        const char* commandLine;
        bool opens;
    };
    // The second entry differs in case only, the third has text after the switch, and the fourth
    // is a start without one.
    const Case cases[] = {{"/Daded", true}, {"/daded", false}, {"/Daded x", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandLine);
        // The command line is given when the window opens, so each case needs a new window; the
        // first Close ends the one from SetUp.
        Close();
        Open(c.commandLine);
        bool shown = false, modal = false, owned = false;
        if (c.opens) {
            // Set up before the click because the form is modal: it has to be examined while it is
            // shown, and its Unload lets the click return.
            WhenShown("dlgDebug1", [&](FormBase& f) {
                shown = true;
                modal = f.windowModality() == Qt::ApplicationModal;
                owned = f.parentWidget() == w.get() && f.windowHandle()->transientParent() == w->windowHandle();
                QApplication::processEvents();
                f.grab().save(dir.path() + "/hook.png");
                f.Unload();
            });
        }
        QTest::mouseClick(w->StatusBar1, Qt::LeftButton);
        EXPECT_EQ(shown, c.opens);
        EXPECT_EQ(modal, c.opens);
        EXPECT_EQ(owned, c.opens);
        // An unloaded form stays a child of the main window, so it can still be found by name
        // after the click. For the other switches this is null, and the second click is skipped.
        const auto* made = w->findChild<FormBase*>(QStringLiteral("dlgDebug1"));
        EXPECT_EQ(made != nullptr, c.opens);
        if (!c.opens) continue;
        // A second click shows the same form again.
        WhenShown("dlgDebug1", [&](FormBase& f) {
            // The same address shows that the form was kept, not made anew for each click.
            EXPECT_EQ(&f, made);
            f.Unload();
        });
        QTest::mouseClick(w->StatusBar1, Qt::LeftButton);
    }
}

}  // namespace
