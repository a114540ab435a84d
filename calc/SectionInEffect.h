#pragma once
// Which section of a beam an opening is checked in, and what follows from it.
// The engine's input for the ring check, the check panel, the pages and every
// report ask this one rule, so each shows the section the check used.
//
// The start-end joint applies only while the beam's switch is on (JointLF 1);
// a joint distance or an end member left behind by an earlier edit (a kind
// that drops the joint) counts for nothing. The end zones then take the
// beam's own end member only for a 大梁 or a 片持梁 that has one (MemberLF 1);
// an end member without a depth was never entered, and the centre section
// stands in for it at the opening.
//
// An end zone lies within Lt of an end the pin mode leaves fixed: both ends
// without a pin, the start end for 始端固定, the far end for 終端固定. There,
// and only there, lies the joint; between the joints the span is measured
// from joint to joint.
#include <cstdint>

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

// An opening at Lh of a span Lo with the joint at Lt (0: none) from each
// fixed end, as the engine's input holds them. A pin mode other than 1 and 2
// leaves both ends fixed.
struct SectionChoice {
    bool inEndZone = false;      // Lt > 0 and within Lt of a fixed end
    bool betweenJoints = false;  // Lt > 0 and farther than Lt from every fixed end
    bool fellBack = false;       // the section the place asks for has no depth: the centre stands in
    bool endTaken = false;       // the end section is the section at the opening
    SectionData section;
    double drc = 0.0;
};
SectionChoice ChooseSection(double Lh, double Lt, double Lo, uint8_t pinMode, const SectionData& centre, double drc,
                            const SectionData& end, double endDrc);
bool InEndZone(double Lh, double Lt, double Lo, uint8_t pinMode);
// Where the joint of an end zone lies: at Lt from the start end, or, with
// only the far end fixed, at Lo − Lt.
double JointPosition(double Lt, double Lo, uint8_t pinMode);

BeamEnds EndsOf(const GirderRecord& g);
SectionInEffect SectionAt(const GirderRecord& g, const SleeveRecord& s);
