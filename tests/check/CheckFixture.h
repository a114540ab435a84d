#pragma once
// The main window offscreen with the program's catalogues, its first beam
// made a checkable beam (built-up 400*200*8*13, span 6000, computed forces)
// and its opening the current one. The engine the check asks is scripted:
// each opening answers the evaluation set for it (or the default one), the
// probe of a ringless opening (diameter 100 at the beam end) its own, and
// the beam's zone table the one set here. Every question is recorded.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/modWelkorCalc.h"
#include "check/PanelColor.h"
#include "platform/ui/ControlEvents.h"
#include "tests/app/AppFixture.h"
#include "tests/support/EditorAccess.h"

// One candidate of a scripted evaluation.
struct Cand {
    uint8_t kind = 1;
    uint8_t code = 0;
    std::string mark;
    uint8_t code2 = 0;
};

class CheckFixture : public AppFixture {
protected:
    // Made and unmade in CheckFixture.cpp, once for every test program.
    CheckFixture();
    ~CheckFixture() override;

    void SetUp() override;

    GirderRecord StoredBeam();
    SleeveRecord StoredOpening(int32_t id);
    int32_t OpeningId() { return StoredBeam().SlvIDs[1]; }

    // The window's copies from the store, as the list's row change loads them.
    void Load(int32_t slvId = 0);

    // Changes the stored beam (or opening) and loads the window's copies
    // again; the project stays as if just saved.
    template <class F>
    void EditBeam(F&& f)
    {
        GirderRecord g = StoredBeam();
        f(g);
        store().SetGirder(g, false);
        Load(w->Editor.Sleeve().SlvID);
        store().SetModified(false);
    }
    template <class F>
    void EditOpening(F&& f)
    {
        SleeveRecord s = StoredOpening(w->Editor.Sleeve().SlvID);
        f(s);
        store().SetSleeve(s, nullptr, false);
        Load(s.SlvID);
        store().SetModified(false);
    }

    // The current opening's stored ring.
    void Ring(int32_t kind, const std::string& name, double dia = 150);
    // The beam's forces typed per opening, the page laid out for it.
    void Typed();

    // The diameter typed into its box as the user types it, then Tab: the
    // box's text all replaced, the focus moved on by the keyboard.
    void TypeIntoHoleBox(const std::string& typed);

    std::vector<QLabel*> Marks() const;
    int ShownMarks() const;

    void SetHoleRatio(double ratio);

    // An opening added to the first beam at lh.
    int32_t AddOpening(double lh, double dia = 150);

    // A scripted evaluation. Candidate i (from 1) has results whose numbers
    // tell it and its list apart: list 1 from i, list 2 from 10 + i, list 3
    // from 20 + i.
    static modDummy::HoleEvaluation Eval(std::initializer_list<Cand> cands, uint8_t code = 0, int16_t index = 0,
                                         double dia = 150);
    static CalcResult Result(int i);
    // A zone-table row of the neighbouring rings.
    void ZoneRow(const std::string& mark, uint8_t code);

    // Calls of the engine for the current opening, not the probe.
    int CallsFor(int32_t slvId) const;

    static std::string Text(const QLineEdit* box) { return box->text().toStdString(); }
    static std::string Tip(const QWidget* box) { return box->toolTip().toStdString(); }
    static int32_t Back(const QWidget* box) { return PanelColor::Back(box); }
    static int32_t Fore(const QWidget* box) { return PanelColor::Fore(box); }
    std::vector<std::string> Entries() const;

    struct Call {
        GirderRecord girder;
        SleeveRecord sleeve;
    };
    std::vector<Call> calls;
    int zoneCalls = 0;
    bool engineFails = false;
    std::function<void()> nested;
    modDummy::HoleEvaluation script;
    modDummy::HoleEvaluation probe;
    std::map<int32_t, modDummy::HoleEvaluation> scripts;
    ZoneTable zone;
};

// The suites share the fixture.
class JudgeSleeve : public CheckFixture {};
class CheckPanelTest : public CheckFixture {};
class CommitEdits : public CheckFixture {};
class UpdateSleeve : public CheckFixture {};

// Colours of a judged box: passed, failed, neutral.
inline constexpr int32_t kPassBack = 0xFFFFC0;
inline constexpr int32_t kFailBack = 0xFF;
inline constexpr int32_t kNeutralBack = 0xC0FFC0;
