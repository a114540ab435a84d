// Page 1 of the selection guide: the title block and section 1 (設計仕様).
#include <cmath>

#include "GuideBlocks.h"
#include "calc/CalcResult.h"
#include "calc/SectionInEffect.h"
#include "calc/modWelkorCalc.h"
#include "data/BeamKind.h"
#include "data/FloorRecord.h"
#include "data/GirderRecord.h"

namespace modPrint::GuideBlocks {

namespace {

using GuideKit::Num;
using GuideKit::Table;

// Red sits in the low byte of a Windows colour value.
constexpr int32_t kRed = 255;

// H-D x B x tw x tf, whatever the section's series.
std::string SectionText(const SectionData& sec)
{
    return "H-" + Num(sec.D) + "x" + Num(sec.B) + "x" + Num(sec.Tw) + "x" + Num(sec.Tf);
}

std::string WebF(const SectionData& sec)
{
    // Starts at zero so that a defined number is printed even if the lookup were to leave it
    // alone.
    double f = 0.0;
    modWelkorCalc::GetSteelF(static_cast<int16_t>(sec.WebMat), f);
    return Num(f);
}

// The alignment stays set on the engine afterwards, which is why DesignData sets its own before
// writing.
void TextAt(const Sheet& s, double x, double y, int16_t align, std::string_view text)
{
    s.vs.CurrentX(x);
    s.vs.CurrentY(y);
    s.vs.TextAlign(align);
    s.vs.Text(text);
}

// Under the use line: a cantilever, else the pinned end of a pinned check,
// else one empty line.
void SupportLine(const Sheet& s)
{
    const double w = s.vs.PageWidth();
    const BeamKind::KindInfo& kind = BeamKind::Of(s.r.SupportKind);
    // A cantilever is tested first, so its PinMode is not looked at. Otherwise 1 prints the start
    // as the fixed end and every other nonzero value prints the far end as fixed.
    if (kind.Cantilever) TextAt(s, w - 2500, 1200, 6, kind.Name);
    else if (s.r.PinMode != 0)
        TextAt(s, w - 3600, 1200, 6, s.r.PinMode == 1 ? "片ピン検討/始端固定" : "片ピン検討/終端固定");
    else s.vs.Paragraph("");
}

void DesignDataTable(const Sheet& s, const GirderRecord& girder)
{
    const CalcResult& r = s.r;
    const bool src = r.IsSRC != 0;
    // The ninth column exists only for SRC; the two rows fill eight cells either way and Drc is
    // added below under the same condition. Keep the width list and that condition together.
    Table t(s, src ? "1000|1000|1800|600|1700|600|800|800|800" : "1000|1000|1800|600|1700|600|800|800", 2, 7, 7);
    t.Align(8, 2, 7, 2, 8).Height(300);
    t.Row(1, {"検討箇所", "断面位置", "梁断面", "bF", "ウェルコル型式", "E", "L0", "Lh"});
    t.Row(2, {girder.Name, "補強部", SectionText(girder.Sec), WebF(girder.Sec), r.Ring.Mark, Num(std::fabs(r.E)),
              Num(r.Lo), Num(r.Lh_Real2)});
    if (src) t.Text(1, 9, "Drc").Text(2, 9, Num(r.Drc));
    t.Close();
}

// The start-end member's section under 断面位置, 梁断面 and bF; an empty
// band without rules when the beam has none.
void EndMemberTable(const Sheet& s, const GirderRecord& girder)
{
    const bool endMember = EndsOf(girder).endMember;
    // The table is made even without an end member, only with its rules off, so the band still
    // takes its place on the page.
    Table t(s, "1000|1800|600", 1, 7, endMember ? 7 : 0);
    // The indent equals the first column of DesignDataTable, and the widths 1000, 1800 and 600
    // repeat its next three, which lines the cells up. Change both tables together.
    t.Setting(VSPrinter::CellIndent, 1000).Height(300);
    if (endMember) t.Row(1, {"端部", SectionText(girder.SecLF), WebF(girder.SecLF)});
    t.Close();
}

void Warning(const Sheet& s, bool show, std::string_view text)
{
    // An empty paragraph stands in for a warning that does not apply, so DesignData writes two
    // paragraphs here whatever the result.
    if (!show) {
        s.vs.Paragraph("");
        return;
    }
    s.vs.TextColor(kRed);
    s.vs.Paragraph(text);
    // Colour is put back to 0, not to what it was before, so callers should be printing in black.
    s.vs.TextColor(0);
}

}  // namespace

void TitleBlock(const Sheet& s, const FloorRecord& floor)
{
    VSPrinter& vs = s.vs;
    TextAt(s, vs.PageWidth(), 100, 8, floor.Date);
    vs.FontSize(s.base);
    TextAt(s, 0, 500, 6, floor.Bukken);
    // Only the title is set in 14 point; the base size returns straight after it for the use and
    // support lines.
    vs.FontSize(14);
    TextAt(s, 4500, 700, 6, "ウェルコルⅡ工法 選定要領");
    vs.FontSize(s.base);
    const std::string kind = s.r.IsSRC != 0 ? "SRC造/" : "S造/";
    // Any use other than 小梁 is printed as the girder form.
    const bool small = BeamKind::Of(s.r.SupportKind).GuideUse == BeamKind::Side::小梁;
    TextAt(s, vs.PageWidth() - 3000, 1000, 6, "【" + kind + (small ? "小梁用】" : "大梁用】"));
    SupportLine(s);
}

void DesignData(const Sheet& s, const FloorRecord& floor, const GirderRecord& girder, const std::string& label)
{
    VSPrinter& vs = s.vs;
    vs.TextAlign(6);
    vs.FontSize(s.base);
    vs.CurrentX(0);
    vs.Paragraph("１．設計仕様 " + label + "｜" + floor.FloorName + "｜" + girder.Tori);
    DesignDataTable(s, girder);
    EndMemberTable(s, girder);
    // Size and x are set again after the two tables, so the warnings start at the left in base
    // type.
    vs.FontSize(s.base);
    vs.CurrentX(0);
    Warning(s, s.r.HtwRatio > 95,
            "幅厚比(h/tw≦95)が適用範囲を超えています。ウェルコル採用の際は構造設計者へ確認して下さい。");
    const bool src = s.r.IsSRC != 0;
    // The limit itself still passes: a depth of 1200 gives no warning for SRC, while 1300 gives
    // one for SRC and none for S, whose limit is 2400.
    Warning(s, s.r.D > (src ? 1200 : 2400),
            src ? "はり成が1200を超えるものはウェルコル評定外となります。ウェルコル採用の際は構造設計者へ確認して下さい。"
                : "はり成が2400を超えるものはウェルコル評定外となります。ウェルコル採用の際は構造設計者へ確認して下さい。");
}

}  // namespace modPrint::GuideBlocks
