// Parts of the store for work on a few beams apart from the rest, and
// several openings stored at once.
#include <unordered_set>
#include <vector>

#include "clsWELKORData.h"

clsWELKORData clsWELKORData::PartWith(std::span<const int32_t> girIds) const
{
    clsWELKORData part;
    part.CopySettingsFrom(*this);
    part.floors_ = floors_;
    part.lastFloorId_ = lastFloorId_;
    part.lastAuxId_ = lastAuxId_;
    part.lastGirderId_ = lastGirderId_;
    part.lastSleeveId_ = lastSleeveId_;
    part.drawTargets1_ = drawTargets1_;
    part.drawTargets2_ = drawTargets2_;
    part.drawTargetList1_ = drawTargetList1_;
    part.drawTargetList2_ = drawTargetList2_;
    for (int32_t girId : girIds) {
        const int32_t i = GirderIndex(girId);
        if (i == 0) continue;
        part.girders_.Add(girders_[i]);
        for (int32_t slvId : girders_[i].SlvIDs)
            if (const int32_t k = SleeveIndex(slvId); k != 0) part.sleeves_.Add(sleeves_[k]);
    }
    part.girderAt_.Rebuild(part.girders_);
    part.sleeveAt_.Rebuild(part.sleeves_);
    return part;
}

void clsWELKORData::PutBeam(const GirderRecord& girder, std::span<const SleeveRecord> sleeves)
{
    for (const SleeveRecord& sleeve : sleeves) {
        TellWrite('S', sleeve.SlvID, false);
        if (const int32_t at = SleeveIndex(sleeve.SlvID); at != 0) sleeves_[at] = sleeve;
    }
    TellWrite('G', girder.GirID, false);
    if (const int32_t at = GirderIndex(girder.GirID); at != 0) girders_[at] = girder;
}

int32_t clsWELKORData::SetSleeves(std::span<const SleeveRecord> sleeves, bool markModified)
{
    std::vector<int32_t> beams;
    int32_t stored = 0;
    for (const SleeveRecord& sleeve : sleeves) {
        TellWrite('S', sleeve.SlvID, markModified);
        if (markModified) modified_ = true;
        const int32_t i = SleeveIndex(sleeve.SlvID);
        if (i == 0) continue;
        sleeves_[i] = sleeve;
        ++stored;
        if (beams.empty() || beams.back() != sleeve.GirID) beams.push_back(sleeve.GirID);
    }
    if (!examineSys_) return stored;
    const Writing writing(writing_);
    std::unordered_set<int32_t> sorted;
    for (int32_t girId : beams) {
        if (!sorted.insert(girId).second) continue;
        GirderRecord girder;
        if (GetGirder(girId, girder, 0) == 1) {
            SortSleeveIds(girder);
            SetGirder(girder, true);
        } else {
            modified_ = true;  // the beam's store would have marked it
        }
    }
    return stored;
}
