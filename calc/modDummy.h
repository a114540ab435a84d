#pragma once
// New projects and the default beam. A project is never empty: a new project
// and every floor added later start with one floor, one beam "G1" on it and
// one opening on that beam.
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>

#include "CalcInput.h"
#include "CalcResult.h"
#include "ZoneTable.h"
#include "common/Installed.h"
#include "common/List1.h"
#include "common/SharedList1.h"
#include "data/GirderRecord.h"
#include "data/RingRecord.h"
#include "data/SectionData.h"
#include "data/SleeveRecord.h"
#include "data/clsWELKORData.h"
#include "modWelkorCalc.h"

namespace modDummy {

// Adds a default floor (and its default beam and opening) to the open
// project; answers the new floor's identifier.
int32_t MakeNewProject();
// Adds the default beam and its opening to the floor; the arguments receive
// them as stored.
void AddDefaultGirder(GirderRecord& girder, SleeveRecord& sleeve, int32_t floorId);
// Today as "YY/MM/DD".
std::string TodayText();
// The local date of the moment as "YY/MM/DD".
std::string TodayText(std::time_t now);

// ---- evaluation of openings --------------------------------------------------
//
// The store argument is the project the beam belongs to: its options and the
// beam's other openings are read from it (the program passes the open
// project). The engine state must be installed; it is not re-entrant.

// What the evaluation keeps from one call to the next: whether a pass over
// many openings is under way. The parameter record's stamp (modMain::State)
// spares the reading of an unchanged file; within a pass the file is looked
// at only once, at the pass's first evaluation.
struct EvalState {
    int32_t passDepth = 0;
    bool paraLookedAt = false;  // in the pass under way
};
EvalState& Evaluation();
bool HasEvaluation();
void InstallEvaluation(EvalState* state);
using ScopedEvaluation = Installed<EvalState>::Scoped;

// A pass over many openings for the object's life (passes may nest); without
// an installed evaluation state every evaluation looks at the file.
class EvaluationPass {
public:
    EvaluationPass();
    ~EvaluationPass();
    EvaluationPass(const EvaluationPass&) = delete;
    EvaluationPass& operator=(const EvaluationPass&) = delete;

private:
    EvalState* state_;
};

// The three candidate lists of one opening (items 1 to the count): list 1
// the opening at its own position, list 2 the part outside the joints,
// list 3 the end-member zone inside the joints. Without the joint lists 2
// and 3 are copies of list 1.
struct HoleEvaluation {
    double HoleDia = 0.0;
    List1<uint8_t> Types;             // list 1
    List1<uint8_t> Codes;             // list 1, after the typed-force re-check
    List1<uint8_t> Codes2;            // list 1
    List1<std::string> Marks;         // list 1
    // The candidates' results: lists 2 and 3 share list 1's until written.
    SharedList1<CalcResult> Results;     // list 1
    SharedList1<CalcResult> ResultsOut;  // list 2
    SharedList1<CalcResult> ResultsIn;   // list 3
    std::string NGText;               // text of Code
    uint8_t Code = 0;                 // overall code, 0 when a candidate passes
    uint8_t WebRank = 0;
    List1<std::string> ERangesOut;    // list 2
    List1<std::string> ERangesIn;     // list 3
    List1<uint8_t> CodesOut;          // list 2
    List1<uint8_t> CodesIn;           // list 3
    bool OutsideFlag = false;         // list 2 is list 1 itself
    uint8_t WebRankOut = 0;
    uint8_t WebRankIn = 0;            // written only when the joint applies
    int16_t Index = 0;                // candidate to report
    bool EndZone = false;             // the opening lies within the joint distance of a fixed end
};

// The candidate of the opening's chosen ring among the first count
// candidates of ev: the first of its type; type 7 stands for several
// models, one candidate each, and takes the one its mark names. 0 when
// there is none.
int32_t CandidateOfRing(const HoleEvaluation& ev, int32_t count, const SleeveRecord& sleeve);

// Evaluates one opening of the beam with every candidate ring. The beam's
// sections must be resolved; the opening need not be stored. zoneEvaluation
// and callerFlag 1 only for the installation zones. Answers the number of
// candidates.
int32_t EvaluateHole(const clsWELKORData& store, const GirderRecord& girder, const SleeveRecord& sleeve,
                     bool zoneEvaluation, uint8_t callerFlag, HoleEvaluation& out);

// The ring selection with the candidates regrouped by ring type: the first
// of each type 1 to 6, then every type-7 one. Answers the selection's count.
int32_t SelectRingByType(const clsWELKORData& store, const CalcInput& in, double& rdblHoleDia,
                         modWelkorCalc::RingCandidates& out, uint8_t& rbytWebRank, uint8_t& rbytCode,
                         int16_t& rintIndex);

// True when Lh lies within Lt of an end that the pin mode leaves fixed.
bool ChkEndZone(double Lh, double Lt, double Lo, uint8_t pinMode);
bool ChkHoleEndZone(const GirderRecord& girder, const SleeveRecord& sleeve);
// True when the ring fits the web and the section at the opening.
bool ChkRingFit(const SectionData& section, const RingRecord& ring);
// False for code 14, or for a web too slender under the project's web option.
bool ChkResultValid(const clsWELKORData& store, const CalcResult& result, uint8_t code);
// Whether the opening can be checked at all: it has a diameter and its beam
// a span. The empty opening a new floor starts with has neither; the check
// panel judges nothing there, and no report may say it passed.
bool ChkHoleCheckable(const GirderRecord& girder, const SleeveRecord& sleeve);

// Installation zones of every hole diameter the beam admits (synthetic
// opening at mid-span, hole centre at mid-depth). dias receives the admitted
// diameters; W and lhNo come from the last diameter with candidates and keep
// the caller's values otherwise. Answers the number of admitted diameters.
int32_t EvaluateGirderHoles(const clsWELKORData& store, const GirderRecord& girder, List1<double>& dias,
                            ZoneTable& table, uint8_t& rbytWebRank, uint8_t& rbytWebRankOut,
                            uint8_t& rbytWebRankIn, bool marking, double& W, int16_t& lhNo);

// Evaluates every opening of the project; mode 1 stores each opening's first
// passing ring (kind, diameter, name) or its overall code. The openings are
// evaluated on every core (PassSharing below) and stored in turn on the
// calling thread; the store, the engine state left behind and a fault that
// ends the pass are those of one evaluation after the other.
void SelectAllRings(clsWELKORData& store, uint8_t mode);

// How SelectAllRings shares its openings among threads. Each worker takes a
// run of whole beams with an engine state of its own, made as the
// one-thread pass would have it by evaluating the beam before the run
// first; the state after each beam is kept. A run whose state still differs
// from the one the previous run left is evaluated again (on a worker where
// the run before it is known, else on the calling thread) only until its
// state after a beam meets the one its first evaluation had there. Workers
// read the openings and remember each evaluation: an opening like one met
// before (beam but for its names, openings' sizes and places, engine state
// and web ranks alike) takes that one's selection without an evaluation.
// The calling thread stores them in turn. Where the program keeps workers
// (KeptWorkers, calc/PassWorkers.h) their threads serve every pass.
// One thread, a project of fewer than two runs, a pass without installed
// engine or evaluation state, or a store whose writes could reach a later
// opening's reading (a beam or opening listed twice, an opening under
// another beam) evaluate in turn.
struct PassSharing {
    int32_t threads = 0;  // 0: one per core
    int32_t run = 0;      // openings a worker takes at least at a time; 0: chosen by the count
};
struct PassReport {
    int32_t runs = 0;            // 0: evaluated in turn on the calling thread
    int32_t evaluatedAgain = 0;  // runs whose starting state differed
    int32_t notReused = 0;       // of those, runs that never met their first evaluation
    int64_t beamsAgain = 0;      // beams evaluated again
    int64_t remembered = 0;      // openings selected as a like one met before (same beam, state, ranks)
};
PassReport SelectAllRings(clsWELKORData& store, uint8_t mode, const PassSharing& sharing);

// What every evaluation does first: reads the parameter file when it changed
// (within a pass only at the pass's first evaluation).
void LookAtParaFile();

// The opening judged against its neighbours on the beam: 0 when no pair
// concerns it, else 7, 8 or 16, with text "P_NG↓" (pair with the following
// opening), "P_NG↑" (with the preceding one) and so on. text is written only
// when a pair decides.
uint8_t GetHoleArrangementText(const clsWELKORData& store, const GirderRecord& girder, const SleeveRecord& sleeve,
                               std::string& text);

// The pairs of a beam's openings judged once for all of them (as
// GetHoleArrangementText judges them for each), while the store keeps them.
struct HoleArrangement {
    List1<modWelkorCalc::HoleArrangementEntry> entries, plain;
};
HoleArrangement HoleArrangementOf(const clsWELKORData& store, const GirderRecord& girder);
// GetHoleArrangementText of the opening, from the pairs judged of its beam.
uint8_t HoleArrangementText(const HoleArrangement& arrangement, const GirderRecord& girder,
                            const SleeveRecord& sleeve, std::string& text);

} // namespace modDummy
