// Copying the ticked source floors into the open project.
#include "dlgInsert.h"

#include "data/clsWELKORData.h"
#include "data/modMain.h"

FloorRecord dlg挿入::MakeEmptyFloorCopy(const FloorRecord& floor)
{
    FloorRecord copy = floor;
    copy.AuxLineIDs.Clear();
    copy.AuxTextIDs.Clear();
    copy.GirIDs.Clear();
    return copy;
}

void dlg挿入::CopyFloor(const FloorRecord& sourceFloor, int32_t targetFloorId)
{
    for (int32_t i = 1; i <= sourceFloor.GirIDs.Count(); ++i) CopyGirder(sourceFloor.GirIDs[i], targetFloorId);
}

// An id that names no record in the source is passed over, so that no
// empty beam or opening is ever inserted.
void dlg挿入::CopyGirder(int32_t sourceGirId, int32_t targetFloorId)
{
    clsWELKORData& target = *modMain::App().gobjWelkorData;
    GirderRecord girder;
    if (source_->GetGirder(sourceGirId, girder, 0) != 1) return;
    const List1<int32_t> sleeveIds = girder.SlvIDs;
    girder.FloorID = targetFloorId;
    girder.SlvIDs.Clear();
    const int32_t newGirId = target.AddGirder(girder, nullptr, false);
    for (int32_t k = 1; k <= sleeveIds.Count(); ++k) {
        SleeveRecord sleeve;
        if (source_->GetSleeve(sleeveIds[k], sleeve, 0) != 1) continue;
        sleeve.FloorID = targetFloorId;
        sleeve.GirID = newGirId;
        target.AddSleeve(sleeve, nullptr);
    }
}
