#pragma once
// The check of the editor's current opening: the evaluation, the ring list
// and the ring chosen, the judgement stored as the write-back leaves it,
// the neighbouring ring and the pitch to it, the chart's strengths; the
// zone study of the current beam; the batch re-selection of a floor. Its
// state is the editor's, read through the getters here. No Qt.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "EditorView.h"
#include "FloorReselect.h"
#include "calc/CalcResult.h"
#include "calc/ZoneTable.h"
#include "calc/modDummy.h"
#include "common/List1.h"

class ProjectEditor;
struct SleeveRecord;

class EditorCheck {
public:
    explicit EditorCheck(ProjectEditor& e) : e_(e) {}
    EditorCheck(const EditorCheck&) = delete;
    EditorCheck& operator=(const EditorCheck&) = delete;

    struct Request {
        bool reselect = false;          // the opening's ring chosen anew
        bool reselectOthers = false;    // the same for the beam's other openings
        bool refillNeighbours = true;   // the neighbouring rings listed again
        bool storeChoice = true;        // a ring chosen as the user would is stored
    };

    // ---- what the last check left ------------------------------------------
    // The last evaluation of the current opening with every candidate ring
    // (CandidateTotal of them) and the result of the candidate shown.
    const modDummy::HoleEvaluation& Evaluation() const;
    int32_t CandidateTotal() const;
    const CalcResult& Result() const;
    // The ten strengths (Malh … Quh, n) the check's chart was drawn with,
    // kept from one check to the next; the enlarged chart draws from them,
    // since printing and the floor's re-selection overwrite the engine's
    // shared copy.
    const std::array<double, 10>& Curve() const;
    // The zone table of the current beam as the zone study last got it.
    const ZoneTable& Zone() const;
    // The ring list's entries, the chosen one and the text it shows.
    const std::vector<std::string>& Candidates() const;
    int32_t ChosenEntry() const;
    std::string ShownRing() const;
    // The neighbouring ring and the least pitch to it from own (the
    // opening's ring when empty).
    const std::string& NeighbourRing() const;
    std::string PitchToNeighbour(const std::string& own = {}) const;

    // ---- the check ---------------------------------------------------------
    EditorView Run(const Request& request);
    // The ring chosen anew.
    EditorView Reselect();
    // The opening evaluated afresh; a failing engine leaves the last
    // evaluation as it was.
    void Evaluate();
    // The beam's other openings brought up to date from their evaluations.
    void UpdateOthers(bool reselect);
    // One other opening of the current beam brought up to date from its
    // evaluation and, when that changed it, stored (never as an edit).
    void UpdateOther(SleeveRecord& other, bool reselect);
    // The ring the engine proposes for an opening without one.
    bool ProposeRing(SleeveRecord& sleeve) const;
    // The ring list's entry of the stored ring (-1 none), made the chosen
    // one; checked: its candidate is taken into the opening as a choice of
    // the list would.
    int32_t ShowStoredRing(bool checked);
    // The check's evaluation emptied; the opening keeps its ring.
    void Clear();

    // ---- the neighbouring ring ---------------------------------------------
    // The neighbouring ring the pitch is measured to; check: the opening is
    // checked again with it.
    EditorView ChooseNeighbourRing(const std::string& mark, bool check);
    // The neighbouring ring as a list shows it without its choice being an edit.
    void NoteNeighbourRing(const std::string& mark);

    // ---- the zone study ------------------------------------------------------
    // The zone study of the current beam: its zone table (typed forces give
    // none: every type fails) and its design load, the beam stored (never as
    // an edit). Answers the applicable diameters and the web's ranks.
    struct ZoneStudied {
        List1<double> dias;
        uint8_t rankOut = 0;
        uint8_t rankIn = 0;
    };
    ZoneStudied StudyZone();
    // The zone study's rings a neighbour may carry: the types of the zone
    // table that may be installed. The ring held becomes the one shown
    // before when still listed, else the first, else none.
    EditorView ZoneNeighbours(const std::string& shownBefore);

    // ---- the batch re-selection of a floor -----------------------------------
    // Every opening of the floor in the list's order re-selected on the
    // store but the last, which is loaded as the current opening for the
    // window to re-select where it shows it. shown: the ring list's text
    // before, afterwards as the last check left it. Answers the floor's rows;
    // step is told of each row before its turn, stored of the beams the
    // pass tells of as it stores them (FloorReselect::Run).
    std::vector<FloorReselect::Row> ReselectFloor(int32_t floorId, std::string& shown,
                                                  const FloorReselect::Step& step,
                                                  const FloorReselect::Stored& stored = {});
    // The last opening among the rows (its index; rows.size() when none).
    static std::size_t LastOpening(const std::vector<FloorReselect::Row>& rows);

private:
    void TakeChoice(const OpeningCheck::Candidates& cands, const OpeningCheck::Choice& choice, bool store,
                    EditorView& view);
    void Judge(const OpeningCheck::Candidates& cands, EditorView& view);
    void RefillNeighbours(EditorView& view);

    ProjectEditor& e_;
};
