#include "SectionInEffect.h"

#include <cmath>

#include "modDummy.h"

BeamEnds EndsOf(const GirderRecord& g)
{
    BeamEnds b;
    b.joint = g.JointLF == 1;
    b.Lt = b.joint ? g.JointDisLF : 0.0;
    b.jointConsidered = b.joint && g.JointUse == 1;
    b.endMember = b.joint && (g.GirType == 0 || g.GirType == 2) && g.MemberLF == 1;
    b.endSection = b.endMember ? g.SecLF : g.Sec;
    b.endDrc = b.endMember ? g.RCHariseiLF : g.RCHarisei;
    return b;
}

SectionInEffect SectionAt(const GirderRecord& g, const SleeveRecord& s)
{
    SectionInEffect r;
    r.ends = EndsOf(g);
    r.inEndZone = r.ends.joint && modDummy::ChkEndZone(s.HolePos, r.ends.Lt, g.Span, g.Kata);
    r.endGoverns = r.inEndZone && r.ends.endMember && g.SecLF.D != 0.0;
    r.section = r.endGoverns ? g.SecLF : g.Sec;
    r.drc = r.endGoverns ? g.RCHariseiLF : g.RCHarisei;
    r.e = std::abs(r.section.D / 2.0 - s.Henshin);
    return r;
}
