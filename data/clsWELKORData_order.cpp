// Ordering of beams, snapshots and the project-wide option queries. The
// project answers always come from the floor at index 1, the project header.
#include <cmath>

#include "clsWELKORData.h"
#include "common/Fp.h"
#include "common/zQJComProc.h"
#include "common/zQJSortProc.h"
#include "data/BeamKind.h"
#include "data/RingFamily.h"
#include "data/UseType.h"
#include "data/modDummyStubs.h"
#include "data/modMain.h"

bool clsWELKORData::MoveGirder(int32_t girId, uint8_t direction)
{
    if (girders_.Count() < 2) return false;
    const int32_t i = GirderIndex(girId);
    if (i == 0) return false;
    if (direction != 1 && direction != 2) return false;
    // The partner is the nearest beam of the same floor in that direction:
    // beams of other floors in between are passed over, never exchanged (the
    // floors keep their identifier lists, so an exchange across floors would
    // make each list name a beam of the other floor).
    const int32_t partner = SameFloorNeighbour(i, direction == 1 ? -1 : 1);
    if (partner == 0) return false;

    const int32_t idAt = girders_[i].GirID;
    const int32_t idPartner = girders_[partner].GirID;
    TellWrite('G', idAt, true);
    TellWrite('G', idPartner, true);
    const Writing writing(writing_);
    // Each place keeps its identifier: the index by identifier stays right.
    std::swap(girders_[i], girders_[partner]);
    girders_[i].GirID = idAt;
    girders_[partner].GirID = idPartner;

    for (const int32_t at : {i, partner}) {
        const GirderRecord g = girders_[at];
        for (int32_t slvId : g.SlvIDs) {
            SleeveRecord s;
            if (GetSleeve(slvId, s, 0) == 1) {
                s.GirID = g.GirID;
                SetSleeve(s, nullptr, true);
            }
        }
    }
    return true;
}

int32_t clsWELKORData::SameFloorNeighbour(int32_t index, int32_t step) const
{
    for (int32_t j = index + step; j >= 1 && j <= girders_.Count(); j += step)
        if (girders_[j].FloorID == girders_[index].FloorID) return j;
    return 0;
}

int32_t clsWELKORData::GirderNeighbourId(int32_t girId, uint8_t direction) const
{
    const int32_t i = GirderIndex(girId);
    if (i == 0 || (direction != 1 && direction != 2)) return 0;
    const int32_t j = SameFloorNeighbour(i, direction == 1 ? -1 : 1);
    return j == 0 ? 0 : girders_[j].GirID;
}

clsWELKORData::GirderSnapshot clsWELKORData::GetGirderSnapshot() const
{
    return {girders_, lastGirderId_, sleeves_, lastSleeveId_};
}

void clsWELKORData::SetGirderSnapshot(const GirderSnapshot& snapshot)
{
    girders_ = snapshot.girders;
    lastGirderId_ = snapshot.lastGirderId;
    sleeves_ = snapshot.sleeves;
    lastSleeveId_ = snapshot.lastSleeveId;
    girderAt_.Rebuild(girders_);
    sleeveAt_.Rebuild(sleeves_);
}

void clsWELKORData::SortFloorGirders(int32_t floorId, uint8_t key, zKTF5* figure)
{
    FloorRecord floor;
    if (GetFloor(floorId, floor, 0) != 1 || floor.GirCount() == 0) return;
    // Its beams come again under new ids: told as the floor's one write.
    TellWrite('F', floorId, true);
    const Writing writing(writing_);

    zQJSortProc::Lists lists;
    for (int32_t id : floor.GirIDs) {
        GirderRecord g;
        GetGirder(id, g, 0);
        const std::string text = key == 0 ? g.Name : modDummy::GetToriText(g);
        lists.glngSortIndex.Add(id);
        lists.gstrSortKey.Add(zQJComProc::GetNumSortKey(text, 8, 0, ""));
    }
    zQJSortProc::SortStrKey(lists, 0);
    const List1<int32_t> order = lists.glngSortIndex;

    for (int32_t oldId : order) {
        GirderRecord old;
        if (GetGirder(oldId, old, 0) != 1) continue;
        GirderRecord copy = old;
        copy.SlvIDs.Clear();
        const int32_t newId = AddGirder(copy, nullptr, false);
        for (int32_t slvId : old.SlvIDs) {
            SleeveRecord s;
            if (GetSleeve(slvId, s, 0) != 1) continue;
            s.GirID = newId;
            AddSleeve(s, figure);
        }
        DeleteGirder(oldId, nullptr);
    }
}

uint8_t clsWELKORData::GetWebTHRatioChk() const
{
    return floors_.Count() >= 1 ? floors_[1].WebRatioChk : 1;
}

uint8_t clsWELKORData::GetHariseiChk() const
{
    return floors_.Count() >= 1 ? floors_[1].HariseiChk : 1;
}

bool clsWELKORData::ChkSoseika2(int32_t, uint8_t girType) const { return ChkSoseika(girType); }

// A store without floors (a damaged file can leave one) has no project
// header: its options read as those of an empty header record, as
// GetProjectFloor answers it.
bool clsWELKORData::ChkSoseika(uint8_t girType) const
{
    if (!BeamKind::Of(girType).Girder) return false;
    return floors_.Count() >= 1 ? floors_[1].SoseikaChk == 1 : FloorRecord{}.SoseikaChk == 1;
}

uint8_t clsWELKORData::GetUseTypeBySize(double holeDia) const
{
    const int idx = UseType::IndexOf(Fp::RoundHalfEven(holeDia));
    if (idx < 0) return 1;
    if (floors_.Count() < 1) return FloorRecord{}.UseType[static_cast<size_t>(idx)];
    return floors_[1].UseType[static_cast<size_t>(idx)];
}

int32_t clsWELKORData::GetUsableRings(List1<RingRecord>& rings) const
{
    rings.Clear();
    if (floors_.Count() < 1) return 0;
    List1<RingRecord> all;
    modMain::App().gobjWelkor.GetAllData(all);
    for (const RingRecord& r : all) {
        const int idx = UseType::IndexOf(Fp::RoundHalfEven(r.HoleDia));
        if (idx < 0) continue;
        if (RingFamily::FamilyOf(r.RingType) == floors_[1].UseType[static_cast<size_t>(idx)]) rings.Add(r);
    }
    return rings.Count();
}
