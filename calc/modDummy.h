#pragma once
// New projects and the default beam. A project is never empty: a new project
// and every floor added later start with one floor, one beam "G1" on it and
// one opening on that beam.
#include <cstdint>
#include <string>

#include "data/GirderRecord.h"
#include "data/SleeveRecord.h"

namespace modDummy {

// Adds a default floor (and its default beam and opening) to the open
// project; answers the new floor's identifier.
int32_t MakeNewProject();
// Adds the default beam and its opening to the floor; the arguments receive
// them as stored.
void AddDefaultGirder(GirderRecord& girder, SleeveRecord& sleeve, int32_t floorId);
// Today as "YY/MM/DD".
std::string TodayText();

} // namespace modDummy
