/*
 * Builds a strength sheet's data in steps and chooses the openings that stand for their group in a
 * batch. StartSheetData comes first, because the two Take functions read its Sekkei to choose
 * between computed and typed forces. TakeCheckForces gives way to a result already taken.
 */
#include "SheetData.h"

#include "calc/modDummy.h"
#include "data/BeamKind.h"
#include "data/GirderRecord.h"
#include "data/SleeveRecord.h"
#include "data/RingFamily.h"

namespace modPrint {

SheetData StartSheetData(const GirderRecord& girder, const SleeveRecord& sleeve)
{
    SheetData s;
    s.GirType = girder.GirType;
    s.Kouzou = girder.Kouzou;
    s.Sekkei = girder.Sekkei;
    s.WelkorKind = sleeve.WelkorKind;
    s.NGCode = sleeve.NGCode;
    s.FigView = sleeve.FigView;
    s.Dia = sleeve.Dia;
    s.Checked = modDummy::ChkHoleCheckable(girder, sleeve);
    s.NewFamily = RingFamily::PowerForm(sleeve.WelkorKind);
    return s;
}

namespace {

std::array<double, 10> ResultForces(const CalcResult& r)
{
    // SheetData::M and Q read case c at 2c and 2c + 1, so this order is fixed: short-term 2 is
    // case 2, at 4 and 5.
    return {r.Mdl, r.Qdl, r.MdsDir[1], r.QdsDir[1], r.MdsDir[2], r.QdsDir[2], r.MduDir[1], r.QduDir[1], r.MduDir[2], r.QduDir[2]};
}

std::array<double, 10> TypedForces(const SleeveRecord& s)
{
    return {s.MDLManual,  s.QDLManual, s.MDSManual,  s.QDSManual,  s.MDS2Manual,
            s.QDS2Manual, s.MDUManual, s.QDUManual, s.MDU2Manual, s.QDU2Manual};
}

}  // namespace

void TakeSheetResult(SheetData& sheet, const CalcResult& r, const SleeveRecord& s)
{
    sheet.Result = r;
    sheet.ForcesOnly = false;
    sheet.Design = sheet.Sekkei == 1 ? ResultForces(r) : TypedForces(s);
}

void TakeCheckForces(SheetData& sheet, const CalcResult* reported, const SleeveRecord& s)
{
    if (sheet.Result) return;
    if (sheet.Sekkei == 1 && reported == nullptr) return;
    sheet.Design = sheet.Sekkei == 1 ? ResultForces(*reported) : TypedForces(s);
    sheet.ForcesOnly = true;
}

int32_t ForceCandidate(int32_t proposed, int32_t listed)
{
    // With 3 listed, a proposed 2 stays 2, while 0 or 4 falls back to 1.
    if (proposed >= 1 && proposed <= listed) return proposed;
    return listed >= 1 ? 1 : 0;
}

int32_t SheetGroup(const SheetData& sheet)
{
    const int32_t kind = BeamKind::Of(sheet.GirType).SheetPick == BeamKind::Side::小梁 ? 1 : 0;
    if (sheet.Kouzou == 1) return kind;
    if (sheet.Kouzou == 2) return 2 + kind;
    return -1;
}

bool IsRepresentative(const SheetData& sheet)
{
    return sheet.Checked && sheet.NGCode == 0 && sheet.Arrangement.empty();
}

bool BatchSheetChoice::Take(const SheetData& sheet)
{
    const int32_t group = SheetGroup(sheet);
    // The group test must come before the lookup, as -1 would index outside taken_. An opening
    // refused here leaves its group free for a later one.
    if (group < 0 || !IsRepresentative(sheet)) return false;
    bool& taken = taken_[static_cast<size_t>(group)];
    if (taken) return false;
    taken = true;
    return true;
}

}  // namespace modPrint
