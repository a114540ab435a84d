// The check of the current opening as the editor runs it: the evaluation,
// the ring the opening keeps or gets, the judgement stored as the
// write-back leaves it, the beam's other openings and the neighbouring
// rings, answered as one view.
#include "ProjectEditor.h"

#include <algorithm>
#include <utility>

#include "OpeningCheck.h"
#include "calc/modWelkorCalc.h"
#include "calc/modWelkorCalc_state.h"
#include "data/clsWELKORData.h"
#include "data/modMain_catalogue.h"
#include "data/modWelkor.h"

EditorView ProjectEditor::Check(const CheckRequest& request)
{
    if (CheckLock) return Idle();
    EditorView view;
    // Without a length there is nothing to check, and nothing of the
    // opening checked before may stay on show.
    if (!(girder_.Span > 0)) {
        ClearCheck();
        Result = CalcResult{};
        neighbourRing_.clear();
        view.cleared = true;
        FinishView(view);
        return view;
    }
    // What the check asks or stores may set off another check: it returns
    // at once, however this one ends.
    struct Lock {
        bool& held;
        explicit Lock(bool& h) : held(h) { held = true; }
        ~Lock() { held = false; }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
    } lock(CheckLock);
    Evaluate();
    const OpeningCheck::Candidates cands = OpeningCheck::ListOf(Evaluation, CandidateTotal, sleeve_.Dia);
    // The entry shown is a choice only for the opening it was shown for:
    // showing another opening must not hand it this one's ring.
    const std::string shownBefore = listedFor_ == sleeve_.SlvID ? ShownRing() : std::string();
    marks_ = cands.marks;
    entry_ = -1;
    listedFor_ = sleeve_.SlvID;
    TakeChoice(cands, OpeningCheck::ChooseRing(cands, girder_, sleeve_, request.reselect, shownBefore),
               request.storeChoice, view);
    view.reselectEnabled = OpeningCheck::ReselectEnabled(cands, girder_, sleeve_);
    Judge(cands, view);
    UpdateOthers(request.reselectOthers);
    if (request.refillNeighbours) RefillNeighbours(view);
    if (girder_.Sekkei != 1) Store().SetSleeveFlag(sleeve_);
    view.checked = true;
    FinishView(view);
    return view;
}

void ProjectEditor::TakeChoice(const OpeningCheck::Candidates& cands, const OpeningCheck::Choice& choice,
                               bool store, EditorView& view)
{
    using OpeningCheck::Pick;
    switch (choice.pick) {
    case Pick::Candidate:
        // The candidate is copied into the opening; nothing is stored.
        entry_ = choice.entry;
        OpeningCheck::TakeRing(sleeve_, cands.ev, cands.total, choice.entry + 1);
        break;
    case Pick::NoRing:
        OpeningCheck::TakeRing(sleeve_, cands.ev, cands.total, 0);
        StoreSleeve(sleeve_, false);
        break;
    case Pick::AsUser:
        // Chosen as the user would: stored as an edit, unless the edit under
        // way stored the opening as one already (the project is marked).
        entry_ = choice.entry;
        OpeningCheck::TakeRing(sleeve_, cands.ev, cands.total, choice.entry + 1);
        if (!store) break;
        StoreSleeve(sleeve_, !storedAsEdit_);
        view.ringStored = true;
        break;
    case Pick::Nothing:
        break;
    }
}

// The opening and the beam stored as the write-back leaves them (never as
// an edit). The chart's strengths follow on from the editor's last check,
// whatever a print left in the engine's shared copy; that copy is handed
// the new ones, as the chart draws from it.
void ProjectEditor::Judge(const OpeningCheck::Candidates& cands, EditorView& view)
{
    const OpeningCheck::Input in{Store(), *rings_, Engine, girder_, sleeve_, cands, entry_, neighbourRing_, Curve};
    const OpeningCheck::Outcome out = OpeningCheck::Judge(in);
    girder_ = out.girder;
    if (out.stored) StoreSleeve(*out.stored, false);
    StoreGirder(false);
    sleeve_ = out.sleeve;
    Curve = out.curve;
    modWelkorCalc::Engine().gdblCurveStrength = Curve;
    Result = out.result;
    view.panel = out.panel;
    view.caseJudge = out.caseJudge;
}

// The rings a neighbouring opening may carry, from the beam's zone table;
// the ring chosen before stays chosen when it is still listed.
void ProjectEditor::RefillNeighbours(EditorView& view)
{
    List1<double> dias;
    ZoneTable table;
    uint8_t rank = 0, rankOut = 0, rankIn = 0;
    double w = 0.0;
    int16_t lhNo = 0;
    Engine.EvaluateGirderHoles(Store(), girder_, dias, table, rank, rankOut, rankIn, w, lhNo);
    std::vector<std::string> rings = OpeningCheck::NeighbourRings(table);
    const bool found = std::find(rings.begin(), rings.end(), neighbourRing_) != rings.end();
    if (!found) neighbourRing_.clear();
    else view.pitch = PitchToNeighbour();
    view.neighbourRings = std::move(rings);
}

ProjectEditor::ZoneStudied ProjectEditor::StudyZone()
{
    ZoneStudied out;
    uint8_t rank = 0;
    Engine.EvaluateGirderHoles(Store(), girder_, out.dias, Zone, rank, out.rankOut, out.rankIn, girder_.W1,
                               girder_.WCode1);
    if (girder_.Sekkei == 0)
        for (int32_t i = 1; i <= Zone.NGCode.Count(); ++i) Zone.NGCode[i] = 13;
    StoreGirder(false);
    return out;
}

EditorView ProjectEditor::ZoneNeighbours(const std::string& shownBefore)
{
    std::vector<std::string> rings;
    for (int32_t i = 1; i <= Zone.Count(); ++i)
        if (Zone.NGCode[i] == 0) rings.push_back(Zone.Mark[i]);
    const bool listed = std::find(rings.begin(), rings.end(), shownBefore) != rings.end();
    neighbourRing_ = listed ? shownBefore : rings.empty() ? std::string() : rings.front();
    EditorView view = Idle();
    view.zone = true;
    view.neighbourRings = std::move(rings);
    return view;
}

void ProjectEditor::FinishView(EditorView& view) const
{
    view.candidates = marks_;
    view.chosen = entry_;
    view.neighbourRing = neighbourRing_;
    view.curve = Curve;
    view.canUndo = CanUndo();
    view.canRedo = CanRedo();
}

EditorView ProjectEditor::Idle() const
{
    EditorView view;
    FinishView(view);
    return view;
}

void ProjectEditor::ClearCheck()
{
    marks_.clear();
    entry_ = -1;
    listedFor_.reset();
    Evaluation = modDummy::HoleEvaluation{};
    CandidateTotal = HoleEngine::Normalise(Evaluation, 0);
}

std::string ProjectEditor::ShownRing() const
{
    return entry_ >= 0 && entry_ < static_cast<int32_t>(marks_.size()) ? marks_[static_cast<std::size_t>(entry_)]
                                                                       : std::string();
}

std::string ProjectEditor::PitchToNeighbour(const std::string& own) const
{
    std::string mark = own;
    if (mark.empty()) {
        const auto kind = static_cast<uint8_t>(std::clamp(sleeve_.WelkorKind, 0, 255));
        mark = modWelkor::GetRingMark(sleeve_.WelkorDia, kind, sleeve_.WelkorName);
    }
    return modMain::GetMinHolePitch(mark, neighbourRing_, girder_.Kouzou);
}

int32_t ProjectEditor::ShowStoredRing(bool checked)
{
    int32_t index = -1;
    const List1<std::string>& marks = Evaluation.Marks;
    const auto n = static_cast<int32_t>(marks_.size());
    for (int32_t k = 1; k <= n && index < 0; ++k)
        if (k <= marks.Count() && marks[k] == sleeve_.WelkorName) index = k - 1;
    // A change of the list's entry takes its candidate (or none), as the
    // list's own choice does; unchecked, the list holds another opening's
    // candidates and the opening keeps what it has.
    if (checked && index != entry_) OpeningCheck::TakeRing(sleeve_, Evaluation, CandidateTotal, index + 1);
    entry_ = index;
    return index;
}
