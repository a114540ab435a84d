#pragma once
// The print and preview dialogs on real windows offscreen: the program's
// shared objects with the shipped catalogues, Services answered from a
// script, a writable folder for "Welkor3.ini", the page kit with its table
// of reports, and the program's printer writing PDF into a temporary
// folder. The project has three floors whose tab order differs from the
// order they were made in:
//   display 1 "1FL": beams B1, B2 (no openings)
//   display 2 "2FL": beam G1 with one opening of 150 mm, ring 150J
//   display 3 "RFL": beam R1 (no openings)
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/WhenShown.h"
#include "app/ProgramContext.h"
#include "app/modMain_grid.h"
#include "calc/HoleArrangementHook.h"
#include "check/ProjectEditor.h"
#include "calc/modDummy.h"
#include "calc/modWelkorCalc_state.h"
#include "common/AppFolder.h"
#include "common/NumText.h"
#include "common/zQJComProc.h"
#include "common/Text.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"
#include "platform/print/VSPrinter.h"
#include "platform/ui/Twips.h"
#include "platform/widgets/VSFlexGrid.h"
#include "print/dialogs/PrintOutput.h"
#include "print/dialogs/dlgPreview.h"
#include "print/dialogs/dlgPrint.h"
#include "print/kit/modPrint_state.h"
#include "printengine/PrintTestSupport.h"
#include "support/FakeServices.h"
#include "support/Samples.h"
#include "support/PdfPages.h"
#include "tests/support/StrictPdf.h"

namespace PrintDialogTest {

// The program's two folders for a test's life, set before the state is
// made: its INI object takes the writable folder when it is created.
struct Folders {
    Folders(const std::string& readOnly, const QTemporaryDir& writable)
    {
        AppFolder::SetForTesting(readOnly, (writable.path() + QStringLiteral("/")).toStdString());
    }
    ~Folders() { AppFolder::SetForTesting("", ""); }
};

using PdfPages::RunTool;

// Pages of a PDF as pdfinfo counts them; -1 when it cannot be read.
inline int PdfPageCount(const QString& pdf)
{
    const std::string info = RunTool("pdfinfo", {pdf});
    const size_t at = info.find("Pages:");
    if (at == std::string::npos) return -1;
    size_t i = at + 6;
    while (i < info.size() && info[i] == ' ') ++i;
    int n = 0;
    while (i < info.size() && info[i] >= '0' && info[i] <= '9') n = n * 10 + (info[i++] - '0');
    return n;
}

// The texts of each page in drawing order with their places: two
// documents drawn alike give equal lists.
inline std::vector<std::string> PageTexts(const VSPrinter& vs)
{
    std::vector<std::string> out;
    for (int p = 1; p <= vs.PageCount(); ++p) {
        std::string page = vs.Pages()[static_cast<size_t>(p - 1)].Landscape ? "L|" : "P|";
        for (const auto& t : PrintTest::Texts(vs, p))
            page += t.text + "@" + NumText::FromDouble(t.x) + "," + NumText::FromDouble(t.y) + "|";
        page += NumText::FromDouble(static_cast<double>(vs.Pages()[static_cast<size_t>(p - 1)].Ops.size()));
        out.push_back(page);
    }
    return out;
}

class Fixture : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PrintTest::FontsInstalled());
        app.gstrDataNewPath = kApp + modMain::kDataNewDb;
        modMain::LoadUseTypeTable();
        ASSERT_EQ(modMain::LoadRingCatalog(), 0);
        app.gobjWelkorData->SetHoleArrangementCheck(modWelkorCalc::MakeHoleArrangementCheck());
        BuildProject();
        QPrinter& printer = modPrint::ProgramPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(PdfPath());
    }

    void TearDown() override
    {
        if (form && form->IsLoaded()) form->Unload();
        form.reset();
        // Every PDF the dialog wrote, read or not.
        EXPECT_EQ(StrictPdf::ProblemsIn(dir.path()), std::string());
    }

    void BuildProject()
    {
        clsWELKORData& s = store();
        floor2 = modDummy::MakeNewProject();
        FloorRecord f;
        s.GetFloor(floor2, f, 0);
        f.Bukken = "テスト物件";
        s.SetFloor(f, false);
        g1 = f.GirIDs[1];
        GirderRecord g;
        s.GetGirder(g1, g, 0);
        g.Span = 6000;
        s.SetGirder(g, false);
        SleeveRecord o;
        s.GetSleeve(g.SlvIDs[1], o, 0);
        o.Dia = 150;
        o.HolePos = 1500;
        o.Henshin = 200;
        o.WelkorKind = 1;
        o.WelkorDia = 150;
        s.SetSleeve(o, nullptr, false);
        floor1 = AddFloor("1FL");
        b1 = AddBeam(floor1, "B1");
        b2 = AddBeam(floor1, "B2");
        floorR = AddFloor("RFL");
        r1 = AddBeam(floorR, "R1");
        SetDisplayOrder(floor1, 1);
        SetDisplayOrder(floor2, 2);
        SetDisplayOrder(floorR, 3);
        s.SetModified(false);
    }

    int32_t AddFloor(const std::string& name)
    {
        FloorRecord f = store().GetProjectFloor();
        f.FloorName = name;
        f.GirIDs.Clear();
        f.PrintFlag = 1;
        return store().AddFloor(f);
    }
    int32_t AddBeam(int32_t floorId, const std::string& name)
    {
        GirderRecord g = Beam(g1);
        g.GirID = 0;
        g.FloorID = floorId;
        g.Name = name;
        g.SlvIDs.Clear();
        g.PrintFlag = 1;
        return store().AddGirder(g, nullptr, false);
    }
    void SetDisplayOrder(int32_t floorId, int32_t position)
    {
        FloorRecord f = Floor(floorId);
        f.DispOrder = position;
        store().SetFloor(f, false);
    }
    void SetFloorFlag(int32_t floorId, uint8_t flag)
    {
        FloorRecord f = Floor(floorId);
        f.PrintFlag = flag;
        store().SetFloor(f, false);
    }
    void SetBeamFlag(int32_t girId, uint8_t flag)
    {
        GirderRecord g = Beam(girId);
        g.PrintFlag = flag;
        store().SetGirder(g, false);
    }

    clsWELKORData& store() { return *app.gobjWelkorData; }
    FloorRecord Floor(int32_t id)
    {
        FloorRecord f;
        store().GetFloor(id, f, 0);
        return f;
    }
    GirderRecord Beam(int32_t id)
    {
        GirderRecord g;
        store().GetGirder(id, g, 0);
        return g;
    }

    std::string Writable() const { return (dir.path() + QStringLiteral("/")).toStdString(); }
    QString PdfPath() const { return dir.path() + QStringLiteral("/printed.pdf"); }

    // The dialog loaded and shown (not modal), as the entry shows it.
    dlg印刷& Open(int32_t studyMode = 1)
    {
        if (form && form->IsLoaded()) form->Unload();
        editor.AttachOpenProject();
        form = std::make_unique<dlg印刷>(studyMode, &modMain::FillGirderGrid, [this](bool floor, int32_t id, bool on) {
            floor ? editor.ProjectWide().SetFloorPrinted(id, on) : editor.ProjectWide().SetBeamPrinted(id, on);
        });
        form->Show(0);
        return *form;
    }
    void Close()
    {
        if (form && form->IsLoaded()) form->Unload();
    }

    // The grid row of a beam; -1 when it is not listed.
    int32_t RowOf(int32_t girId) const
    {
        const VSFlexGrid& g = *form->grdGirList;
        for (int32_t r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 2) == NumText::FromDouble(girId)) return r;
        return -1;
    }
    int32_t BoxOf(int32_t row) const
    {
        return zQJComProc::SafeCLng(form->grdGirList->Cell(VSFlexGrid::flexcpChecked, row, 1));
    }
    std::vector<int32_t> Collected() const
    {
        int32_t count = 0;
        List1<int32_t> ids;
        form->CollectSelection(count, ids);
        std::vector<int32_t> out(ids.begin(), ids.end());
        EXPECT_EQ(count, static_cast<int32_t>(out.size()));
        return out;
    }

    // The text of [section] of "Welkor3.ini" as key and value pairs in
    // file order.
    std::vector<std::pair<std::string, std::string>> IniSection(const std::string& section) const
    {
        QFile file(dir.path() + QStringLiteral("/Welkor3.ini"));
        std::vector<std::pair<std::string, std::string>> out;
        if (!file.open(QIODevice::ReadOnly)) return out;
        const QByteArray bytes = file.readAll();
        const std::string text = Text::FromCp932(std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
        bool inside = false;
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            start = end + 1;
            if (!line.empty() && line.front() == '[') {
                inside = line == "[" + section + "]";
                continue;
            }
            const size_t eq = line.find('=');
            if (inside && eq != std::string::npos) out.emplace_back(line.substr(0, eq), line.substr(eq + 1));
        }
        return out;
    }

public:
    // Acts inside a modal window (tests/support/WhenShown.h).
    static void WhenShown(const std::string& formName, std::function<void(FormBase&)> answer)
    {
        ::WhenShown(formName, std::move(answer));
    }

protected:

    // A report of the kind that records its calls and draws one page per
    // beam with the beam's id, as a document of its own.
    struct Call {
        int32_t count = 0;
        std::vector<int32_t> ids;
        bool inBatch = false;
        int32_t studyMode = 0;
        PrintSettings settings;
    };
    std::vector<Call> calls;
    void RecordingReport(uint8_t kind)
    {
        kit.Reports.Set(kind, [this](const modPrint::ReportRequest& r) {
            VSPrinter& vs = r.printer;
            const int32_t count = r.count;
            const List1<int32_t>& ids = r.ids;
            calls.push_back({count, std::vector<int32_t>(ids.begin(), ids.end()), r.InBatch(), r.studyMode, r.settings});
            vs.StartDoc();
            vs.Paragraph("report");
            for (int32_t k = 1; k <= count; ++k) {
                if (k > 1) vs.NewPage();
                vs.Paragraph("beam " + NumText::FromDouble(ids[k]));
            }
            vs.EndDoc();
        });
    }

    const std::string kApp = WELKOR_APP_DIR;
    QTemporaryDir dir;
    Folders folders{kApp, dir};
    FakeServices fake;
    ProgramContext program{&fake};
    modMain::State& app = program.app;
    modPrint::State& kit = program.kit;
    Samples samples;
    ProjectEditor editor;  // the print flags' writer, as the window hands it in
    std::unique_ptr<dlg印刷> form;
    int32_t floor1 = 0, floor2 = 0, floorR = 0;
    int32_t g1 = 0, b1 = 0, b2 = 0, r1 = 0;
};

} // namespace PrintDialogTest
