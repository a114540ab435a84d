// Drivers over a whole beam: the installation zones of every admitted hole
// diameter, and the arrangement text of an opening among its neighbours.
#include <stdexcept>
#include <string>
#include <utility>

#include "common/Fault.h"
#include "common/zQJCADProc.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"
#include "data/RingFamily.h"
#include "data/modWelkor.h"
#include "modDummy.h"

namespace modDummy {
namespace {

std::string WithoutTinyJoint(std::string text)
{
    // A joint distance of 0 is evaluated as 0.000001; the texts do not show it.
    const std::string tiny = ".000001";
    // The search resumes at the cut, since the text behind it has moved up; "0.000001" becomes "0"
    // and "2.000001" becomes "2".
    for (std::size_t p = text.find(tiny); p != std::string::npos; p = text.find(tiny, p)) text.erase(p, tiny.size());
    return text;
}

// A kind outside 0 to 255 becomes 0 instead of wrapping, so 257 does not pass as kind 1.
uint8_t KindByte(int32_t kind) { return kind >= 0 && kind <= 255 ? static_cast<uint8_t>(kind) : 0; }

// Whether the beam's depth admits the hole diameter.
bool Admits(const GirderRecord& girder, double d)
{
    const double D = girder.Sec.D;
    if (girder.Kouzou == 1) {
        // Written as a negation so that a NaN depth is refused along with zero and negative ones,
        // before the division.
        if (!(D > 0.0)) return false;
        const double ratio = d / D;
        return ratio <= girder.HoleRatio;
    }
    // Any other Kouzou must meet both limits: D 400 and RCHarisei 600 give 280 and 240, so 240 is
    // the largest diameter admitted.
    const double bySteel = 0.7 * D;
    const double byConcrete = 0.4 * girder.RCHarisei;
    return d <= bySteel && d <= byConcrete;
}

// The synthetic opening of the zone evaluation: mid-span, centre at mid-depth.
SleeveRecord MidSpanOpening(const GirderRecord& girder, double d)
{
    SleeveRecord s;
    s.Dia = d;
    s.Henshin = girder.Sec.D / 2.0;
    s.HolePos = zQJCADProc::RoundDbl(girder.Span / 2.0, 0, 0);
    return s;
}

// One row per ring type of the diameter's family that has a candidate.
void AddZoneRows(uint8_t family, const GirderRecord& girder, const HoleEvaluation& ev, int32_t count, bool marking,
                 ZoneTable& table)
{
    for (int32_t type = RingFamily::kFirstType; type <= RingFamily::kLastType; ++type) {
        const RingFamily::TypeInfo& info = *RingFamily::Find(type);
        if (info.Family != family || !info.ZoneRow) continue;
        const uint8_t t = info.Type;
        int32_t j = 0;
        // The first candidate of the type stands for it, even where a type named by model has
        // several. The same j then indexes the joint lists, so those must keep the same candidate
        // order.
        for (int32_t k = 1; k <= count; ++k) {
            if (ev.Types[k] == t) {
                j = k;
                break;
            }
        }
        if (j == 0) continue;

        const int32_t row = table.AddRow();
        table.HoleDia[row] = ev.HoleDia;
        table.RingType[row] = t;
        table.Mark[row] = modWelkor::GetRingMark(ev.HoleDia, t, "");
        table.RangeOut[row] = WithoutTinyJoint(ev.ResultsOut[j].RangeText);
        table.RangeIn[row] = WithoutTinyJoint(ev.ResultsIn[j].RangeText);
        table.ERangeOut[row] = ev.ERangesOut[j];
        table.ERangeIn[row] = ev.ERangesIn[j];
        table.NGCode[row] = ev.Codes[j];
        // Must run before the typed-force case below puts a full-width space in both texts, after
        // which neither would be empty. A row without a range on either side gets 13 whatever its
        // own code was.
        if (table.RangeOut[row].empty() && table.RangeIn[row].empty()) table.NGCode[row] = 13;
        if (girder.Sekkei == 0) {
            table.RangeOut[row] = "　";
            table.RangeIn[row] = "　";
        }
        table.NGOut[row] = ev.CodesOut[j];
        table.NGIn[row] = ev.CodesIn[j];
        // With typed forces and marking on, the row reads 13 even if its candidate passed; NGOut
        // and NGIn keep the codes of the joint lists.
        if (marking && girder.Sekkei == 0) table.NGCode[row] = 13;
        table.Result[row] = ev.ResultsOut[j];
    }
}

} // namespace

int32_t EvaluateGirderHoles(const clsWELKORData& store, const GirderRecord& girder, List1<double>& dias,
                            ZoneTable& table, uint8_t& rbytWebRank, uint8_t& rbytWebRankOut,
                            uint8_t& rbytWebRankIn, bool marking, double& W, int16_t& lhNo)
{
    table.Clear();
    dias.Clear();
    int32_t admitted = 0;
    // Held for the whole loop: with an evaluation state installed, the parameter file is looked at
    // once, not again for each diameter.
    const EvaluationPass pass;
    try {
        List1<double> sizes;
        modMain::App().gobjWelkor.Get_SizeList(sizes);
        for (const double d : sizes) {
            if (!Admits(girder, d)) continue;
            HoleEvaluation ev;
            // The web ranks go in and come back for each diameter, so one size starts from the
            // ranks the previous one left.
            ev.WebRank = rbytWebRank;
            ev.WebRankOut = rbytWebRankOut;
            ev.WebRankIn = rbytWebRankIn;
            const int32_t count = EvaluateHole(store, girder, MidSpanOpening(girder, d), true, 1, ev);
            rbytWebRank = ev.WebRank;
            rbytWebRankOut = ev.WebRankOut;
            rbytWebRankIn = ev.WebRankIn;

            // Counted even when no ring was found: such a diameter is in dias but adds no table
            // rows.
            ++admitted;
            dias.Resize(admitted);
            dias[admitted] = d;
            if (count > 0) {
                // Overwritten by each diameter that has a candidate, so the last such one decides;
                // with none, W and lhNo keep the caller's values.
                W = std::as_const(ev).Results[1].W;
                lhNo = std::as_const(ev).Results[1].LhNo;
            }
            AddZoneRows(store.GetUseTypeBySize(d), girder, ev, count, marking, table);
        }
    } catch (const ArithmeticFault&) {
        throw;
    } catch (const std::exception&) {
        // Nothing else leaves the engine; the table keeps the diameters done.
    }
    return admitted;
}

HoleArrangement HoleArrangementOf(const clsWELKORData& store, const GirderRecord& girder)
{
    const int32_t n = girder.SlvCount();
    List1<double> positions(n), diameters(n);
    List1<std::string> marks(n);
    for (int32_t i = 1; i <= n; ++i) {
        SleeveRecord s;
        store.GetSleeve(girder.SlvIDs[i], s, 0);
        positions[i] = s.HolePos;
        diameters[i] = s.Dia;
        marks[i] = s.WelkorKind > 0 ? s.WelkorName : modWelkor::GetRingMark(s.Dia, KindByte(s.TempKind), "");
    }

    const uint8_t src = girder.Kouzou == 1 ? 0 : 1;
    const FloorRecord project = store.GetProjectFloor();
    const bool soseika = store.ChkSoseika2(girder.Kouzou, girder.GirType);
    HoleArrangement a;
    modWelkorCalc::CheckHoleArrangement(soseika, girder.Span, girder.Kata, n, positions, diameters, marks, a.entries,
                                        src, project.Pitch, project.PitchSRC);
    if (soseika)
        modWelkorCalc::CheckHoleArrangement(false, girder.Span, girder.Kata, n, positions, diameters, marks, a.plain,
                                            src, project.Pitch, project.PitchSRC);
    else
        a.plain = a.entries;
    return a;
}

// Entries are matched by N. For the third opening, entry 2 gives a text ending in ↑ and entry 3
// one ending in ↓, or the bare text of code 16. A later match overwrites an earlier one; with no
// match the text stays as passed in and 0 is returned.
uint8_t HoleArrangementText(const HoleArrangement& arrangement, const GirderRecord& girder,
                            const SleeveRecord& sleeve, std::string& text)
{
    int32_t k = 0;  // the opening's place in its beam, 0 when the beam does not list it
    for (int32_t i = 1; i <= girder.SlvCount(); ++i)
        if (girder.SlvIDs[i] == sleeve.SlvID) k = i;
    uint8_t code = 0;
    for (const auto& e : arrangement.entries) {
        if (code == 7) break;  // a pitch failure is never overridden
        if (e.N == k - 1) {
            uint8_t y = 0;
            for (const auto& p : arrangement.plain) {
                if (p.N == e.N) {
                    y = p.Code;
                    break;
                }
            }
            // Code 16 on the preceding entry counts only if the plain check also found something
            // there; otherwise text and code stay as they are. A missing plain entry reads as 0.
            if (e.Code == 16 && y == 0) continue;
            text = modWelkorCalc::GetNGText(y) + "↑";
            code = e.Code;
        } else if (e.N == k) {
            text = e.Code == 16 ? modWelkorCalc::GetNGText(16) : modWelkorCalc::GetNGText(e.Code) + "↓";
            code = e.Code;
        }
    }
    return code;
}

// Checks the whole beam anew on each call; for several openings of one beam, take
// HoleArrangementOf once and pass it to HoleArrangementText.
uint8_t GetHoleArrangementText(const clsWELKORData& store, const GirderRecord& girder, const SleeveRecord& sleeve,
                               std::string& text)
{
    return HoleArrangementText(HoleArrangementOf(store, girder), girder, sleeve, text);
}

} // namespace modDummy
