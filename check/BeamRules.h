#pragma once
// The rules of the beam page's fields on the beam's record: a field set
// brings the fields that follow it (the kind's defaults, the default load
// width, the joint's consideration). What needs the store or the catalogue
// is answered, for the editor to do. No Qt.
#include "BeamEdit.h"
#include "data/GirderRecord.h"

namespace BeamRules {

struct Outcome {
    bool changed = true;          // false: the value as stored, nothing to commit
    bool resolve = false;         // the sections to resolve from the catalogue
    bool centreOpenings = false;  // every opening at half the new depth
    bool typedForces = false;     // every opening to work with its typed forces
};

// The edit applied to the record.
Outcome Apply(GirderRecord& g, const BeamEdit& edit);

// The load width a beam of its kind and span carries: 3000 for a 小梁, the
// span for a 片持梁, half the span otherwise; whole millimetres.
double DefaultLoadWidth(const GirderRecord& g);

} // namespace BeamRules
