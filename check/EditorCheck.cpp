// The check of the current opening as the editor runs it: the evaluation,
// the ring the opening keeps or gets, the judgement stored as the
// write-back leaves it, the beam's other openings and the neighbouring
// rings, answered as one view.
#include "EditorCheck.h"

#include <algorithm>
#include <utility>

#include "OpeningCheck.h"
#include "ProjectEditor.h"
#include "calc/modWelkorCalc.h"
#include "calc/modWelkorCalc_state.h"
#include "data/clsWELKORData.h"
#include "data/modMain_catalogue.h"
#include "data/modWelkor.h"

EditorView EditorCheck::Run(const Request& request)
{
    if (e_.checkLock_) return e_.Idle();
    EditorView view;
    // Without a length there is nothing to check, and nothing of the
    // opening checked before may stay on show.
    if (!(e_.girder_.Span > 0)) {
        Clear();
        e_.result_ = CalcResult{};
        e_.neighbourRing_.clear();
        view.cleared = true;
        e_.FinishView(view);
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
    } lock(e_.checkLock_);
    Evaluate();
    const OpeningCheck::Candidates cands = OpeningCheck::ListOf(e_.evaluation_, e_.candidateTotal_, e_.sleeve_.Dia);
    // The entry shown is a choice only for the opening it was shown for:
    // showing another opening must not hand it this one's ring.
    const std::string shownBefore = e_.listedFor_ == e_.sleeve_.SlvID ? ShownRing() : std::string();
    e_.marks_ = cands.marks;
    e_.entry_ = -1;
    e_.listedFor_ = e_.sleeve_.SlvID;
    TakeChoice(cands, OpeningCheck::ChooseRing(cands, e_.girder_, e_.sleeve_, request.reselect, shownBefore),
               request.storeChoice, view);
    view.reselectEnabled = OpeningCheck::ReselectEnabled(cands, e_.girder_, e_.sleeve_);
    Judge(cands, view);
    UpdateOthers(request.reselectOthers);
    if (request.refillNeighbours) RefillNeighbours(view);
    if (e_.girder_.Sekkei != 1) e_.Store().SetSleeveFlag(e_.sleeve_);
    view.checked = true;
    e_.FinishView(view);
    return view;
}

void EditorCheck::TakeChoice(const OpeningCheck::Candidates& cands, const OpeningCheck::Choice& choice,
                               bool store, EditorView& view)
{
    using OpeningCheck::Pick;
    switch (choice.pick) {
    case Pick::Candidate:
        // The candidate is copied into the opening; nothing is stored.
        e_.entry_ = choice.entry;
        OpeningCheck::TakeRing(e_.sleeve_, cands.ev, cands.total, choice.entry + 1);
        break;
    case Pick::NoRing:
        OpeningCheck::TakeRing(e_.sleeve_, cands.ev, cands.total, 0);
        e_.StoreSleeve(e_.sleeve_, false);
        break;
    case Pick::AsUser:
        // Chosen as the user would: stored as an edit, unless the edit under
        // way stored the opening as one already (the project is marked).
        e_.entry_ = choice.entry;
        OpeningCheck::TakeRing(e_.sleeve_, cands.ev, cands.total, choice.entry + 1);
        if (!store) break;
        e_.StoreSleeve(e_.sleeve_, !e_.storedAsEdit_);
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
void EditorCheck::Judge(const OpeningCheck::Candidates& cands, EditorView& view)
{
    const OpeningCheck::Input in{e_.Store(), *e_.rings_, e_.engine_,        e_.girder_, e_.sleeve_,
                                 cands,      e_.entry_,  e_.neighbourRing_, e_.curve_};
    const OpeningCheck::Outcome out = OpeningCheck::Judge(in);
    e_.girder_ = out.girder;
    if (out.stored) e_.StoreSleeve(*out.stored, false);
    e_.StoreGirder(false);
    e_.sleeve_ = out.sleeve;
    e_.curve_ = out.curve;
    modWelkorCalc::Engine().gdblCurveStrength = e_.curve_;
    e_.result_ = out.result;
    view.panel = out.panel;
    view.caseJudge = out.caseJudge;
}

// The rings a neighbouring opening may carry, from the beam's zone table;
// the ring chosen before stays chosen when it is still listed.
void EditorCheck::RefillNeighbours(EditorView& view)
{
    List1<double> dias;
    ZoneTable table;
    uint8_t rank = 0, rankOut = 0, rankIn = 0;
    double w = 0.0;
    int16_t lhNo = 0;
    e_.engine_.EvaluateGirderHoles(e_.Store(), e_.girder_, dias, table, rank, rankOut, rankIn, w, lhNo);
    std::vector<std::string> rings = OpeningCheck::NeighbourRings(table);
    const bool found = std::find(rings.begin(), rings.end(), e_.neighbourRing_) != rings.end();
    if (!found) e_.neighbourRing_.clear();
    else view.pitch = PitchToNeighbour();
    view.neighbourRings = std::move(rings);
}

EditorCheck::ZoneStudied EditorCheck::StudyZone()
{
    ZoneStudied out;
    uint8_t rank = 0;
    GirderRecord& g = e_.girder_;
    e_.engine_.EvaluateGirderHoles(e_.Store(), g, out.dias, e_.zone_, rank, out.rankOut, out.rankIn, g.W1, g.WCode1);
    if (e_.girder_.Sekkei == 0)
        for (int32_t i = 1; i <= e_.zone_.NGCode.Count(); ++i) e_.zone_.NGCode[i] = 13;
    e_.StoreGirder(false);
    return out;
}

EditorView EditorCheck::ZoneNeighbours(const std::string& shownBefore)
{
    std::vector<std::string> rings;
    for (int32_t i = 1; i <= e_.zone_.Count(); ++i)
        if (e_.zone_.NGCode[i] == 0) rings.push_back(e_.zone_.Mark[i]);
    const bool listed = std::find(rings.begin(), rings.end(), shownBefore) != rings.end();
    e_.neighbourRing_ = listed ? shownBefore : rings.empty() ? std::string() : rings.front();
    EditorView view = e_.Idle();
    view.zone = true;
    view.neighbourRings = std::move(rings);
    return view;
}

void EditorCheck::Clear()
{
    e_.marks_.clear();
    e_.entry_ = -1;
    e_.listedFor_.reset();
    e_.evaluation_ = modDummy::HoleEvaluation{};
    e_.candidateTotal_ = HoleEngine::Normalise(e_.evaluation_, 0);
}

std::string EditorCheck::ShownRing() const
{
    const int32_t entry = e_.entry_;
    if (entry < 0 || entry >= static_cast<int32_t>(e_.marks_.size())) return {};
    return e_.marks_[static_cast<std::size_t>(entry)];
}

std::string EditorCheck::PitchToNeighbour(const std::string& own) const
{
    std::string mark = own;
    if (mark.empty()) {
        const auto kind = static_cast<uint8_t>(std::clamp(e_.sleeve_.WelkorKind, 0, 255));
        mark = modWelkor::GetRingMark(e_.sleeve_.WelkorDia, kind, e_.sleeve_.WelkorName);
    }
    return modMain::GetMinHolePitch(mark, e_.neighbourRing_, e_.girder_.Kouzou);
}

int32_t EditorCheck::ShowStoredRing(bool checked)
{
    int32_t index = -1;
    const List1<std::string>& marks = e_.evaluation_.Marks;
    const auto n = static_cast<int32_t>(e_.marks_.size());
    for (int32_t k = 1; k <= n && index < 0; ++k)
        if (k <= marks.Count() && marks[k] == e_.sleeve_.WelkorName) index = k - 1;
    // A change of the list's entry takes its candidate (or none), as the
    // list's own choice does; unchecked, the list holds another opening's
    // candidates and the opening keeps what it has.
    if (checked && index != e_.entry_) OpeningCheck::TakeRing(e_.sleeve_, e_.evaluation_, e_.candidateTotal_, index + 1);
    e_.entry_ = index;
    return index;
}

// ---- what the last check left ------------------------------------------------

const modDummy::HoleEvaluation& EditorCheck::Evaluation() const { return e_.evaluation_; }
int32_t EditorCheck::CandidateTotal() const { return e_.candidateTotal_; }
const CalcResult& EditorCheck::Result() const { return e_.result_; }
const std::array<double, 10>& EditorCheck::Curve() const { return e_.curve_; }
const ZoneTable& EditorCheck::Zone() const { return e_.zone_; }
const std::vector<std::string>& EditorCheck::Candidates() const { return e_.marks_; }
int32_t EditorCheck::ChosenEntry() const { return e_.entry_; }
const std::string& EditorCheck::NeighbourRing() const { return e_.neighbourRing_; }

// ---- the evaluations of the current beam's openings ----------------------------

void EditorCheck::Evaluate()
{
    ProjectEditor::Resolve(e_.girder_);
    modDummy::HoleEvaluation ev;
    e_.candidateTotal_ = e_.engine_.Evaluate(e_.Store(), e_.girder_, e_.sleeve_, ev);
    e_.evaluation_ = std::move(ev);
}

void EditorCheck::UpdateOthers(bool reselect)
{
    const clsWELKORData& store = e_.Store();
    const List1<int32_t> ids = e_.girder_.SlvIDs;  // the updates may reorder the beam's copy
    for (int32_t id : ids) {
        if (id == e_.sleeve_.SlvID) continue;
        SleeveRecord other;
        if (store.GetSleeve(id, other, 0) == 0) continue;
        UpdateOther(other, reselect);
    }
}

void EditorCheck::UpdateOther(SleeveRecord& other, bool reselect)
{
    const SleeveRecord updated = OpeningCheck::UpdatedOther(e_.engine_, e_.Store(), e_.girder_, other, reselect);
    // An opening the update leaves as it is needs no store.
    if (updated == other) return;
    other = updated;
    e_.StoreSleeve(other, false);
}

bool EditorCheck::ProposeRing(SleeveRecord& sleeve) const
{
    return OpeningCheck::ProposeRing(e_.engine_, e_.Store(), e_.girder_, sleeve);
}

// ---- the neighbouring ring ----------------------------------------------------------

EditorView EditorCheck::ChooseNeighbourRing(const std::string& mark, bool check)
{
    e_.neighbourRing_ = mark;
    EditorView view = e_.Idle();
    if (e_.zoneStudy_) {
        view.zone = true;
        return view;
    }
    if (check) view = Run(Request{false, false, false, true});
    view.pitch = PitchToNeighbour();
    return view;
}

void EditorCheck::NoteNeighbourRing(const std::string& mark) { e_.neighbourRing_ = mark; }

EditorView EditorCheck::Reselect() { return Run(Request{true, false, true, true}); }
