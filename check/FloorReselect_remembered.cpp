// What a batch re-selection remembers of its beams: records and engine
// states by number, the updates of a beam's other openings, its pairs judged.
#include "FloorReselect_remembered.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "check/OpeningCheck.h"
#include "data/clsWELKORData.h"

namespace FloorReselect {
namespace {

// A few values that differ from check to check: the governing load, the
// chart's capacities, the ring and the admissible places. Equal states
// give equal prints (the hash of 0.0 and -0.0 is the same).
std::size_t PrintOf(const modWelkorCalc::State& s)
{
    std::size_t h = 0;
    const auto mix = [&h](double v) { h = h * 1000003u ^ std::hash<double>{}(v); };
    for (const double v : {s.W, s.X1, s.d, s.Mue, s.Que, s.Malh, s.Mash, s.Lh0, s.Lh1, s.Lh2, s.eAllow, s.Ecc})
        mix(v);
    for (const double v : s.gdblCurveStrength) mix(v);
    mix(static_cast<double>(s.LhCase));
    return h;
}

} // namespace

SharedEvaluations::SharedEvaluations(const std::vector<int32_t>& beams)
{
    shared_.insert(beams.begin(), beams.end());
}

void SharedEvaluations::Give(int32_t girId, HoleEngineMemo::Given given)
{
    const std::lock_guard<std::mutex> one(mutex_);
    Beam& beam = beams_[girId];
    if (beam.owed <= 0) return;  // a run evaluated again: both have given
    beam.given.push_back(std::move(given));
    if (--beam.owed == 0) beam.given.clear();
}

std::vector<HoleEngineMemo::Given> SharedEvaluations::Of(int32_t girId) const
{
    const std::lock_guard<std::mutex> one(mutex_);
    const auto found = beams_.find(girId);
    return found == beams_.end() ? std::vector<HoleEngineMemo::Given>{} : found->second.given;
}

int32_t StateNumbers::Of(const modWelkorCalc::State& state)
{
    const std::size_t print = PrintOf(state);
    const auto [first, end] = byPrint_.equal_range(print);
    for (auto it = first; it != end; ++it)
        if (states_[static_cast<std::size_t>(it->second)] == state) return it->second;
    states_.push_back(state);
    const auto number = static_cast<int32_t>(states_.size() - 1);
    byPrint_.emplace(print, number);
    return number;
}

void StateNumbers::Clear()
{
    states_.clear();
    byPrint_.clear();
}

void BeamRecords::Start(int32_t girId)
{
    beam_ = girId;
    order_ = {};
    stored_.clear();
    records_.clear();
    contents_.clear();
    girders_.clear();
    lastGirder_ = -1;
    openings_.clear();
    lastOpenings_ = -1;
}

bool BeamRecords::SameOrder(const List1<int32_t>& ids) const
{
    return std::equal(ids.begin(), ids.end(), order_.begin(), order_.end());
}

const std::vector<int32_t>& BeamRecords::Stored(const clsWELKORData& store, const List1<int32_t>& ids)
{
    if (!SameOrder(ids)) {
        order_ = ids;
        stored_.assign(static_cast<std::size_t>(ids.Count()), -1);
    }
    for (std::size_t p = 0; p < stored_.size(); ++p) {
        if (stored_[p] >= 0) continue;
        SleeveRecord s;
        if (store.GetSleeve(order_[static_cast<int32_t>(p) + 1], s, 0) == 1) stored_[p] = Number(s);
    }
    return stored_;
}

void BeamRecords::Touched(int32_t slvId)
{
    for (int32_t p = 1; p <= order_.Count(); ++p)
        if (order_[p] == slvId) stored_[static_cast<std::size_t>(p - 1)] = -1;
}

void BeamRecords::ForgetStored() { std::fill(stored_.begin(), stored_.end(), -1); }

int32_t BeamRecords::Number(const SleeveRecord& record)
{
    std::vector<int32_t>& numbers = contents_[record.SlvID];
    for (const int32_t n : numbers)
        if (records_[static_cast<std::size_t>(n)] == record) return n;
    records_.push_back(record);
    numbers.push_back(static_cast<int32_t>(records_.size() - 1));
    return numbers.back();
}

int32_t BeamRecords::GirderNumber(const GirderRecord& girder)
{
    if (lastGirder_ >= 0 && girders_[static_cast<std::size_t>(lastGirder_)] == girder) return lastGirder_;
    const auto found = std::find(girders_.begin(), girders_.end(), girder);
    const auto at = found - girders_.begin();
    if (found == girders_.end()) girders_.push_back(girder);
    lastGirder_ = static_cast<int32_t>(at);
    return lastGirder_;
}

int32_t BeamRecords::OpeningsNumber(const std::vector<int32_t>& records)
{
    static const SleeveRecord kEmpty;
    reading_.clear();
    for (const int32_t n : records) reading_.push_back(modDummy::NeighbourInputs(n >= 0 ? Record(n) : kEmpty));
    if (lastOpenings_ >= 0 && openings_[static_cast<std::size_t>(lastOpenings_)] == reading_) return lastOpenings_;
    const auto found = std::find(openings_.begin(), openings_.end(), reading_);
    const auto at = found - openings_.begin();
    if (found == openings_.end()) openings_.push_back(reading_);
    lastOpenings_ = static_cast<int32_t>(at);
    return lastOpenings_;
}

Pass::Remembered::Remembered(const HoleEngine& inner)
    : inner_(inner), memo_(kEvaluationsKept), engine_(memo_.Over(inner))
{
    // The real pairs' judgement reads nothing but the store, the beam and
    // the project: taken again while the beam's openings are as they were.
    if (inner.IsReal())
        engine_.Arrangement = [this](const clsWELKORData& store, const GirderRecord& girder,
                                     const SleeveRecord& sleeve, std::string& text) {
            return Arranged(store, girder, sleeve, text);
        };
}

void Pass::Remembered::Start(int32_t girId)
{
    Done();
    if (evaluations_ && evaluations_->Shares(girId)) memo_.Consult(evaluations_->Of(girId));
    beam_.Start(girId);
    StartUpdates();
    sorted_ = false;
    arrangement_.reset();
}

void Pass::Remembered::StartUpdates()
{
    states_.Clear();
    afters_.clear();
    ForgetUpdates();
}

void Pass::Remembered::ForgetUpdates()
{
    for (std::vector<Update>& at : updates_) at.clear();
    std::fill(recent_.begin(), recent_.end(), Update{});
}

void Pass::Remembered::Done()
{
    const int32_t beam = beam_.Beam();
    if (evaluations_ && beam != 0 && evaluations_->Shares(beam)) evaluations_->Give(beam, memo_.GiveAway());
    else memo_.Clear();
}

void Pass::Remembered::Checking(const GirderRecord& girder, int32_t slvId)
{
    if (girder.GirID != beam_.Beam()) Start(girder.GirID);
    beam_.Touched(slvId);
}

void Pass::Remembered::StoreChecked(clsWELKORData& store, const SleeveRecord& sleeve, GirderRecord& girder)
{
    const bool inOrder = sorted_ || !store.prpExamineSys();
    SleeveRecord stored;
    if (inOrder && store.GetSleeve(sleeve.SlvID, stored, 0) == 1 && stored == sleeve) return;
    StoreOpening(store, sleeve, girder);
    if (sleeve.GirID == girder.GirID) sorted_ = true;
}

void Pass::Remembered::ForgetStored()
{
    beam_.ForgetStored();
    arrangement_.reset();
}

void Pass::Remembered::Resolve(GirderRecord& girder)
{
    if (shared_) sections_.Resolve(girder, *shared_, *catalogue_);
    else sections_.Resolve(girder);
}

void Pass::Remembered::UpdateOthers(clsWELKORData& store, GirderRecord& girder, int32_t checked)
{
    // Updates are remembered for the beam alone: another's never match.
    if (girder.GirID != beam_.Beam()) Start(girder.GirID);
    if (states_.Count() > kStatesKept || afters_.size() > kStatesKept) StartUpdates();
    beam_.Touched(checked);
    if (!beam_.SameOrder(girder.SlvIDs)) ForgetUpdates();  // kept by place
    in_ = beam_.Stored(store, girder.SlvIDs);
    if (updates_.size() < in_.size()) {
        updates_.resize(in_.size());
        recent_.resize(in_.size());
    }
    Walk(store, girder, checked);
    StoreChanged(store, girder);
}

// The updates in the beam's order, each from the state the one before
// left; the engine ends as the last one left it.
void Pass::Remembered::Walk(const clsWELKORData& store, const GirderRecord& girder, int32_t checked)
{
    modWelkorCalc::State& engine = modWelkorCalc::Engine();
    // Each check leaves the chart the capacities of the opening it shows;
    // with the real engine they are no part of the updates' questions, so
    // the updates after one check are taken again after the next.
    const ChartCapacitiesAside aside(engine, inner_.IsReal());
    Update key;
    key.girder = beam_.GirderNumber(girder);
    // The others are read from the store as the walk found it: it stores
    // its updates after.
    key.openings = beam_.OpeningsNumber(in_);
    int32_t pending = -1;  // the state the last update left, where the engine does not hold it
    changed_.clear();
    const auto other = [&](std::size_t p) {
        return girder.SlvIDs[static_cast<int32_t>(p) + 1] != checked && in_[p] >= 0;
    };
    std::size_t from = 0;
    if (leadIn_) {
        // The last other alone: its update leaves the state the walk ends in.
        from = in_.size();
        while (from > 0 && !other(from - 1)) --from;
        if (from > 0) --from;
    }
    for (std::size_t p = from; p < in_.size(); ++p) {
        if (!other(p)) continue;
        if (key.state < 0) {
            // As each update does first: no check reads these.
            engine.ForgetCheckedOpening();
            key.state = states_.Of(engine);
        }
        key.record = in_[p];
        key.project = modDummy::ProjectInputs(store, girder, beam_.Record(key.record));
        const Update& u = UpdateAt(store, girder, p, key, pending);
        if (u.out != in_[p]) changed_.emplace_back(p, u.out);
        pending = u.after;
        key.state = u.next;
    }
    if (pending >= 0) engine = afters_[static_cast<std::size_t>(pending)];
}

const Pass::Remembered::Update& Pass::Remembered::UpdateAt(const clsWELKORData& store, const GirderRecord& girder,
                                                           std::size_t place, const Update& key, int32_t pending)
{
    Update& recent = recent_[place];
    if (recent.Answers(key)) return recent;
    std::vector<Update>& at = updates_[place];
    for (auto u = at.rbegin(); u != at.rend(); ++u)
        if (u->Answers(key)) return recent = *u;
    if (const Update* asked = AsAsked(girder, place, key)) return recent = *asked;
    modWelkorCalc::State& engine = modWelkorCalc::Engine();
    if (pending >= 0) engine = afters_[static_cast<std::size_t>(pending)];
    engine.ForgetCheckedOpening();
    const SleeveRecord sleeve = beam_.Record(key.record);
    Update u = key;
    u.answer = Evaluate(store, girder, sleeve);
    u.out = beam_.Number(OpeningCheck::UpdatedOther(*u.answer.ev, u.answer.n, girder, sleeve, false));
    afters_.push_back(engine);
    u.after = static_cast<int32_t>(afters_.size() - 1);
    modWelkorCalc::State next = engine;
    next.ForgetCheckedOpening();
    u.next = states_.Of(next);
    at.push_back(u);
    return recent = u;
}

const Pass::Remembered::Update* Pass::Remembered::AsAsked(const GirderRecord& girder, std::size_t place,
                                                          const Update& key)
{
    std::vector<Update>& at = updates_[place];
    const SleeveRecord& sleeve = beam_.Record(key.record);
    for (auto u = at.rbegin(); u != at.rend(); ++u) {
        if (!u->SameBut(key)) continue;
        if (!HoleEngineMemo::SameQuestion(beam_.Record(u->record), sleeve)) continue;
        Update taken = *u;
        taken.record = key.record;
        taken.out = beam_.Number(OpeningCheck::UpdatedOther(*u->answer.ev, u->answer.n, girder, sleeve, false));
        at.push_back(std::move(taken));
        return &at.back();
    }
    return nullptr;
}

// The changed openings stored at once, as the others' update stores them
// all: the same where the rest are stored as they are, but for the sorting
// of the beam's openings, done once for a beam not yet sorted here.
void Pass::Remembered::StoreChanged(clsWELKORData& store, GirderRecord& girder)
{
    if (changed_.empty() && (sorted_ || !store.prpExamineSys())) return;
    std::vector<SleeveRecord> records;
    records.reserve(std::max<std::size_t>(1, changed_.size()));
    for (const auto& [place, number] : changed_) {
        records.push_back(beam_.Record(number));
        beam_.Holds(place, number);
    }
    if (records.empty()) {
        for (const int32_t n : beam_.Stored(store, girder.SlvIDs))
            if (n >= 0) {
                records.push_back(beam_.Record(n));
                break;
            }
        if (records.empty()) return;
    }
    StoreOpenings(store, records, girder);
    sorted_ = true;
}

bool Pass::Remembered::StillJudged(const std::vector<int32_t>& records, const modDummy::PairBeamKey& beam)
{
    Arrangement& a = *arrangement_;
    if (!(a.beam == beam) || a.records.size() != records.size()) return false;
    for (std::size_t p = 0; p < records.size(); ++p) {
        if (a.records[p] == records[p]) continue;
        if (modDummy::PairInputs(beam_.Record(a.records[p])) != modDummy::PairInputs(beam_.Record(records[p])))
            return false;
        a.records[p] = records[p];
    }
    return true;
}

uint8_t Pass::Remembered::Arranged(const clsWELKORData& store, const GirderRecord& girder, const SleeveRecord& sleeve,
                                   std::string& text)
{
    if (girder.GirID != beam_.Beam()) Start(girder.GirID);
    const std::vector<int32_t>& records = beam_.Stored(store, girder.SlvIDs);
    if (std::find(records.begin(), records.end(), -1) != records.end())
        return modDummy::GetHoleArrangementText(store, girder, sleeve, text);
    const modDummy::PairBeamKey beam = modDummy::PairBeamInputs(store, girder);
    if (!arrangement_ || !StillJudged(records, beam))
        arrangement_ = Arrangement{records, beam, modDummy::HoleArrangementOf(store, girder)};
    return modDummy::HoleArrangementText(arrangement_->pairs, girder, sleeve, text);
}

} // namespace FloorReselect
