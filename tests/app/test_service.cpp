// The study-mode switch of the tool bar and the service outputs of the
// current opening: the trace "Calc.txt" and the detailed calculation sheet.
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QFile>

#include "app/PrintCommands.h"
#include "app/check/ZonePanel.h"
#include "EditFixture.h"
#include "ProjectFiles.h"
#include "common/Text.h"
#include "print/dialogs/dlgPreview.h"
#include "print/kit/modPrint_state.h"
#include "platform/print/VSPrinter.h"

namespace {

// The refusal tests compare the whole message text with these two, so a change of wording in the
// program has to be made here as well. kNoRing covers two cases: an opening without a ring, and
// one whose ring is stored but whose beam has no length to check it with.
constexpr const char* kZoneOnly = "設置可否モードでは出力できません。";
constexpr const char* kNoRing = "ウェルコルが正しく選択されていません。";

// ReferenceBeam comes first in a test that needs a ring. ServiceModeOn follows where outputs are
// wanted, and only after it does a press of mnuServiceOutput write the trace. ExpectedTrace reads
// the beam in the editor, so G1 must still be the current beam when it is called.
class Service : public EditFixture {
protected:
    // G1 the reference beam: 大梁 H 400*200*8*13 grade 400, span 6000, one
    // opening of 150 at Lh 1500, E 200, its ring chosen by the re-selection
    // of the whole project; G2 beside it.
    void ReferenceBeam()
    {
        Open();
        // The records are edited as local copies and reach the project only through SetGirder and
        // SetSleeve.
        GirderRecord g = Beam(w->Editor.Girder().GirID);
        g.Span = 6000;
        store().SetGirder(g, true);
        SleeveRecord s = Opening(g.SlvIDs[1]);
        s.Dia = 150;
        s.HolePos = 1500;
        s.Henshin = 200;
        store().SetSleeve(s, nullptr, true);
        slv = s.SlvID;
        g2 = AddBeam(1, "G2", 6000).GirID;
        // The span and the opening must be in the store by now, as the ring is selected from the
        // stored project. The list is refreshed after it, and choosing the row then brings the
        // opening into the editor, which the assertions below confirm.
        modDummy::SelectAllRings(store(), 1);
        w->RefreshGirList("");
        SelectRowByCode(w->FindSleeveRow(slv));
        ASSERT_EQ(w->Editor.Sleeve().SlvID, slv);
        ASSERT_NE(w->Editor.Sleeve().WelkorKind, 0) << "the reference opening passes with a ring";
    }

    // The file as the trace of the chosen ring's candidate gives it: each
    // line in quotes, CR LF, CP932.
    std::string ExpectedTrace()
    {
        // The evaluation is run afresh on the stored opening, independently of the output command.
        // Candidates count from 1 to n, and the first whose type equals the opening's stored
        // WelkorKind gives the trace. With no match the result is empty, so callers that compare
        // it assert first that it is not.
        modDummy::HoleEvaluation ev;
        const int32_t n = modDummy::EvaluateHole(store(), w->Editor.Girder(), Opening(slv), false, 0, ev);
        for (int32_t k = 1; k <= n; ++k) {
            if (ev.Types[k] != Opening(slv).WelkorKind) continue;
            std::string bytes;
            // The quotes are added before the conversion and the line end after it, the last line
            // included: a line abc becomes "abc" and CR LF, 7 bytes.
            for (const std::string& line : ev.Results[k].TraceLines.Lines())
                bytes += Text::ToCp932("\"" + line + "\"") + "\r\n";
            return bytes;
        }
        return {};
    }

    std::string CalcText() const { return Writable() + "Calc.txt"; }
    void ServiceModeOn()
    {
        w->ExecToolCommand("mnuServiceOutput");  // the first press shows the service menu
        // The press that turns the mode on must not write the trace; otherwise a file found later
        // would not prove that a later press wrote it.
        ASSERT_TRUE(w->ServiceMode());
        ASSERT_FALSE(QFile::exists(QString::fromStdString(CalcText())));
    }
    bool ListHasOpeningRows()
    {
        // A row with an empty column 2 counts as an opening's row; rows 0 and 1 are left out of
        // the search.
        for (int32_t r = 2; r < grid().Rows(); ++r)
            if (grid().TextMatrix(r, 2).empty()) return true;
        return false;
    }

    // Both are 0 until ReferenceBeam has stored the opening and the second beam.
    int32_t slv = 0, g2 = 0;
};

TEST_F(Service, TheZoneStudyIsStoredOnTheProjectFloorWithoutAnEdit)
{
    ReferenceBeam();
    // The start is an opening of G2, not of G1: its row leaves the list with the switch, and the
    // selection has to move to the row of its own beam, not merely to the first one.
    SelectRowByCode(w->FindSleeveRow(Beam(g2).SlvIDs[1]));
    // Building the beams edits the project, so the mark is cleared here; if it is set afterwards,
    // the switch did it.
    store().SetModified(false);
    auto* combo = qobject_cast<QComboBox*>(tools().Tools("cboMode").Widget());
    ASSERT_NE(combo, nullptr);

    // Three numberings meet here: list index 1 is CalcMode 2 and floor Mode 1, list index 0 is
    // CalcMode 1 and floor Mode 0.
    combo->setCurrentIndex(1);  // "設置可否ゾーンによる検討"
    EXPECT_EQ(w->CalcMode, 2);
    EXPECT_EQ(store().GetProjectFloor().Mode, 1);
    EXPECT_EQ(w->Editor.Floor().Mode, 1);
    EXPECT_FALSE(ListHasOpeningRows());
    EXPECT_EQ(w->Editor.Girder().GirID, g2);
    EXPECT_EQ(grid().Row(), w->FindGirderRow(g2));
    EXPECT_FALSE(store().GetModified());
    EXPECT_FALSE(Enabled("mnuEditAddWK"));

    // The same study again: nothing happens.
    const std::string before = store().MakeDataBytes(0);
    const int32_t rows = grid().Rows();
    // The handler is called directly because QComboBox sends no change signal when the index it is
    // given is already the current one.
    w->tbrMain_ToolComboChanged("cboMode");
    EXPECT_EQ(store().MakeDataBytes(0), before);
    EXPECT_EQ(grid().Rows(), rows);

    combo->setCurrentIndex(0);
    EXPECT_EQ(w->CalcMode, 1);
    EXPECT_EQ(store().GetProjectFloor().Mode, 0);
    EXPECT_TRUE(ListHasOpeningRows());
    EXPECT_EQ(w->Editor.Girder().GirID, g2);
    EXPECT_FALSE(store().GetModified());
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(Service, AFileSavedInTheZoneStudyOpensInIt)
{
    Open();
    const std::string path = Writable() + "zone.WKR";
    ASSERT_TRUE(ProjectFiles::Write(path, ProjectFiles::Data([](clsWELKORData& s) {
        FloorRecord f;
        s.GetFloor(1, f, 1);
        f.Mode = 1;
        s.SetFloor(f, true);
    })));
    // The open dialog's answer has to be in place before the command runs.
    fake.fileNames = {path};
    Click("mnuFileOpen");
    ASSERT_EQ(app.gstrProjectFile, path);
    EXPECT_EQ(w->CalcMode, 2);
    // The combo has to follow the mode read from the file, though nobody touched it.
    EXPECT_EQ(tools().Tools("cboMode").ListIndex(), 1);
    EXPECT_FALSE(ListHasOpeningRows());
    EXPECT_FALSE(store().GetModified());
}

TEST_F(Service, BeforeTheServiceModeTheOutputsDoNothing)
{
    // The opening has a valid ring, so the silence below comes from the service mode being off and
    // not from a missing ring.
    ReferenceBeam();
    // A preview shown would be closed here (and the test would go on).
    bool shown = false;
    // The timer fires only while events are processed, as they are inside a modal preview. Without
    // it, a preview shown by mistake would hang the test instead of failing it.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (FormBase* f : Forms::Loaded()) {
            if (f->Name() != "dlgプレビュー" || !f->isVisible()) continue;
            shown = true;
            f->Unload();
        }
    });
    poll.start();
    // Only the print command is tried: a first press of mnuServiceOutput would turn the service
    // mode on.
    w->ExecToolCommand("mnuServicePrint");
    poll.stop();
    EXPECT_FALSE(shown);
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(CalcText())));
}

TEST_F(Service, TheTraceOfTheChosenRingIsWrittenAndOpened)
{
    ReferenceBeam();
    ServiceModeOn();
    const std::string expected = ExpectedTrace();
    ASSERT_FALSE(expected.empty());
    w->ExecToolCommand("mnuServiceOutput");
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(ProjectFiles::Read(CalcText()), expected);
    ASSERT_EQ(fake.opened.size(), 1u);
    EXPECT_EQ(fake.opened[0], CalcText());

    // Every output replaces the file.
    {
        // The filler would remain behind a shorter trace, or in front of an appended one, and
        // break the comparison. The block closes the file before the command writes to it.
        QFile f(QString::fromStdString(CalcText()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(5000, 'x'));
    }
    w->ExecToolCommand("mnuServiceOutput");
    EXPECT_EQ(ProjectFiles::Read(CalcText()), expected);
    EXPECT_EQ(fake.opened.size(), 2u);
}

TEST_F(Service, ATraceNoProgramOpensIsToldWithItsPath)
{
    ReferenceBeam();
    ServiceModeOn();
    // Queued as the answer to opening the file. The attempt still counts in fake.opened, and the
    // message carries the path on its second line.
    fake.shellAnswers = {31};
    w->ExecToolCommand("mnuServiceOutput");
    ASSERT_EQ(fake.opened.size(), 1u);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "このファイルを開くことのできるプログラムがありません。\n" + CalcText());
    EXPECT_EQ(fake.messages[0].icon, Services::Icon::Critical);
}

TEST_F(Service, TheDetailedSheetShowsTheChosenRingsResult)
{
    ReferenceBeam();
    std::vector<std::string> seen;
    // This guide stands in for the sheet's real layout and notes which opening and which result it
    // was handed. One call adds two entries, so the size of 2 checked below also means that it ran
    // once.
    kit.Reports.SetGuide([&](const clsWELKORData&, VSPrinter& vs, const FloorRecord&, const GirderRecord& g,
                             const SleeveRecord& s, const CalcResult& r) {
        seen.push_back(g.Name + " " + std::to_string(s.SlvID));
        seen.push_back(r.TraceLines.Lines().empty() ? "" : r.TraceLines.Lines().front());
        vs.StartDoc();
        vs.EndDoc();
    });
    bool shown = false;
    // Set up before the click, since the preview has to be closed while the command is still
    // running.
    WhenShown("dlgプレビュー", [&](FormBase& f) {
        shown = true;
        f.Unload();
    });
    ServiceModeOn();
    const std::string expected = ExpectedTrace();
    Click("mnuServicePrint");
    EXPECT_TRUE(shown);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], "G1 " + std::to_string(slv));
    // The noted line is raw, so it gets the file's quotes, code page and line end before it is
    // compared with the first line of the trace. The + 2 takes in the CR LF: if it is found at 5,
    // the first 7 bytes are compared.
    EXPECT_EQ(Text::ToCp932("\"" + seen[1] + "\"") + "\r\n", expected.substr(0, expected.find("\r\n") + 2));
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(Service, OutputsAreRefusedInTheZoneStudyAndWithoutAChosenRing)
{
    ReferenceBeam();
    ServiceModeOn();
    // An opening no ring fits: no diameter.
    const int32_t bare = AddOpening(w->Editor.Girder().GirID, 4000);
    // A beam without length: its opening keeps a ring of the reference's
    // kind, but the check cannot run and the last candidates are another
    // opening's.
    GirderRecord unmeasured = AddBeam(1, "G3", 0);
    // The ring is written into the record by hand, so the opening looks chosen although no
    // selection could have given it one.
    SleeveRecord kept = Opening(unmeasured.SlvIDs[1]);
    kept.Dia = 150;
    kept.WelkorKind = Opening(slv).WelkorKind;
    kept.WelkorDia = 150;
    kept.WelkorName = Opening(slv).WelkorName;
    store().SetSleeve(kept, nullptr, true);
    w->RefreshGirList("");

    // The order matters: the zone study comes last because it is not switched back and takes the
    // opening rows, which the other cases select, out of the list.
    const struct {
        const char* what;
        std::function<void()> prepare;
        const char* message;
    } cases[] = {
        {"no ring", [&] { SelectRowByCode(w->FindSleeveRow(bare)); }, kNoRing},
        {"no length",
         [&] {
             // Passing through the reference opening first makes its candidates the last ones
             // evaluated. They contain the same ring kind, so an output that used them without a
             // check would succeed wrongly.
             SelectRowByCode(w->FindSleeveRow(slv));
             SelectRowByCode(w->FindGirderRow(unmeasured.GirID));
             ASSERT_EQ(w->Editor.Sleeve().SlvID, kept.SlvID);
         },
         kNoRing},
        {"zone study", [&] { tools().Tools("cboMode").SetListIndex(1); }, kZoneOnly},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        for (const char* tool : {"mnuServiceOutput", "mnuServicePrint"}) {
            SCOPED_TRACE(tool);
            // Cleared for each tool, so that the single message belongs to this command and not to
            // the one before.
            fake.messages.clear();
            w->ExecToolCommand(tool);
            ASSERT_EQ(fake.messages.size(), 1u);
            EXPECT_EQ(fake.messages[0].text, c.message);
            EXPECT_EQ(fake.messages[0].icon, Services::Icon::Critical);
        }
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(CalcText())));
    EXPECT_TRUE(fake.opened.empty());
}

// The range table of the current beam, with the print options of the print
// dialog's section read with their own defaults.
TEST_F(Service, TheRangeTablePreviewReadsThePrintOptions)
{
    ReferenceBeam();
    std::vector<std::pair<PrintSettings, std::vector<int32_t>>> calls;
    kit.Reports.Set(modPrint::kRangeTable, [&](const modPrint::ReportRequest& r) {
        VSPrinter& vs = r.printer;
        // The settings and IDs are copied out, as they are compared only after the report has
        // returned.
        calls.emplace_back(r.settings, std::vector<int32_t>(r.ids.begin(), r.ids.end()));
        EXPECT_EQ(r.count, 1);
        vs.StartDoc();
        vs.Paragraph("range");
        vs.EndDoc();
    });
    const auto settingsOf = [](bool colour, bool header, bool footer, bool page, int32_t start, bool sekkei,
                               int32_t mode) {
        PrintSettings s;
        s.ColorPrint = colour;
        s.HeaderPrint = header;
        s.FooterPrint = footer;
        s.PagePrint = page;
        s.StartPageNo = start;
        s.SekkeiPrint = sekkei;
        s.PrintMode = mode;
        // These three stay 0 in every expectation. The "values" case writes 1 for PrintMode2 and
        // for the two Japanese keys, which shows that the range table does not take them over.
        s.PrintMode2 = 0;
        s.QtySum = 0;
        s.SelOutput = 0;
        return s;
    };
    // A missing key and an unreadable text differ: without keys ColorPrint is true and StartPageNo
    // 1, while "はい" gives false and "abc" gives 0.
    const struct {
        const char* what;
        std::vector<std::pair<const char*, const char*>> keys;
        PrintSettings expected;
    } cases[] = {
        {"no keys", {}, settingsOf(true, true, true, true, 1, true, 0)},
        {"values",
         {{"ColorPrint", "False"}, {"HeaderPrint", "True"}, {"FooterPrint", "False"}, {"PagePrint", "False"},
          {"StartPageNo", "7"}, {"SekkeiPrint", "False"}, {"PrintMode", "3"}, {"PrintMode2", "1"},
          {"選定表出力", "1"}, {"数量表集計", "1"}},
         settingsOf(false, true, false, false, 7, false, 3)},
        {"texts that are no values", {{"ColorPrint", "はい"}, {"StartPageNo", "abc"}, {"PrintMode", "x"}},
         settingsOf(false, true, true, true, 0, true, 0)},
    };
    // One timer serves all the cases and closes each preview, so that cmdPreview_Click can return.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [] {
        for (FormBase* f : Forms::Loaded())
            if (f->Name() == "dlgプレビュー" && f->isVisible()) f->Unload();
    });
    poll.start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        zQJIni& ini = app.gobjIni;
        ini.prpFileName("Welkor3.ini");
        // The section is emptied for each case; otherwise FooterPrint=False from "values" would
        // remain in the last case, which expects the default true.
        ini.Delete_SecName("dlg印刷");
        ini.prpSecName("dlg印刷");
        for (const auto& [key, value] : c.keys) ini.Write_Value(key, Variant(std::string(value)));
        calls.clear();
        w->Printing->cmdPreview_Click();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].first, c.expected);
        EXPECT_EQ(calls[0].second, std::vector<int32_t>{w->Editor.Girder().GirID});
    }
    poll.stop();
    EXPECT_TRUE(fake.messages.empty());
}

// The zone view's preview button stands beside the diameter list, in its
// frame, and previews the range table of the beam shown.
TEST_F(Service, TheZoneViewsPreviewButtonPreviewsTheBeamsRangeTable)
{
    ReferenceBeam();
    std::vector<std::vector<int32_t>> calls;
    kit.Reports.Set(modPrint::kRangeTable, [&](const modPrint::ReportRequest& r) {
        VSPrinter& vs = r.printer;
        calls.emplace_back(r.ids.begin(), r.ids.end());
        vs.StartDoc();
        vs.Paragraph("range");
        vs.EndDoc();
    });
    // G2 is chosen so that the ID passed to the report can be told from that of the first beam.
    SelectRowByCode(w->FindSleeveRow(Beam(g2).SlvIDs[1]));
    auto* combo = qobject_cast<QComboBox*>(tools().Tools("cboMode").Widget());
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(1);
    ASSERT_EQ(w->CalcMode, 2);

    QPushButton* button = w->Zone().cmdPreview;
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->parentWidget(), static_cast<QWidget*>(w->Zone().fra適用孔径));
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->text(), QStringLiteral("プレビュー"));
    const QRect list = w->Zone().grdHole->geometry();
    // right() is the list's last pixel column: a list at 10 with a width of 100 gives 109, and the
    // button must start there or further right.
    EXPECT_GE(button->geometry().left(), list.right()) << "beside the list";

    bool shown = false;
    WhenShown("dlgプレビュー", [&](FormBase& f) {
        shown = true;
        f.Unload();
    });
    // A real click also tests that the button is connected, which calling the handler directly
    // would not.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(shown);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], std::vector<int32_t>{g2});
    EXPECT_TRUE(fake.messages.empty());
}

} // namespace
