#pragma once
// Beam defaults by support kind and the project's data folder.
#include <string>

#include "data/GirderRecord.h"

namespace WELKOR_Data {

// Load defaults that depend on the beam's support kind; changes the record in place.
void SetGirderDefaults(GirderRecord& girder);
// The loads that follow the support kind alone (Lw, the deflection limit,
// the fourth criterion); an unknown kind keeps them.
void SetKindLoadDefaults(GirderRecord& girder);
// The relative folder of the parameter file and the drawing files, with its
// separator; resolved against the current working folder.
std::string GetDataFolder();

} // namespace WELKOR_Data
