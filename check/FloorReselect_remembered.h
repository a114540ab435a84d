#pragma once
// What the checks of a batch re-selection remember from one check to the
// next (FloorReselect's own): the evaluations, the beams' sections, the
// updates of a beam's other openings and the pairs of its openings judged.
// A beam's records and the engine's states are told apart by number, so
// that a check's update of the others costs a look-up each, not a copy or
// a comparison of records and states, and stores only what changed.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "FloorReselect.h"
#include "calc/EvaluationKey.h"
#include "calc/HoleEngineMemo.h"
#include "calc/modDummy.h"
#include "calc/modWelkorCalc_state.h"
#include "common/List1.h"

namespace FloorReselect {

// An opening, or several at once, stored as a check's write (unmarked),
// the beam's order followed.
void StoreOpening(clsWELKORData& store, const SleeveRecord& sleeve, GirderRecord& girder);
void StoreOpenings(clsWELKORData& store, std::span<const SleeveRecord> sleeves, GirderRecord& girder);

// Engine states told apart by number: states equal member by member get
// the same number. Looked up by a few values that differ from check to
// check, compared whole only where those agree.
class StateNumbers {
public:
    int32_t Of(const modWelkorCalc::State& state);
    std::size_t Count() const { return states_.size(); }
    void Clear();

private:
    std::vector<modWelkorCalc::State> states_;
    std::unordered_multimap<std::size_t, int32_t> byPrint_;
};

// The evaluations of the beams two runs of a pass check (the beam before
// each run, checked whole by the run before it), handed by the run done
// with such a beam to the other, which reads them only. A beam's are
// dropped once both have given theirs.
class SharedEvaluations {
public:
    explicit SharedEvaluations(const std::vector<int32_t>& beams);
    bool Shares(int32_t girId) const { return shared_.count(girId) != 0; }
    void Give(int32_t girId, HoleEngineMemo::Given given);
    std::vector<HoleEngineMemo::Given> Of(int32_t girId) const;

private:
    struct Beam {
        std::vector<HoleEngineMemo::Given> given;
        int32_t owed = 2;
    };
    std::unordered_set<int32_t> shared_;  // fixed once made: read without the lock
    mutable std::mutex mutex_;
    std::unordered_map<int32_t, Beam> beams_;
};

// One beam's openings as the store holds them and the beam as checked, by
// number: the same content, the same number.
class BeamRecords {
public:
    // Another beam: nothing of the last is kept but the room.
    void Start(int32_t girId);
    int32_t Beam() const { return beam_; }

    // The numbers of the openings in the order given (the beam's), each
    // read from the store where not known; -1 for one the store lacks.
    const std::vector<int32_t>& Stored(const clsWELKORData& store, const List1<int32_t>& ids);
    // Whether the order given is the one the numbers were last asked in.
    bool SameOrder(const List1<int32_t>& ids) const;
    // An opening stored otherwise: read again when next asked.
    void Touched(int32_t slvId);
    void ForgetStored();
    // The opening at that place now holds the record of that number.
    void Holds(std::size_t place, int32_t number) { stored_[place] = number; }

    int32_t Number(const SleeveRecord& record);
    const SleeveRecord& Record(int32_t number) const { return records_[static_cast<std::size_t>(number)]; }
    int32_t GirderNumber(const GirderRecord& girder);
    // What an evaluation reads of the beam's openings when these are the
    // records at their places (-1: none), by number.
    int32_t OpeningsNumber(const std::vector<int32_t>& records);

private:
    int32_t beam_ = 0;
    List1<int32_t> order_;
    std::vector<int32_t> stored_;  // by place in order_, -1: to be read
    std::vector<SleeveRecord> records_;
    std::unordered_map<int32_t, std::vector<int32_t>> contents_;  // each opening's numbers
    std::vector<GirderRecord> girders_;
    int32_t lastGirder_ = -1;
    std::vector<std::vector<modDummy::NeighbourKey>> openings_;
    std::vector<modDummy::NeighbourKey> reading_;  // the room of the last reading
    int32_t lastOpenings_ = -1;
};

// What a pass remembers of its beams, one beam at a time.
class Pass::Remembered {
public:
    explicit Remembered(const HoleEngine& inner);

    HoleEngineMemo::Answer Evaluate(const clsWELKORData& store, const GirderRecord& girder,
                                    const SleeveRecord& sleeve)
    {
        return memo_.Evaluate(inner_, store, girder, sleeve);
    }

    // The beam's openings other than the one checked brought up to date in
    // the beam's order, each from the state the one before left (as
    // OpeningCheck::UpdatedOther after its evaluation), and stored where
    // they changed, at once. An update is taken again where the beam, the
    // opening and the engine's state are as they were.
    void UpdateOthers(clsWELKORData& store, GirderRecord& girder, int32_t checked);
    // The check of an opening of the beam begins: what is remembered is the
    // beam's (another beam's never match), and the opening is read again
    // when next wanted (the check stores it).
    void Checking(const GirderRecord& girder, int32_t slvId);
    // The checked opening stored as its check leaves it (as StoreOpening),
    // left as it is where the store holds it so already and its beam's
    // openings are in order: storing it again would change nothing.
    void StoreChecked(clsWELKORData& store, const SleeveRecord& sleeve, GirderRecord& girder);
    // The store may have been written by others: every opening read again
    // and the beams' pairs judged again.
    void ForgetStored();

    // The beam's sections; where shared, those the threads' runs looked up.
    void Resolve(GirderRecord& girder);
    void ShareSections(Sections& shared, std::mutex& catalogue)
    {
        shared_ = &shared;
        catalogue_ = &catalogue;
    }
    // The evaluations of beams another run checks too: taken where given,
    // and given when done with such a beam (at the next beam, or Done).
    void ShareEvaluations(SharedEvaluations& shared) { evaluations_ = &shared; }
    void Done();
    // Only the state the checks leave is wanted (a run's lead-in through
    // the beam before it): the updates of the others bring the beam's last
    // one up to date alone, from the state the check left.
    void LeadingIn(bool leadIn) { leadIn_ = leadIn; }

    // The engine over the remembered evaluations and the beam's pairs
    // judged, for the checks' other questions.
    const HoleEngine& Engine() const { return engine_; }

private:
    // An update of the opening at a place, from the record, beam, the
    // beam's openings as stored and state of those numbers and the
    // project's options: the record and state it leaves.
    struct Update {
        int32_t record = -1, girder = -1, openings = -1, state = -1;  // none: numbers are from 0
        modDummy::ProjectKey project{};
        int32_t out = 0;    // the record's number after
        int32_t after = 0;  // the engine's state after, in afters_
        int32_t next = 0;   // its number with the checked opening's values cleared
        HoleEngineMemo::Answer answer;  // the evaluation it was made from

        // Whether it answers the question of the record of key's number.
        bool Answers(const Update& key) const { return record == key.record && SameBut(key); }
        // Whether it was asked of the beam, the openings, the state and the
        // project's options of key.
        bool SameBut(const Update& key) const
        {
            return girder == key.girder && openings == key.openings && state == key.state && project == key.project;
        }
    };
    // The pairs of the beam's openings judged, and what they were judged
    // from: the openings' records and what the judgement reads of the beam
    // and the project.
    struct Arrangement {
        std::vector<int32_t> records;
        modDummy::PairBeamKey beam;
        modDummy::HoleArrangement pairs;
    };

    void Start(int32_t girId);
    void StartUpdates();
    void ForgetUpdates();
    void Walk(const clsWELKORData& store, const GirderRecord& girder, int32_t checked);
    const Update& UpdateAt(const clsWELKORData& store, const GirderRecord& girder, std::size_t place,
                           const Update& key, int32_t pending);
    // The update of a record the evaluation reads as that of another update
    // from the same beam and state: its answer and states, the record made
    // from it; null when there is none.
    const Update* AsAsked(const GirderRecord& girder, std::size_t place, const Update& key);
    void StoreChanged(clsWELKORData& store, GirderRecord& girder);
    // Whether the pairs judged still hold for the openings' records given
    // (those changed only where the judgement does not read are taken on).
    bool StillJudged(const std::vector<int32_t>& records, const modDummy::PairBeamKey& beam);
    uint8_t Arranged(const clsWELKORData& store, const GirderRecord& girder, const SleeveRecord& sleeve,
                     std::string& text);

    static constexpr std::size_t kStatesKept = 2048;  // beyond, the beam's updates start over
    static constexpr std::size_t kEvaluationsKept = 1024;  // a beam's, a few for each opening

    const HoleEngine& inner_;
    HoleEngineMemo memo_;
    HoleEngine engine_;
    BeamRecords beam_;
    StateNumbers states_;
    std::vector<modWelkorCalc::State> afters_;
    std::vector<std::vector<Update>> updates_;  // by place in the beam
    std::vector<Update> recent_;                 // the one last taken at each place, asked first
    std::vector<int32_t> in_;                    // the records an update starts from
    std::vector<std::pair<std::size_t, int32_t>> changed_;
    bool sorted_ = false;  // the beam's openings sorted by a write since it started
    bool leadIn_ = false;
    std::optional<Arrangement> arrangement_;
    Sections sections_;
    Sections* shared_ = nullptr;
    std::mutex* catalogue_ = nullptr;
    SharedEvaluations* evaluations_ = nullptr;
};

} // namespace FloorReselect
