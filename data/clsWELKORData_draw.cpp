// Drawing members of the store. The figure object of this system draws and
// stores nothing, and every project the program makes or opens is in study
// mode, so without a figure object these have nothing to do.
#include "clsWELKORData.h"

void clsWELKORData::DrawGirder(GirderRecord&, int16_t, uint8_t, zKTF5*) {}
void clsWELKORData::DrawSleeve(SleeveRecord&, int16_t, zKTF5*) {}
void clsWELKORData::DrawAuxLine(AuxLineRecord&, int16_t, zKTF5*) {}
void clsWELKORData::DrawAuxText(AuxTextRecord&, int16_t, zKTF5*) {}
void clsWELKORData::EraseGirderItems(const GirderRecord&, zKTF5*) {}
void clsWELKORData::EraseSleeveItem(int32_t, zKTF5*) {}
void clsWELKORData::EraseAuxItem(int32_t, bool, zKTF5*) {}
