#pragma once
// The batch re-selection of one floor without windows: every opening of the
// floor in the order the beam list shows them (beams in the store's order,
// each beam's openings in theirs) is made the current one and checked as
// the window shows it, then its ring is chosen afresh, exactly as the check
// of the current opening re-selects one; each check stores its opening, the
// beam and the beam's other openings.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "calc/HoleEngine.h"
#include "data/GirderRecord.h"
#include "data/SleeveRecord.h"

class clsWELKORData;
class clsWelkor;

namespace FloorReselect {

// A row of the beam list below its two header rows: a beam's own row
// (slvId 0) or one of its openings.
struct Row {
    int32_t girId = 0;
    int32_t slvId = 0;
};

// The rows of the floor as the list shows them.
std::vector<Row> RowsOf(const clsWELKORData& store, int32_t floorId);

// A beam's sections (Sec, SecLF) from the catalogue, looked up again only
// when what they are looked up by (sizes, grades, the sections the beam
// brings) differs from each of the last few beams'; without the catalogue
// they stay as they were.
class Sections {
public:
    void Resolve(GirderRecord& girder);
    // As Resolve, what this one has not kept asked of one shared by several
    // threads, under its mutex (the catalogue's look-ups go one thread at a
    // time): threads that start together would otherwise each look up the
    // same sizes, one after another.
    void Resolve(GirderRecord& girder, Sections& shared, std::mutex& sharing);

private:
    struct Looked {
        GirderRecord in, out;
    };
    bool Known(GirderRecord& girder) const;
    void Keep(Looked looked);
    static constexpr std::size_t kKept = 8;
    std::vector<Looked> looked_;
    std::size_t next_ = 0;  // the one to give way next
};

// What the checks share from one opening to the next: the store, the ring
// catalogue, the engine, and the ring list's text as the last check left it
// (the entry a check with typed forces chooses as the user would).
struct Pass {
    clsWELKORData& store;
    const clsWelkor& rings;
    const HoleEngine& engine;
    std::string shown;
    // What the run remembers of its beams and their openings (none: every
    // section and update made afresh).
    class Remembered;
    Remembered* remembered = nullptr;
    // Threads Run shares the beams among (0: one per core), and the runs it
    // shared them in (0: in turn).
    int32_t threads = 0;
    int32_t runs = 0;
};

// The check of an opening: its ring kept (or, re-selecting, chosen afresh:
// the first acceptable candidate that is not type 7, else none), the
// write-back stored unmarked, the beam's other openings brought up to date
// and the typed-forces flag stored. The beam comes with its sections
// resolved; without a length nothing is checked. Answers whether it was
// checked; girder and sleeve are left as the check leaves them.
bool CheckOpening(Pass& pass, GirderRecord& girder, SleeveRecord& sleeve, bool reselect);

// One opening made current (read from the store) and shown, then re-selected.
void ReselectOpening(Pass& pass, int32_t slvId);

// Told of each row before its turn, with its index among the rows.
using Step = std::function<void(std::size_t index, const Row& row)>;

// Told of a beam once the pass has stored it and its openings for good, as
// the store holds it, its sections resolved as the checks had them.
using Stored = std::function<void(const GirderRecord& girder)>;

// The openings among the rows re-selected in turn, as ReselectOpening does
// each, evaluations and updates that would come out as before taken again.
// The project's modified flag stays as it was: nothing here is an edit.
// With the real engine the beams are shared among threads (those the
// program keeps, KeptWorkers; else started for the pass), each run of
// beams checked on a part of the store holding only them, and stored in
// turn: a beam's checks read and write only that beam and its openings, and
// what they carry to the next beam (the engine's working values, the ring
// list's text) is proved as the pass in turn would have it (SharedRuns).
// The steps are told in the rows' order as each beam is stored; stored is
// told of each beam after it, while the threads still check later beams
// (the pass in turn tells nothing: the caller shows its beams afterwards).
// A store whose beams share openings, or rows that do not start with a
// beam's row, go in turn.
void Run(Pass& pass, std::span<const Row> rows, const Step& step, const Stored& stored = {});

} // namespace FloorReselect
