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
    void SetUp() override
    {
        AppFixture::SetUp();
        if (HasFatalFailure()) return;
        Open();
        w->Editor.Engine.EvaluateHole = [this](const clsWELKORData&, const GirderRecord& g, const SleeveRecord& s,
                                           modDummy::HoleEvaluation& out) {
            calls.push_back({g, s});
            if (nested) nested();
            if (engineFails) throw std::runtime_error("engine");
            const bool probing = s.Dia == 100 && s.HolePos == 0;
            if (probing) out = probe;
            else if (auto it = scripts.find(s.SlvID); it != scripts.end()) out = it->second;
            else out = script;
            return out.Types.Count();
        };
        w->Editor.Engine.EvaluateGirderHoles = [this](const clsWELKORData&, const GirderRecord&, List1<double>&,
                                                  ZoneTable& table, uint8_t&, uint8_t&, uint8_t&, double&,
                                                  int16_t&) {
            ++zoneCalls;
            table = zone;
            return zone.Count();
        };
        GirderRecord g = StoredBeam();
        g.Span = 6000;
        g.Series = 3;
        g.Size = "400*200*8*13";
        g.Sekkei = 1;
        store().SetGirder(g, false);
        SleeveRecord s = StoredOpening(g.SlvIDs[1]);
        s.Dia = 150;
        s.HolePos = 1500;
        s.Henshin = 200;
        store().SetSleeve(s, nullptr, false);
        SetHoleRatio(0.5);
        Load();
        store().SetModified(false);
    }

    GirderRecord StoredBeam()
    {
        GirderRecord g;
        store().GetGirder(1, g, 1);
        return g;
    }
    SleeveRecord StoredOpening(int32_t id)
    {
        SleeveRecord s;
        store().GetSleeve(id, s, 0);
        return s;
    }
    int32_t OpeningId() { return StoredBeam().SlvIDs[1]; }

    // The window's copies from the store, as the list's row change loads them.
    void Load(int32_t slvId = 0)
    {
        EditorAccess::Girder(w->Editor) = StoredBeam();
        modMain::ResolveGirderSection(EditorAccess::Girder(w->Editor));
        EditorAccess::Sleeve(w->Editor) = StoredOpening(slvId ? slvId : w->Editor.Girder().SlvIDs[1]);
    }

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
    void Ring(int32_t kind, const std::string& name, double dia = 150)
    {
        EditOpening([&](SleeveRecord& s) {
            s.WelkorKind = kind;
            s.WelkorName = name;
            s.WelkorDia = kind ? dia : 0;
        });
    }
    // The beam's forces typed per opening, the page laid out for it.
    void Typed()
    {
        EditBeam([](GirderRecord& g) { g.Sekkei = 0; });
        const QSignalBlocker quiet(w->Beam().chkSekkei);
        w->Beam().chkSekkei->setChecked(false);
        w->Beam().UpdateLoadInputs();
        w->Session.ShowBeam(BeamField::Sekkei);
    }

    // The diameter typed into its box as the user types it, then Tab: the
    // box's text all replaced, the focus moved on by the keyboard.
    void TypeIntoHoleBox(const std::string& typed)
    {
        Activate();
        QComboBox* box = w->Opening().cboWelkorHole;
        ASSERT_TRUE(UiEvents::MoveFocus(box, Qt::TabFocusReason));
        QLineEdit* line = box->lineEdit();
        ASSERT_NE(line, nullptr);
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Backspace);
        QTest::keyClicks(line, QString::fromUtf8(typed.c_str()));
        ASSERT_EQ(line->text().toStdString(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), line);
    }

    std::vector<QLabel*> Marks() const { return {w->Beam().lblUse1, w->Beam().lblUse2, w->Beam().lblUse3, w->Beam().lblUse4}; }
    int ShownMarks() const
    {
        int n = 0;
        for (QLabel* l : Marks()) n += l->isHidden() ? 0 : 1;
        return n;
    }

    void SetHoleRatio(double ratio)
    {
        FloorRecord f;
        store().GetFloor(1, f, 1);
        f.HoleRatio = ratio;
        store().SetFloor(f, false);
    }

    // An opening added to the first beam at lh.
    int32_t AddOpening(double lh, double dia = 150)
    {
        SleeveRecord s;
        s.FloorID = 1;
        s.GirID = StoredBeam().GirID;
        s.HolePos = lh;
        s.Dia = dia;
        s.Henshin = 200;
        store().AddSleeve(s, nullptr);
        store().SetModified(false);
        return s.SlvID;
    }

    // A scripted evaluation. Candidate i (from 1) has results whose numbers
    // tell it and its list apart: list 1 from i, list 2 from 10 + i, list 3
    // from 20 + i.
    static modDummy::HoleEvaluation Eval(std::initializer_list<Cand> cands, uint8_t code = 0, int16_t index = 0,
                                         double dia = 150)
    {
        modDummy::HoleEvaluation e;
        e.HoleDia = dia;
        e.Code = code;
        e.NGText = modWelkorCalc::GetNGText(code);
        e.Index = index;
        e.OutsideFlag = true;
        int i = 0;
        for (const Cand& c : cands) {
            ++i;
            e.Types.Add(c.kind);
            e.Codes.Add(c.code);
            e.Codes2.Add(c.code2);
            e.Marks.Add(c.mark);
            e.Results.Add(Result(i));
            e.ResultsOut.Add(Result(10 + i));
            e.ResultsIn.Add(Result(20 + i));
            e.ERangesOut.Add("E" + std::to_string(i) + "out");
            e.ERangesIn.Add("E" + std::to_string(i) + "in");
            e.CodesOut.Add(c.code);
            e.CodesIn.Add(c.code);
        }
        return e;
    }
    static CalcResult Result(int i)
    {
        CalcResult r;
        const double v = i;
        r.Mdl = v + 0.01, r.Qdl = v + 0.02;
        r.MdsDir = {0, v + 0.11, v + 0.12};
        r.QdsDir = {0, v + 0.21, v + 0.22};
        r.MduDir = {0, v + 0.31, v + 0.32};
        r.QduDir = {0, v + 0.41, v + 0.42};
        r.Malh = 100 * v + 1, r.Malhf = 100 * v + 2, r.Qalh = 100 * v + 3;
        r.Mash = 100 * v + 4, r.Mashf = 100 * v + 5, r.Qash = 100 * v + 6;
        r.Muh = 100 * v + 7, r.Muhf = 100 * v + 8, r.Quh = 100 * v + 9;
        r.Lp = 1000 + v;
        r.W = 20 + v;
        r.LhNo = static_cast<int16_t>(i % 4 + 1);
        r.RangeText = "R" + std::to_string(i);
        return r;
    }
    // A zone-table row of the neighbouring rings.
    void ZoneRow(const std::string& mark, uint8_t code)
    {
        const int32_t r = zone.AddRow();
        zone.Mark[r] = mark;
        zone.NGCode[r] = code;
        zone.HoleDia[r] = 150;
    }

    // Calls of the engine for the current opening, not the probe.
    int CallsFor(int32_t slvId) const
    {
        int n = 0;
        for (const auto& c : calls)
            if (c.sleeve.SlvID == slvId && !(c.sleeve.Dia == 100 && c.sleeve.HolePos == 0)) ++n;
        return n;
    }

    static std::string Text(const QLineEdit* box) { return box->text().toStdString(); }
    static std::string Tip(const QWidget* box) { return box->toolTip().toStdString(); }
    static int32_t Back(const QWidget* box) { return PanelColor::Back(box); }
    static int32_t Fore(const QWidget* box) { return PanelColor::Fore(box); }
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < w->Opening().cboWelkorType->count(); ++i) out.push_back(w->Opening().cboWelkorType->itemText(i).toStdString());
        return out;
    }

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
