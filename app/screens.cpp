// Writes screenshots of the splash, terms, version and main windows into the
// folder given as argument (splash.png, terms.png, version.png, main.png,
// main_list.png, main_ring.png). Runs offscreen as well.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "ProgramContext.h"
#include "common/AppFolder.h"
#include "common/Services.h"
#include "data/modMain.h"
#include "dlgVersion.h"
#include "frmMain.h"
#include "frmMainImages.h"
#include "frmSplash.h"
#include "frmTerms.h"
#include "modMain_start.h"
#include "platform/ui/InterfaceFont.h"
#include "platform/widgets/TabStrip.h"

namespace {

// Answers every question with Yes and shows nothing.
class Silent : public Services {
public:
    // The text goes to stderr, so a message raised during an unattended run can still be read
    // while nothing waits for a click.
    Answer MsgBox(const std::string& text, Buttons, Icon, const std::string&) override
    {
        std::fprintf(stderr, "message: %s\n", text.c_str());
        return Answer::Yes;
    }
    std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    std::optional<std::string> GetSaveFileName(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    std::optional<std::string> GetOpenFileName(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    void Beep() override {}
    int32_t ShellOpen(const std::string&, const std::string&) override { return 0; }
    // Events are really processed here, while Sleep returns at once, so waiting code neither
    // starves the windows nor slows the run.
    void PumpEvents() override { QApplication::processEvents(); }
    void Sleep(int32_t) override {}
    void SetBusy(bool) override {}
};

// Pending events run first so that layout and painting are up to date when the widget is grabbed.
// A failed write is reported and returned as false, and does not stop the run.
bool Save(QWidget& w, const QDir& dir, const char* name)
{
    QApplication::processEvents();
    const bool ok = w.grab().save(dir.filePath(QString::fromUtf8(name)));
    if (!ok) std::fprintf(stderr, "cannot write %s\n", name);
    return ok;
}

// A floor of five beams, the third with three openings, one of them NG,
// and the fourth an SRC girder: the list's colours and texts at a glance.
// The four beams after the first are made as copies of the default beam
// and its opening in a sample project, which the editor inserts.
void FillSampleFloor(frmMain& w)
{
    const clsWELKORData& project = w.Editor.Project();
    clsWELKORData store;
    store.CopySettingsFrom(project);
    FloorRecord floor;
    store.AddFloor(floor);
    GirderRecord first;
    SleeveRecord opening;
    project.GetGirder(w.Editor.Girder().GirID, first, 0);
    // The list of opening ids is read from index 1, so this is the beam's first opening.
    project.GetSleeve(first.SlvIDs[1], opening, 0);
    for (int i = 2; i <= 5; ++i) {
        GirderRecord g = first;
        g.FloorID = floor.FloorID;
        // The copied ids belong to the first beam's openings; the new beam starts with none and
        // gets its own through AddSleeve.
        g.SlvIDs.Clear();
        store.AddGirder(g, nullptr, false);
        SleeveRecord s = opening;
        s.FloorID = floor.FloorID;
        s.GirID = g.GirID;
        store.AddSleeve(s, nullptr);
        // Read again so that the edits below go onto the record as the store holds it after
        // AddSleeve, not onto the copy taken before.
        store.GetGirder(g.GirID, g, 0);
        g.Name = "G" + std::to_string(i);
        g.Tori = "X" + std::to_string(i) + "Y1";
        // Spans run from 7200 for G2 to 9000 for G5.
        g.Span = 6000 + 600 * i;
        if (i == 4) {
            g.Kouzou = 2;
            g.Series = 3;
            g.Size = "600*250*12*22";
        }
        store.SetGirder(g, true);
        s.HolePos = 1200;
        s.Dia = 150;
        store.SetSleeve(s, nullptr, true);
        if (i == 3) {
            // With the opening at 1200 the third beam has three; only the one at 4800 lies beyond
            // 4000 and gets NGCode 1.
            for (double lh : {2400.0, 4800.0}) {
                SleeveRecord more;
                more.FloorID = g.FloorID;
                more.GirID = g.GirID;
                more.HolePos = lh;
                more.Dia = 200;
                more.Henshin = 200;
                more.NGCode = lh > 4000 ? 1 : 0;
                store.AddSleeve(more, nullptr);
            }
        }
    }
    // The beams go into the floor the editor has current; the list is then rebuilt so that the
    // next picture shows them.
    w.Editor.Files().InsertFloors(store, {floor.FloorID}, false, w.Editor.Floor().FloorID);
    w.RefreshGirList("");
}

} // namespace

// Returns 2 without a folder argument, 1 if at least one picture could not be written, and 0
// otherwise.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    InterfaceFont::Apply();
    if (argc < 2) {
        std::fprintf(stderr, "usage: app_screens FOLDER\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir writable;
    AppFolder::SetForTesting(WELKOR_APP_DIR, (writable.path() + QStringLiteral("/")).toStdString());

    // Declared before the context that keeps a pointer to it, so it is destroyed after it.
    Silent services;
    ProgramContext program(&services);

    bool ok = true;
    frmMain画像 images;
    {
        frmSplash splash(images);
        splash.show();
        // Save stands before "&& ok" here and below, so an earlier failure does not skip the later
        // pictures.
        ok = Save(splash, dir, "splash.png") && ok;
        splash.hide();
    }
    {
        frm利用規約 terms;
        terms.Load();
        terms.show();
        ok = Save(terms, dir, "terms.png") && ok;
        terms.btnOK_Click();
    }
    {
        dlgバージョン version;
        version.Show(0);
        ok = Save(version, dir, "version.png") && ok;
        version.cmdOK_Click();
    }

    modMain::Run run;
    modMain::Main(run);
    frmMain& w = *run.main;
    // Stopped before the first Save, whose event processing could otherwise let the timer fire.
    w.tmr利用規約->stop();
    ok = Save(w, dir, "main.png") && ok;
    FillSampleFloor(w);
    ok = Save(w, dir, "main_list.png") && ok;
    w.ActiveTabsInput->SetSelectedTab(2);
    ok = Save(w, dir, "main_ring.png") && ok;
    // The sample beams changed the project; it is marked saved before Unload because Silent would
    // answer a question about saving with Yes.
    w.Editor.ProjectWide().MarkSaved();
    w.Unload();
    AppFolder::SetForTesting("", "");
    return ok ? 0 : 1;
}
