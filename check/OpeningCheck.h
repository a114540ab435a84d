#pragma once
// The check of the current opening without windows: the evaluation with
// every candidate ring, the ring the opening keeps or gets, and what each
// box of the check panel shows afterwards, as plain data. The main window
// copies the panel into its widgets and stores what the outcome says.
//
// Two steps, because the window stores between them what the choice asks
// (an opening left without a ring, or the entry a user would choose), and
// the judgement reads the beam's openings from the store as they are then.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/modDummy.h"
#include "calc/HoleEngine.h"
#include "common/List1.h"
#include "data/GirderRecord.h"
#include "data/SleeveRecord.h"

class clsWELKORData;
class clsWelkor;
struct ZoneTable;

namespace OpeningCheck {

// A judgement box's colours: nothing judged (light green), passed (light
// blue), failed (white on red); Face is the button face of an empty box.
enum class Tone : uint8_t { Neutral = 0, OK = 1, NG = 2, Face = 3 };

// A box's text, and its tip and colour where the check sets them.
struct Box {
    std::string text;
    std::optional<std::string> tip;
    std::optional<Tone> tone;
};

// --- the ring -------------------------------------------------------------

// The evaluation of the opening with every candidate ring (as the engine
// left it: normalised, an opening outside its beam marked) and the ring
// list's entries.
struct Candidates {
    const modDummy::HoleEvaluation& ev;
    int32_t total = 0;
    std::vector<std::string> marks;  // entry i (from 0) of the ring list shows candidate i + 1
};
Candidates ListOf(const modDummy::HoleEvaluation& ev, int32_t total, double holeDia);

enum class Pick : uint8_t {
    Candidate,  // the entry is selected and its candidate copied into the opening; nothing stored
    NoRing,     // no entry; the opening has no ring and is stored unmarked
    AsUser,     // typed forces: the entry shown before, chosen as the user would (stored as an edit)
    Nothing     // no entry, the opening as it is
};
struct Choice {
    Pick pick = Pick::Nothing;
    int32_t entry = -1;  // from 0 for Candidate and AsUser
};
// A re-selection takes the first acceptable candidate that is not type 7;
// otherwise the opening keeps the candidate of its ring, or with computed
// forces gets the first acceptable one.
Choice ChooseRing(const Candidates& c, const GirderRecord& girder, const SleeveRecord& sleeve, bool reselect,
                  const std::string& shownBefore);

// Candidate k (from 1 to total) becomes the opening's ring; any other k: no
// ring, the evaluation's code and its tentative type.
void TakeRing(SleeveRecord& sleeve, const modDummy::HoleEvaluation& ev, int32_t total, int32_t k);

// Computed forces: whether choosing anew would change the ring; typed
// forces leave the buttons as they are.
std::optional<bool> ReselectEnabled(const Candidates& c, const GirderRecord& girder, const SleeveRecord& sleeve);

// OK, or failed only on the web's width-thickness ratio.
bool Acceptable(uint8_t code);

// Another opening of the beam brought up to date from its evaluation: with
// computed forces it keeps the candidate of its ring (unless re-selected)
// or gets the first that passed, else none; typed forces change the ring
// only on re-selection. Its forces are those of the ring taken, else of
// the tentative candidate, else zero.
SleeveRecord UpdatedOther(const HoleEngine& engine, const clsWELKORData& store, const GirderRecord& girder,
                          SleeveRecord sleeve, bool reselect);
// The same from its evaluation already made (n candidates, as
// HoleEngine::Evaluate answers them).
SleeveRecord UpdatedOther(const modDummy::HoleEvaluation& ev, int32_t n, const GirderRecord& girder,
                          SleeveRecord sleeve, bool reselect);

// The ring the engine proposes for an opening with a diameter (its
// tentative candidate's size and type); false when it proposes none.
bool ProposeRing(const HoleEngine& engine, const clsWELKORData& store, const GirderRecord& girder,
                 SleeveRecord& sleeve);

// --- the panel ------------------------------------------------------------

// A: no ring, the evaluation failed; B: a ring is selected; C: neither.
enum class Case : uint8_t { A, B, C };
Case CaseOf(const Candidates& c, const SleeveRecord& sleeve, int32_t entry);

// The design forces and their check, row 0 long-term, 1 and 2 short-term,
// 3 and 4 ultimate.
struct ForceRow {
    bool run = false;
    bool passed = true;
};

struct Panel {
    Box fit;                        // 収まり
    std::optional<Box> webRank;     // 幅厚比, S beams only
    std::string minPitch;           // minimum pitch to the neighbouring ring
    Box tentative;                  // 仮型式
    bool tentativeLabel = false;    // its label enabled
    Box judgement;                  // 判定
    std::string eMax;               // eccentricity range
    Box ratio, ratioRc;             // d/D, d/Drc
    // The forces in use; none: the box keeps its text. The tip follows the text.
    std::array<std::optional<std::string>, 10> forces;
    std::string lhRange;            // admitted positions, lines apart by "\r\n"
    bool noPlace = false;           // a failed strength: "-" in the position and eccentricity boxes
    std::array<std::string, 9> capacities;
    std::array<ForceRow, 5> checks;
    std::optional<std::string> uniformLoad;  // the governing uniform load's box; none: kept
    int16_t governing = 0;          // which of the four load marks shows (0 none)
    bool figureView = false;        // typed forces that failed: the chart may be hidden
};

struct Input {
    const clsWELKORData& store;
    const clsWelkor& rings;
    const HoleEngine& engine;
    GirderRecord girder;  // its sections resolved
    SleeveRecord sleeve;  // after the choice
    const Candidates& candidates;
    int32_t entry = -1;            // the ring list's selected entry
    std::string neighbourRing;     // the neighbouring ring chosen for the pitch
    std::array<double, 10> curve{};  // the engine's chart capacities before the check
};

struct Outcome {
    GirderRecord girder;                 // governing load and Lp written back; stored unmarked
    SleeveRecord sleeve;                 // the opening as the check leaves it
    std::optional<SleeveRecord> stored;  // the opening to store unmarked, as the write-back left it
    CalcResult result;                   // the shown candidate's result, for the chart
    std::array<double, 10> curve{};      // the chart capacities
    std::array<std::optional<bool>, 5> caseJudge;  // the checks of the forces that were made
    Panel panel;
};

Outcome Judge(const Input& in);

// The hole-diameter limits of the ratio boxes: 0.7 D of the section; 0.4
// Drc outside the plastic zones at both ends (strictly), 0.28 Drc within.
double HoleLimitSteel(const SectionData& section);
double HoleLimitRC(const GirderRecord& girder, const SleeveRecord& sleeve, double drc);

// The rings a neighbouring opening may carry: every installable ring of the
// beam's zone table.
std::vector<std::string> NeighbourRings(const ZoneTable& table);

} // namespace OpeningCheck

namespace OpeningCheck {

// --- the list of failed openings ----------------------------------------------

// One row of the list: an opening's own row (entry), or a further row under
// it that tells only a judgement and its remedy.
struct FailedRow {
    bool entry = true;
    std::string beamNo, openingNo, beamMark, gridLine, ringMark, lh, e;  // entry rows only
    std::string judgement, remedy;
    int32_t slvId = 0;
};

// The judgement an opening shows in the lists: the text of its stored code,
// else its arrangement among the beam's openings, else nothing.
std::string JudgementText(const clsWELKORData& store, const GirderRecord& girder, const SleeveRecord& sleeve);

// Every failed opening of the floor, beams numbered in the store's order and
// openings in their beam's, each evaluated afresh for its further rows.
std::vector<FailedRow> FailedOpenings(const clsWELKORData& store, int32_t floorId, const HoleEngine& engine);

} // namespace OpeningCheck
