/*
 * Decides from the beam and opening records which section and RC depth hold at an opening.
 * SectionAt takes the joint and end section from EndsOf, lets ChooseSection pick by position, and
 * derives the eccentricity from the section picked.
 */
#include "SectionInEffect.h"

#include <cmath>

#include "data/BeamKind.h"

bool InEndZone(double Lh, double Lt, double Lo, uint8_t pinMode)
{
    if (!(Lt > 0.0)) return false;
    // With Lt 1000 and Lo 8000 the far joint is at 7000. Both limits count as inside: 1000 and
    // 7000 are in an end zone, 4000 is not.
    const double farJoint = Lo - Lt;
    const bool startFixed = pinMode != 2;
    const bool farFixed = pinMode != 1;
    return (startFixed && Lh <= Lt) || (farFixed && Lh >= farJoint);
}

double JointPosition(double Lt, double Lo, uint8_t pinMode) { return pinMode == 2 ? Lo - Lt : Lt; }

SectionChoice ChooseSection(double Lh, double Lt, double Lo, uint8_t pinMode, const SectionData& centre, double drc,
                            const SectionData& end, double endDrc)
{
    SectionChoice c;
    c.inEndZone = InEndZone(Lh, Lt, Lo, pinMode);
    c.betweenJoints = Lt > 0.0 && !c.inEndZone;
    c.fellBack = (c.inEndZone ? end : centre).D == 0.0;
    c.endTaken = c.inEndZone && !c.fellBack;
    c.section = c.endTaken ? end : centre;
    // The depth follows the same choice as the section, so the two are not mixed.
    c.drc = c.endTaken ? endDrc : drc;
    return c;
}

BeamEnds EndsOf(const GirderRecord& g)
{
    BeamEnds b;
    b.joint = g.JointLF == 1;
    b.Lt = b.joint ? g.JointDisLF : 0.0;
    b.jointConsidered = b.joint && g.JointUse == 1;
    b.endMember = b.joint && BeamKind::Of(g.GirType).Joint && g.MemberLF == 1;
    b.endSection = b.endMember ? g.SecLF : g.Sec;
    b.endDrc = b.endMember ? g.RCHariseiLF : g.RCHarisei;
    return b;
}

SectionInEffect SectionAt(const GirderRecord& g, const SleeveRecord& s)
{
    SectionInEffect r;
    r.ends = EndsOf(g);
    const SectionChoice c =
        ChooseSection(s.HolePos, r.ends.Lt, g.Span, g.Kata, g.Sec, g.RCHarisei, r.ends.endSection, r.ends.endDrc);
    r.inEndZone = c.inEndZone;
    // endTaken is also true when the end section is merely the centre one, hence the second
    // condition.
    r.endGoverns = c.endTaken && r.ends.endMember;
    r.section = c.section;
    r.drc = c.drc;
    r.e = std::abs(r.section.D / 2.0 - s.Henshin);
    return r;
}
