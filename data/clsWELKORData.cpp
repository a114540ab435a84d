#include "clsWELKORData.h"

#include "common/modNale.h"
#include "common/zQJFile.h"
#include "common/zQJSortProc.h"
#include "data/WELKOR_Data.h"
#include "data/zKTF5.h"
#include "data/modDummyStubs.h"

void clsWELKORData::Class_Initialize()
{
    floors_.Clear();
    auxLines_.Clear();
    auxTexts_.Clear();
    girders_.Clear();
    sleeves_.Clear();
    girderAt_.Rebuild(girders_);
    sleeveAt_.Rebuild(sleeves_);
    lastFloorId_ = lastAuxId_ = lastGirderId_ = lastSleeveId_ = 0;
}

int32_t clsWELKORData::FloorIndex(int32_t floorId) const
{
    for (int32_t i = 1; i <= floors_.Count(); ++i)
        if (floors_[i].FloorID == floorId) return i;
    return 0;
}

int32_t clsWELKORData::GirderIndex(int32_t girId) const { return girderAt_.Find(girId); }

int32_t clsWELKORData::SleeveIndex(int32_t slvId) const { return sleeveAt_.Find(slvId); }

void clsWELKORData::RemoveFirst(List1<int32_t>& list, int32_t id)
{
    List1<int32_t> out;
    bool removed = false;
    for (int32_t v : list) {
        if (!removed && v == id) {
            removed = true;
            continue;
        }
        out.Add(v);
    }
    list = std::move(out);
}

// Closes the gap at index i: later records move down one place.
template <class T>
static void RemoveAt(List1<T>& list, int32_t i)
{
    for (int32_t k = i; k < list.Count(); ++k) list[k] = std::move(list[k + 1]);
    list.Resize(list.Count() - 1);
}

// --- Floors ---------------------------------------------------------------

int32_t clsWELKORData::AddFloor(FloorRecord& floor)
{
    const int32_t id = AddingFloor(floor);
    TellWrite('F', id, true);
    return id;
}

int32_t clsWELKORData::AddingFloor(FloorRecord& floor)
{
    const Writing writing(writing_);
    modified_ = true;
    floors_.Add(floor);
    const int32_t at = floors_.Count();
    int32_t maxOrder = 0;
    for (const FloorRecord& f : floors_) maxOrder = std::max(maxOrder, f.DispOrder);
    floors_[at].DispOrder = floor.DispOrder = maxOrder + 1;
    modNale::IncLng(lastFloorId_);
    floors_[at].FloorID = floor.FloorID = lastFloorId_;

    if (!examineSys_) {
        const std::string folder = WELKOR_Data::GetDataFolder();
        if (!zQJFile::ChkFolderExists(folder)) zQJFile::MakeFolder(folder);
        modDummy::DummyFuncStr(lastFloorId_, folder);
        if (!skwb001SMode_) {
            std::string number = std::to_string(lastFloorId_);
            if (number.size() < 7) number.insert(0, 7 - number.size(), '0');
            const std::string name = folder + number + ".F5";
            if (zQJFile::ChkFileExists(floor.CadFile))
                modNale::CopyFileSafe(floor.CadFile, name);
            floors_[at].CadFile = floor.CadFile = name;
        }
    }
    return lastFloorId_;
}

FloorRecord clsWELKORData::GetProjectFloor() const
{
    return floors_.Count() >= 1 ? floors_[1] : FloorRecord{};
}

int32_t clsWELKORData::GetFloor(int32_t key, FloorRecord& floor, uint8_t byIndex) const
{
    const int32_t i = byIndex == 1 ? (key >= 1 && key <= floors_.Count() ? key : 0) : FloorIndex(key);
    if (i == 0) return 0;
    floor = floors_[i];
    return 1;
}

int32_t clsWELKORData::SetFloor(const FloorRecord& floor, bool markModified)
{
    TellWrite('F', floor.FloorID, markModified);
    const Writing writing(writing_);
    if (markModified) modified_ = true;
    const int32_t i = FloorIndex(floor.FloorID);
    if (i == 0) return 0;
    floors_[i] = floor;
    if (i == 1) {
        for (int32_t k = 2; k <= floors_.Count(); ++k) {
            FloorRecord& f = floors_[k];
            f.Date = floor.Date;
            f.Person = floor.Person;
            f.Bukken = floor.Bukken;
            f.Pitch = floor.Pitch;
            f.FutanMenseki = floor.FutanMenseki;
            f.HoleRatio = floor.HoleRatio;
        }
    }
    return 1;
}

void clsWELKORData::HandOnProjectHeader(const FloorRecord& from, FloorRecord& to)
{
    to.Bukken = from.Bukken;
    to.Date = from.Date;
    to.Person = from.Person;
    to.Pitch = from.Pitch;
    to.PitchSRC = from.PitchSRC;
    to.FutanMenseki = from.FutanMenseki;
    to.HoleRatio = from.HoleRatio;
    to.WebRatioChk = from.WebRatioChk;
    to.HariseiChk = from.HariseiChk;
    to.SoseikaChk = from.SoseikaChk;
    to.Mode = from.Mode;
    to.CalcMode = from.CalcMode;
    to.UseType = from.UseType;
    to.CadFile = from.CadFile;
}

int32_t clsWELKORData::DeleteFloor(int32_t floorId)
{
    modified_ = true;
    int32_t i = FloorIndex(floorId);
    if (i == 0) return 0;
    TellWrite('F', floorId, true);
    const Writing writing(writing_);
    const int32_t order = floors_[i].DispOrder;
    // The first record carries the project header: the record that takes its
    // place takes the header over, so the project keeps its settings.
    if (i == 1 && floors_.Count() >= 2) HandOnProjectHeader(floors_[1], floors_[2]);
    // With a drawing target DeleteGirder takes the beam's openings along.
    zKTF5 figure;
    const List1<int32_t> girIds = floors_[i].GirIDs;
    for (int32_t id : girIds) DeleteGirder(id, &figure);
    i = FloorIndex(floorId);
    RemoveAt(floors_, i);
    for (FloorRecord& f : floors_)
        if (f.DispOrder > order) --f.DispOrder;
    return 1;
}

// --- Beams ----------------------------------------------------------------

int32_t clsWELKORData::AddGirder(GirderRecord& girder, zKTF5* figure, bool withDefaults)
{
    const int32_t id = AddingGirder(girder, figure, withDefaults);
    TellWrite('G', id, true);
    return id;
}

int32_t clsWELKORData::AddingGirder(GirderRecord& girder, zKTF5* figure, bool withDefaults)
{
    const Writing writing(writing_);
    modified_ = true;
    if (withDefaults) WELKOR_Data::SetGirderDefaults(girder);
    girders_.Add(girder);
    const int32_t at = girders_.Count();
    girders_[at].SlvIDs.Clear();
    modNale::IncLng(lastGirderId_);
    girders_[at].GirID = girder.GirID = lastGirderId_;
    girderAt_.Added(girders_);
    const int32_t newId = lastGirderId_;

    FloorRecord floor;
    if (GetFloor(girder.FloorID, floor, 0) == 1) {
        floor.GirIDs.Add(newId);
        SetFloor(floor, true);
    }
    if (!examineSys_) {
        GirderRecord stored = girders_[at];
        int32_t drawResult = 0;
        DrawGirder(stored, 0, 255, figure, drawResult);
    }
    return newId;
}

int32_t clsWELKORData::GetGirderByIndex(int32_t index, GirderRecord& girder) const
{
    if (index < 1 || index > girders_.Count()) return 0;
    girder = girders_[index];
    return 1;
}

std::string clsWELKORData::GetSleeveLabel(const GirderRecord& girder, int32_t slvId, int32_t& slvOrdinal,
                                          int32_t& girOrdinal) const
{
    int32_t girCount = 0;
    bool girFound = false;
    for (const GirderRecord& g : girders_) {
        if (g.FloorID == girder.FloorID) ++girCount;
        if (g.GirID == girder.GirID) {
            girFound = true;
            break;
        }
    }
    if (!girFound) return {};
    int32_t slvPos = 0;
    for (int32_t k = 1; k <= girder.SlvIDs.Count(); ++k) {
        if (girder.SlvIDs[k] == slvId) {
            slvPos = k;
            break;
        }
    }
    if (slvPos == 0) return {};
    slvOrdinal = slvPos;
    girOrdinal = girCount;
    return std::to_string(girCount) + "-" + std::to_string(slvPos);
}

int32_t clsWELKORData::GetGirder(int32_t key, GirderRecord& girder, uint8_t byIndex) const
{
    const int32_t i = byIndex == 1 ? (key >= 1 && key <= girders_.Count() ? key : 0) : GirderIndex(key);
    if (i == 0) return 0;
    girder = girders_[i];
    return 1;
}

int32_t clsWELKORData::SetGirder(const GirderRecord& girder, bool markModified)
{
    TellWrite('G', girder.GirID, markModified);
    if (markModified) modified_ = true;
    const int32_t i = GirderIndex(girder.GirID);
    if (i == 0) return 0;
    girders_[i] = girder;
    return 1;
}

int32_t clsWELKORData::DeleteGirder(int32_t girId, zKTF5* figure)
{
    modified_ = true;
    const int32_t i = GirderIndex(girId);
    if (i == 0) return 0;
    TellWrite('G', girId, true);
    const Writing writing(writing_);
    const GirderRecord girder = girders_[i];
    if (figure != nullptr) {
        for (int32_t slvId : girder.SlvIDs) DeleteSleeve(slvId, figure);
    }
    FloorRecord floor;
    if (GetFloor(girder.FloorID, floor, 0) == 1) {
        RemoveFirst(floor.GirIDs, girId);
        SetFloor(floor, true);
    }
    if (figure != nullptr) EraseGirderItems(girder, figure);
    const int32_t at = GirderIndex(girId);
    RemoveAt(girders_, at);
    girderAt_.Removed(girders_, at, girId);
    return 1;
}

// --- Openings -------------------------------------------------------------

void clsWELKORData::SortSleeveIds(GirderRecord& girder) const
{
    // The sort rounds its keys, which keeps their order, and moves no key
    // that is not below one before it: openings already in order of
    // position stay as they are, without the sort's cost on every store.
    bool inOrder = true;
    double before = 0;
    for (int32_t n = 1; n <= girder.SlvCount() && inOrder; ++n) {
        const int32_t k = SleeveIndex(girder.SlvIDs[n]);
        const double key = k > 0 ? sleeves_[k].HolePos : 0.0;
        inOrder = key == key && (n == 1 || !(key < before));  // a NaN key is left to the sort
        before = key;
    }
    if (inOrder) return;
    zQJSortProc::Lists lists;
    for (int32_t id : girder.SlvIDs) {
        const int32_t k = SleeveIndex(id);
        lists.glngSortIndex.Add(id);
        lists.gdblSortKey.Add(k > 0 ? sleeves_[k].HolePos : 0.0);
    }
    zQJSortProc::SortDblKey(lists, 0);
    girder.SlvIDs = lists.glngSortIndex;
}

int32_t clsWELKORData::AddSleeve(SleeveRecord& sleeve, zKTF5* figure)
{
    const int32_t id = AddingSleeve(sleeve, figure);
    TellWrite('S', id, true);
    return id;
}

int32_t clsWELKORData::AddingSleeve(SleeveRecord& sleeve, zKTF5* figure)
{
    const Writing writing(writing_);
    modified_ = true;
    sleeves_.Add(sleeve);
    const int32_t at = sleeves_.Count();
    modNale::IncLng(lastSleeveId_);
    sleeves_[at].SlvID = sleeve.SlvID = lastSleeveId_;
    sleeveAt_.Added(sleeves_);
    const int32_t newId = lastSleeveId_;

    GirderRecord girder;
    if (GetGirder(sleeve.GirID, girder, 0) == 1) {
        girder.SlvIDs.Add(newId);
        if (girder.SlvCount() > 1) SortSleeveIds(girder);
        SetGirder(girder, true);
    }
    if (!examineSys_) {
        SleeveRecord stored = sleeves_[at];
        int32_t drawResult = 0;
        DrawSleeve(stored, 0, figure, drawResult);
    }
    return newId;
}

int32_t clsWELKORData::GetSleeve(int32_t key, SleeveRecord& sleeve, uint8_t byIndex) const
{
    const int32_t i = byIndex == 1 ? (key >= 1 && key <= sleeves_.Count() ? key : 0) : SleeveIndex(key);
    if (i == 0) return 0;
    sleeve = sleeves_[i];
    return 1;
}

const SleeveRecord* clsWELKORData::FindSleeve(int32_t slvId) const
{
    const int32_t i = SleeveIndex(slvId);
    return i == 0 ? nullptr : &sleeves_[i];
}

int32_t clsWELKORData::SetSleeve(const SleeveRecord& sleeve, zKTF5* figure, bool markModified)
{
    TellWrite('S', sleeve.SlvID, markModified);
    const Writing writing(writing_);
    if (markModified) modified_ = true;
    const int32_t i = SleeveIndex(sleeve.SlvID);
    if (i == 0) return 0;
    sleeves_[i] = sleeve;
    if (examineSys_) {
        GirderRecord girder;
        if (GetGirder(sleeve.GirID, girder, 0) == 1) {
            SortSleeveIds(girder);
            SetGirder(girder, true);
        } else {
            modified_ = true;  // the beam's store would have marked it
        }
    }
    if (figure != nullptr) {
        SleeveRecord stored = sleeves_[i];
        int32_t drawResult = 0;
        DrawSleeve(stored, 1, figure, drawResult);
    }
    return 1;
}

int32_t clsWELKORData::SetSleeveFlag(const SleeveRecord& sleeve)
{
    TellWrite('S', sleeve.SlvID, false);
    const int32_t i = SleeveIndex(sleeve.SlvID);
    if (i == 0) return 0;
    sleeves_[i].NGCode = sleeve.NGCode;
    return 1;
}

int32_t clsWELKORData::DeleteSleeve(int32_t slvId, zKTF5* figure)
{
    modified_ = true;
    const int32_t i = SleeveIndex(slvId);
    if (i == 0) return 0;
    TellWrite('S', slvId, true);
    const Writing writing(writing_);
    GirderRecord girder;
    if (GetGirder(sleeves_[i].GirID, girder, 0) == 1) {
        RemoveFirst(girder.SlvIDs, slvId);
        SetGirder(girder, true);
    }
    if (figure != nullptr) EraseSleeveItem(slvId, figure);
    const int32_t at = SleeveIndex(slvId);
    RemoveAt(sleeves_, at);
    sleeveAt_.Removed(sleeves_, at, slvId);
    return 1;
}

// --- Auxiliary lines and texts ---------------------------------------------

int32_t clsWELKORData::ListAuxItem(int32_t floorId, List1<int32_t> FloorRecord::*list)
{
    modNale::IncLng(lastAuxId_);
    FloorRecord floor;
    if (GetFloor(floorId, floor, 0) == 1) {
        (floor.*list).Add(lastAuxId_);
        SetFloor(floor, true);
    }
    return lastAuxId_;
}

void clsWELKORData::UnlistAuxItem(int32_t floorId, int32_t id, List1<int32_t> FloorRecord::*list)
{
    FloorRecord floor;
    if (GetFloor(floorId, floor, 0) == 1) {
        RemoveFirst(floor.*list, id);
        SetFloor(floor, true);
    }
}

int32_t clsWELKORData::AddAuxLine(AuxLineRecord& line, zKTF5* figure)
{
    modified_ = true;
    auxLines_.Add(line);
    const int32_t at = auxLines_.Count();
    auxLines_[at].AuxLineID = line.AuxLineID = ListAuxItem(line.FloorID, &FloorRecord::AuxLineIDs);
    AuxLineRecord stored = auxLines_[at];
    int32_t drawResult = 0;
    DrawAuxLine(stored, 0, figure, drawResult);
    return line.AuxLineID;
}

int32_t clsWELKORData::AddAuxText(AuxTextRecord& text, zKTF5* figure)
{
    modified_ = true;
    auxTexts_.Add(text);
    const int32_t at = auxTexts_.Count();
    auxTexts_[at].AuxTextID = text.AuxTextID = ListAuxItem(text.FloorID, &FloorRecord::AuxTextIDs);
    int32_t drawResult = 0;
    DrawAuxText(auxTexts_[at], 0, figure, drawResult);
    return text.AuxTextID;
}

int32_t clsWELKORData::GetAuxLine(int32_t id, AuxLineRecord& line) const
{
    for (const AuxLineRecord& l : auxLines_) {
        if (l.AuxLineID == id) {
            line = l;
            return 1;
        }
    }
    return 0;
}

int32_t clsWELKORData::GetAuxText(int32_t id, AuxTextRecord& text) const
{
    for (const AuxTextRecord& t : auxTexts_) {
        if (t.AuxTextID == id) {
            text = t;
            return 1;
        }
    }
    return 0;
}

int32_t clsWELKORData::SetAuxLine(const AuxLineRecord& line, zKTF5* figure)
{
    modified_ = true;
    for (AuxLineRecord& l : auxLines_) {
        if (l.AuxLineID == line.AuxLineID) {
            l = line;
            if (figure != nullptr) {
                AuxLineRecord stored = l;
                int32_t drawResult = 0;
                DrawAuxLine(stored, 1, figure, drawResult);
            }
            return 1;
        }
    }
    return 0;
}

int32_t clsWELKORData::DeleteAuxLine(int32_t id, zKTF5* figure)
{
    modified_ = true;
    for (int32_t i = 1; i <= auxLines_.Count(); ++i) {
        if (auxLines_[i].AuxLineID != id) continue;
        UnlistAuxItem(auxLines_[i].FloorID, id, &FloorRecord::AuxLineIDs);
        EraseAuxItem(id, false, figure);
        RemoveAt(auxLines_, i);
        return 1;
    }
    return 0;
}

int32_t clsWELKORData::DeleteAuxText(int32_t id, zKTF5* figure)
{
    modified_ = true;
    for (int32_t i = 1; i <= auxTexts_.Count(); ++i) {
        if (auxTexts_[i].AuxTextID != id) continue;
        UnlistAuxItem(auxTexts_[i].FloorID, id, &FloorRecord::AuxTextIDs);
        if (figure != nullptr) EraseAuxItem(id, true, figure);
        RemoveAt(auxTexts_, i);
        return 1;
    }
    return 0;
}
