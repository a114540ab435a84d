#pragma once
// The set-up the check's benchmarks share: the program's state with the
// real engine and the shipped catalogues, a beam of ten openings, and the
// main window over them.
#include <QApplication>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>
#include <string>

#include "app/ProgramContext.h"
#include "app/frmMain.h"
#include "calc/HoleArrangementHook.h"
#include "common/AppFolder.h"
#include "common/Services.h"
#include "controls/modCtlInput.h"
#include "data/clsWELKORData.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"
#include "platform/widgets/VSFlexGrid.h"

namespace CheckBench {

struct Program {
    explicit Program(Services* services = nullptr) : context(services) {}

    ProgramContext context;
    modMain::State& state = context.app;
    modCtlInput::Rules rules;
};

// The new project's beam made the reference beam (H-400x200x8x13, span
// 6000) with ten openings of diameter 150, 500 mm apart.
inline void TenOpenings(clsWELKORData& store)
{
    GirderRecord g;
    store.GetGirder(1, g, 1);
    g.Span = 6000;
    store.SetGirder(g, false);
    for (int32_t i = 0; i < 10; ++i) {
        SleeveRecord s;
        if (i == 0) {
            store.GetSleeve(g.SlvIDs[1], s, 0);
        } else {
            s.FloorID = g.FloorID;
            s.GirID = g.GirID;
            store.AddSleeve(s, nullptr);
        }
        s.HolePos = 750 + 500 * i;
        s.Dia = 150;
        s.Henshin = 200;
        store.SetSleeve(s, nullptr, false);
    }
}

// A writable folder of its own while it lives; the events the windows left
// run before the program's folders are put back.
struct WritableFolder {
    QTemporaryDir dir;
    WritableFolder()
    {
        AppFolder::SetForTesting(WELKOR_APP_DIR, (dir.path() + QStringLiteral("/")).toStdString());
    }
    ~WritableFolder()
    {
        QApplication::processEvents();
        AppFolder::SetForTesting("", "");
    }
};

// The main window shown over the program's state, its first beam given ten
// openings (TenOpenings) and listed; the window is made only once the
// catalogues are loaded, and unloaded with the project left unmodified.
struct Window {
    explicit Window(Services& services) : p(&services)
    {
        p.state.gstrDataNewPath = std::string(WELKOR_APP_DIR) + modMain::kDataNewDb;
        modMain::LoadUseTypeTable();
        modMain::LoadRingCatalog();
        p.state.gobjWelkorData->SetHoleArrangementCheck(modWelkorCalc::MakeHoleArrangementCheck());
        modCtlInput::InitInputRules(p.rules);
        w.emplace();
        w->InputRules = &p.rules;
        w->Show(0);
        w->tmr利用規約->stop();
        TenOpenings(Store());
        w->RefreshGirList("");
    }
    ~Window()
    {
        Store().SetModified(false);
        w->Unload();
        w.reset();
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    clsWELKORData& Store() { return *p.state.gobjWelkorData; }
    // The n-th opening of the first beam.
    int32_t OpeningId(int32_t n)
    {
        GirderRecord g;
        Store().GetGirder(1, g, 1);
        return g.SlvIDs[n];
    }
    // Makes the opening's row current without showing it anew.
    void SelectQuietly(int32_t slvId)
    {
        w->RowSelecting = true;
        w->grdGirList->SetRow(w->FindSleeveRow(slvId));
        w->RowSelecting = false;
    }

    WritableFolder folder;
    Program p;
    std::optional<frmMain> w;
};

} // namespace CheckBench
