#pragma once
// Completion of project data read from a file: every opening is evaluated
// again and what the file lacks or what is out of date is written back (the
// beams' governing load criteria, the openings' NG codes, rings and design
// forces, the load criteria's defaults of files of format 1234 and older). A
// project converted from elsewhere (floor 1's CadFile beginning with "変換")
// is completed more thoroughly once, and its marker is then changed.
#include <cstdint>

#include "data/clsWELKORData.h"

namespace modMain {

// Completes the store read from a file of that format version. Evaluations
// consult this store (its options and the beam's other openings), whichever
// store is open. Every record changed is written back marking the store
// modified; the caller clears the flag. Nothing is caught: an evaluation or
// catalogue failure ends the pass with the store partly completed.
void ConvertOldData(clsWELKORData& store, int32_t version);

} // namespace modMain
