#pragma once
// Which section of a beam an opening is checked in, and what follows from it.
// The engine, the check panel, the pages and every report ask this one rule,
// so each shows the section the check used.
//
// The start-end joint applies only while the beam's switch is on (JointLF 1);
// a joint distance or an end member left behind by an earlier edit (a kind
// that drops the joint) counts for nothing. The end zones then take the
// beam's own end member only for a 大梁 or a 片持梁 that has one (MemberLF 1);
// an end member without a depth was never entered, and the centre section
// stands in for it at the opening.
#include "data/GirderRecord.h"
#include "data/SectionData.h"
#include "data/SleeveRecord.h"

// The beam alone.
struct BeamEnds {
    bool joint = false;            // the start-end joint applies
    double Lt = 0.0;               // its distance from the beam end; 0 without it
    bool jointConsidered = false;  // positions measured between the joints (JointUse 1 with the joint)
    bool endMember = false;        // the end zones take the beam's own end member
    SectionData endSection;        // what the end zones take: SecLF with an end member, else Sec
    double endDrc = 0.0;           // their RC depth
};

// The beam at one opening.
struct SectionInEffect {
    BeamEnds ends;
    bool inEndZone = false;   // within Lt of an end the pin mode leaves fixed, with the joint
    bool endGoverns = false;  // the end member is the section at the opening
    SectionData section;      // the section at the opening
    double drc = 0.0;         // the RC depth at the opening
    double e = 0.0;           // eccentricity |D/2 − E| of the hole centre in that section (mm)
};

BeamEnds EndsOf(const GirderRecord& g);
SectionInEffect SectionAt(const GirderRecord& g, const SleeveRecord& s);
