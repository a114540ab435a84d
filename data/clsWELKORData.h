#pragma once
// The project store: owns every record of the open project. Callers get
// copies and hand back whole records; the store issues identifiers (last + 1,
// never reused), keeps identifier lists consistent, keeps each beam's
// openings in position order, cascades deletions and tracks unsaved changes.
// Found flags are 1 or 0. Used from the user-interface thread only.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/Geometry.h"
#include "common/List1.h"
#include "common/clsIndexMan_ID.h"
#include "data/AuxLineRecord.h"
#include "data/AuxTextRecord.h"
#include "data/FloorRecord.h"
#include "data/GirderRecord.h"
#include "data/HoleArrangementCheck.h"
#include "data/IdIndex.h"
#include "data/RingRecord.h"
#include "data/SleeveRecord.h"

class zKTF5;  // figure object of the drawing members; nullptr = none
class DataFileReader;
class DataFileSource;

class clsWELKORData {
public:
    clsWELKORData() { Class_Initialize(); }

    bool prpExamineSys() const { return examineSys_; }
    void prpExamineSys(bool vblnExamineSys) { examineSys_ = vblnExamineSys; }
    void WelkorColor(int32_t v) { colours_[0] = v; }
    void GirKataColor(int32_t v) { colours_[1] = v; }
    void GirSRCColor(int32_t v) { colours_[2] = v; }
    void GirSRCKataColor(int32_t v) { colours_[3] = v; }
    void prpSkwb001SMode(bool v) { skwb001SMode_ = v; }

    // Empties the five record arrays and their counters; flag and modes stay.
    void Class_Initialize();
    void Class_Terminate() {}
    // Takes over the modes and drawing colours of another store, so that a
    // fresh store reads a file as that one would.
    void CopySettingsFrom(const clsWELKORData& other);

    // Project data file. ReadDataFile answers 0 read, -1 not a project data
    // file or a damaged one, -2 a chosen ring missing from the catalogue.
    // The store changes only when it answers 0 (a missing file also answers 0
    // and empties it). WriteDataFile answers 0 and throws FileFault when the
    // file cannot be written; the modified flag is cleared only once written.
    int32_t ReadDataFile(int32_t& closing, const std::string& path, int32_t& version, int32_t& dbVersion);
    int32_t ReadDataBytes(int32_t& closing, std::string_view cp932, int32_t& version, int32_t& dbVersion);
    // The same from bytes a source hands on as the reading gets to them
    // (data/DataFileIO.h), whose head has passed HasProjectTitle: nothing is
    // asked for past the closing value, or past damage where it is met.
    int32_t ReadDataFrom(int32_t& closing, DataFileSource& source, int32_t& version, int32_t& dbVersion);
    int32_t WriteDataFile(const std::string& path, int32_t dbVersion);
    // The bytes WriteDataFile writes; drops the openings whose beam is gone.
    std::string MakeDataBytes(int32_t dbVersion);
    static std::string Unquote(const std::string& text);
    // The first bytes of a data file that tell whether it can be one: its
    // first line, the title, is never longer.
    static constexpr std::size_t kHeadBytes = 1024;
    // False for data that is no project data file by its first kHeadBytes
    // (all of it when shorter): its first line is not the title, or longer
    // than any title. Reading refuses such data before anything else.
    static bool HasProjectTitle(std::string_view head);

    // Floors
    int32_t GetFloorCount() const { return floors_.Count(); }
    int32_t AddFloor(FloorRecord& floor);
    FloorRecord GetProjectFloor() const;
    int32_t GetFloor(int32_t key, FloorRecord& floor, uint8_t byIndex) const;
    int32_t SetFloor(const FloorRecord& floor, bool markModified);
    // Removes the floor with its beams and openings; when it is the first
    // record, the next one takes over the project header.
    int32_t DeleteFloor(int32_t floorId);

    // Beams
    int32_t GetGirderCount() const { return girders_.Count(); }
    int32_t AddGirder(GirderRecord& girder, zKTF5* figure, bool withDefaults);
    int32_t GetGirderByIndex(int32_t index, GirderRecord& girder) const;
    std::string GetSleeveLabel(const GirderRecord& girder, int32_t slvId, int32_t& slvOrdinal,
                               int32_t& girOrdinal) const;
    int32_t GetGirder(int32_t key, GirderRecord& girder, uint8_t byIndex) const;
    int32_t SetGirder(const GirderRecord& girder, bool markModified);
    int32_t DeleteGirder(int32_t girId, zKTF5* figure);

    // Openings
    int32_t GetSleeveCount() const { return sleeves_.Count(); }
    int32_t AddSleeve(SleeveRecord& sleeve, zKTF5* figure);
    int32_t GetSleeve(int32_t key, SleeveRecord& sleeve, uint8_t byIndex) const;
    // The opening's record as stored, without a copy; null when there is
    // none. Good until the next write of the store.
    const SleeveRecord* FindSleeve(int32_t slvId) const;
    int32_t SetSleeve(const SleeveRecord& sleeve, zKTF5* figure, bool markModified);
    int32_t SetSleeveFlag(const SleeveRecord& sleeve);
    // The openings stored as SetSleeve stores each in turn, their beams
    // sorted once after all of them: the same where they keep their positions.
    int32_t SetSleeves(std::span<const SleeveRecord> sleeves, bool markModified);

    // A store of this one's settings and floors holding only the given beams
    // and their openings, identifiers kept, unmarked and unobserved: work that
    // reads and writes nothing of other beams (a pass shared among threads)
    // runs on such a part, and PutBeam takes its outcome back.
    clsWELKORData PartWith(std::span<const int32_t> girIds) const;
    // The beam's and its openings' records written as given (a part's), as
    // they are: no sorting, nothing marked.
    void PutBeam(const GirderRecord& girder, std::span<const SleeveRecord> sleeves);
    int32_t DeleteSleeve(int32_t slvId, zKTF5* figure);

    void SetModified(bool value) { modified_ = value; }
    bool GetModified() const { return modified_; }

    // Told of every write, addition or removal of a floor ('F'), beam ('G')
    // or opening ('S') by the callers, with the record's id and whether it
    // marks the project changed; the store's own writes inside one are not
    // told. Moving a beam writes it and its partner; sorting a floor's
    // beams writes the floor.
    using WriteObserver = std::function<void(char kind, int32_t id, bool marked)>;
    void ObserveWrites(WriteObserver observer) { writeObserver_ = std::move(observer); }

    // Auxiliary lines and texts (one identifier counter for both)
    int32_t AddAuxLine(AuxLineRecord& line, zKTF5* figure);
    int32_t AddAuxText(AuxTextRecord& text, zKTF5* figure);
    int32_t GetAuxLine(int32_t id, AuxLineRecord& line) const;
    int32_t GetAuxText(int32_t id, AuxTextRecord& text) const;
    int32_t SetAuxLine(const AuxLineRecord& line, zKTF5* figure);
    int32_t DeleteAuxLine(int32_t id, zKTF5* figure);
    int32_t DeleteAuxText(int32_t id, zKTF5* figure);
    int32_t GetAuxLineCount() const { return auxLines_.Count(); }
    int32_t GetAuxTextCount() const { return auxTexts_.Count(); }

    // Ordering, snapshots and project options
    // Exchanges the beam with the nearest beam of its own floor above (1) or
    // below (2) in the beam array; false when there is none.
    bool MoveGirder(int32_t girId, uint8_t direction);
    // The identifier of the beam MoveGirder would exchange with; 0 for none.
    int32_t GirderNeighbourId(int32_t girId, uint8_t direction) const;
    struct GirderSnapshot {
        List1<GirderRecord> girders;
        int32_t lastGirderId = 0;
        List1<SleeveRecord> sleeves;
        int32_t lastSleeveId = 0;
    };
    GirderSnapshot GetGirderSnapshot() const;
    void SetGirderSnapshot(const GirderSnapshot& snapshot);
    void SortFloorGirders(int32_t floorId, uint8_t key, zKTF5* figure);
    uint8_t GetWebTHRatioChk() const;
    uint8_t GetHariseiChk() const;
    bool ChkSoseika2(int32_t kouzou, uint8_t girType) const;
    bool ChkSoseika(uint8_t girType) const;
    uint8_t GetUseTypeBySize(double holeDia) const;
    int32_t GetUsableRings(List1<RingRecord>& rings) const;

    // Drawing members. They hand the plan of floors, beams, openings and
    // auxiliary items to a figure object and draw nothing without one; they
    // never change the store. The trailing out value stays 0. A replace flag
    // other than 0 removes the record's item before drawing it anew.
    void DrawFloorPlan(int32_t floorId, zKTF5* figure, int32_t& rlngResult) const;
    void DrawGirder(GirderRecord& girder, int16_t replace, uint8_t mask, zKTF5* figure, int32_t& rlngResult) const;
    // Asks the hole-arrangement check set with SetHoleArrangementCheck.
    void DrawSleeve(SleeveRecord& sleeve, int16_t replace, zKTF5* figure, int32_t& rlngResult) const;
    void DrawSleeveDetail(GirderRecord& girder, SleeveRecord& sleeve, int16_t replace, zKTF5* figure,
                          int32_t& rlngResult) const;
    void DrawAuxLine(AuxLineRecord& line, int16_t replace, zKTF5* figure, int32_t& rlngResult) const;
    // Writes the font number the figure object gives into text.FontIndex.
    void DrawAuxText(AuxTextRecord& text, int16_t replace, zKTF5* figure, int32_t& rlngResult) const;
    // Pin mark of a beam with one pinned end: two lines from the plan line's
    // end on the pinned side (pin side 1: far end, 2: start end) to the long
    // sides of the outline, as far in as the beam is wide. The end must lie on
    // the outline's end side P0-P1 or P2-P3 (within 0.001); else no lines.
    static void IntersectGirderLine(const std::array<double, 4>& planLine, const std::array<double, 8>& outline,
                                    uint8_t pinSide, List1<SegmentRecord>& rLines, int32_t& rlngCount);
    // The line lengthened by 200 at each end.
    static void ExtendGirderLine(const std::array<double, 4>& line, std::array<double, 4>& rLine);
    // Over all openings: the distinct hole diameters above 0 ascending, the
    // distinct negative Henshin values descending and the distinct SpareDbl
    // values descending, each as (decimal text, value).
    void GetSleeveCoordLists(int32_t& rlngCount1, List1<std::string>& rTexts1, List1<double>& rValues1,
                             int32_t& rlngCount2, List1<std::string>& rTexts2, List1<double>& rValues2,
                             int32_t& rlngCount3, List1<std::string>& rTexts3, List1<double>& rValues3) const;

    // Selection-zone targets of the beam drawing: plan kind 4 beams are
    // looked up by PlanID in the first registry, plan kind 5 in the second;
    // the registry's index is the slot of the matching list.
    struct DrawTargetEntry {
        uint8_t Kind = 0;        // support kind, 2 = cantilever
        double Fraction1 = 0.0;  // zone lines at these fractions of the span,
        double Fraction2 = 0.0;  // from each end; both 0 = the default factors
    };
    void SetDrawTargets(std::shared_ptr<const clsIndexMan_ID> targets1, std::shared_ptr<const clsIndexMan_ID> targets2,
                        const List1<DrawTargetEntry>& list1, const List1<DrawTargetEntry>& list2);

    // The pitch and clear-distance rule of neighbouring openings belongs to
    // the engine, which sits above this folder. The program sets the check on
    // the store at start-up (a test sets its own); without one, DrawSleeve
    // treats every arrangement as free.
    void SetHoleArrangementCheck(HoleArrangementCheck check) { holeArrangement_ = std::move(check); }

    // Last identifiers, as the project file saves them.
    int32_t LastFloorId() const { return lastFloorId_; }
    int32_t LastAuxId() const { return lastAuxId_; }
    int32_t LastGirderId() const { return lastGirderId_; }
    int32_t LastSleeveId() const { return lastSleeveId_; }

private:
    // The additions themselves; the public ones tell of them once done.
    int32_t AddingFloor(FloorRecord& floor);
    int32_t AddingGirder(GirderRecord& girder, zKTF5* figure, bool withDefaults);
    int32_t AddingSleeve(SleeveRecord& sleeve, zKTF5* figure);
    int32_t ReadData(int32_t& closing, DataFileReader& in, int32_t& version, int32_t& dbVersion);
    int32_t FloorIndex(int32_t floorId) const;
    int32_t GirderIndex(int32_t girId) const;
    // The index of the nearest beam of the same floor from index on in steps
    // of step (-1 or 1); 0 for none.
    int32_t SameFloorNeighbour(int32_t index, int32_t step) const;
    int32_t SleeveIndex(int32_t slvId) const;
    void SortSleeveIds(GirderRecord& girder) const;
    // The project header fields that only the first floor record carries.
    static void HandOnProjectHeader(const FloorRecord& from, FloorRecord& to);
    static void RemoveFirst(List1<int32_t>& list, int32_t id);
    // Issues the next auxiliary identifier and lists it on its floor.
    int32_t ListAuxItem(int32_t floorId, List1<int32_t> FloorRecord::*list);
    void UnlistAuxItem(int32_t floorId, int32_t id, List1<int32_t> FloorRecord::*list);

    // Removing a record's items from the drawing; nothing without a figure.
    void EraseGirderItems(const GirderRecord& girder, zKTF5* figure) const;
    void EraseSleeveItem(int32_t slvId, zKTF5* figure) const;
    void EraseAuxItem(int32_t id, bool text, zKTF5* figure) const;
    // The hole-arrangement findings of the opening's beam (none without a check).
    std::vector<HoleArrangementFinding> AskHoleArrangement(const GirderRecord& girder) const;

    bool modified_ = false;
    bool examineSys_ = false;
    std::array<int32_t, 4> colours_{};
    bool skwb001SMode_ = false;
    List1<FloorRecord> floors_;
    int32_t lastFloorId_ = 0;
    List1<AuxLineRecord> auxLines_;
    int32_t lastAuxId_ = 0;
    List1<AuxTextRecord> auxTexts_;
    List1<GirderRecord> girders_;
    int32_t lastGirderId_ = 0;
    List1<SleeveRecord> sleeves_;
    int32_t lastSleeveId_ = 0;
    // Kept right by every change of the two lists' order: the engine looks
    // up a beam's openings by identifier for every neighbour it checks.
    IdIndex<GirderRecord> girderAt_{&GirderRecord::GirID};
    IdIndex<SleeveRecord> sleeveAt_{&SleeveRecord::SlvID};
    std::shared_ptr<const clsIndexMan_ID> drawTargets1_;
    std::shared_ptr<const clsIndexMan_ID> drawTargets2_;
    List1<DrawTargetEntry> drawTargetList1_;
    List1<DrawTargetEntry> drawTargetList2_;
    HoleArrangementCheck holeArrangement_;
    WriteObserver writeObserver_;
    int32_t writing_ = 0;  // depth of the writes in progress
    void TellWrite(char kind, int32_t id, bool marked) const
    {
        if (writing_ == 0 && writeObserver_) writeObserver_(kind, id, marked);
    }
    struct Writing {
        explicit Writing(int32_t& depth) : depth_(depth) { ++depth_; }
        ~Writing() { --depth_; }
        Writing(const Writing&) = delete;
        Writing& operator=(const Writing&) = delete;
        int32_t& depth_;
    };
};
