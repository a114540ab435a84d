// The notes of a range-table page: the five standing notes at its foot and
// the notes under the table that depend on the beam and on what the table
// printed.
#include <string>

#include "RangeTablePage.h"
#include "calc/SectionInEffect.h"
#include "platform/print/VSPrinter.h"
#include "print/kit/modPrint_page.h"
#include "print/kit/modPrint_textat.h"

namespace modPrint {

namespace {

constexpr int32_t kNoteStep = 180;

void Note(VSPrinter& vs, int32_t& y, const std::string& text)
{
    vs.CurrentX(lngBX1);
    vs.CurrentY(y);
    vs.Text(text);
    y += kNoteStep;
}

void StandingNotes(RangePage& p)
{
    VSPrinter& vs = p.Vs;
    int32_t y = 15000;
    Note(vs, y, "※梁端部からの距離検討および梁天端からの高さの基準は、貫通孔の中心位置です。");
    const int32_t second = y;
    // The zone letter goes into the blank after the lead, as wide as the
    // lead measures: a fixed 810 put it on the lead's last character.
    const double lead = vs.TextWidth("※梁端部から");
    Note(vs, y, "※梁端部から Lh 未満の領域では使用できません(ただし、別途設計応力により検討した場合を除く)。");
    vs.FontSize(5);
    vs.CurrentX(lngBX1 + lead);
    vs.CurrentY(second + 35);
    vs.Text("B");
    vs.FontSize(7);
    Note(vs, y, "※条件によっては、Lh の寸法が上図にならない場合があります。ご注意下さい。");
    Note(vs, y, p.udtGirder.Kouzou == 2
                    ? "※塑性化領域への貫通孔は１箇所のみです。　※別途、連続孔の適用範囲(P,P')を確認して下さい。"
                    : "※塑性化領域への貫通孔は２箇所のみです。　※別途、連続孔の適用範囲(P,P')を確認して下さい。");
    Note(vs, y, "※その他の適用範囲はカタログにて必ず確認して下さい。");
}

void TableNotes(RangePage& p)
{
    VSPrinter& vs = p.Vs;
    const GirderRecord& g = p.udtGirder;
    int32_t y = LineY(p.lngTblRow, false);
    if (p.blnNotApplicable && g.Sekkei == 1)
        Note(vs, y, "適用不可：梁とウェルコルの納まり又は性能上、ウェルコルを使用できない組合せ");
    if (g.Sekkei == 0) Note(vs, y, "注)孔位置設計応力が直接入力されているので、設置可能範囲が表示できません。");
    if (g.JointDisLF > 0 && EndsOf(g).joint) {
        Note(vs, y,
             "注)表中の継手内の各Lh寸法最大値は端部継手距離Ltの寸法となっていますので、設置の際はウェルコル端から"
             "ガセット、スプライスプレート端までの距離Gを50mm以上");
        Note(vs, y,
             "　 確保して下さい(下図参照)。また、はり成やフランジ幅が拡幅している場合は継手内の各寸法が適用されない"
             "場合がありますので別途ご確認下さい。");
    }
}

}  // namespace

void PrintRangeNotes(RangePage& p)
{
    p.Vs.FontName(kMincho);
    p.Vs.FontItalic(false);
    p.Vs.FontSize(7);
    StandingNotes(p);
    TableNotes(p);
}

}  // namespace modPrint
