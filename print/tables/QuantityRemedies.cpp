// Section 2 of the quantity table: what the designer changes for each NG
// kind. The table is the same whichever kinds occurred; rows 4 and 5 name
// the structures present and their pitch factors.
#include <array>
#include <string>

#include "QuantitySections.h"
#include "common/NumText.h"
#include "platform/print/VSPrinter.h"
#include "print/kit/modPrint_page.h"

namespace modPrint {

namespace {

// One table row; a null Text marks a row whose wording PrintQtyRemedies composes at run time.
struct Remedy {
    const char* Kind;
    const char* Text;  // nullptr: by the structures present
};

// The first entry is the heading, so index i prints as table row i + 1: 塑性化_NG at index 3 becomes
// row 4. Moving an entry with a null text means changing the row test in PrintQtyRemedies too.
constexpr std::array<Remedy, 9> kRemedies{{
    {"NG種類", "対処方法または説明"},
    {"e_NG", "高さEを \"Eの範囲\" へ変更して下さい。"},
    {"Lh_NG", "孔位置Lhを \"Lhの範囲\" へ変更して下さい。"},
    {"塑性化_NG", nullptr},
    {"P_NG", nullptr},
    {"P'_NG", "連続孔の縁空き間隔を50mm以上確保して下さい。"},
    {"はり成_NG ", "鉄骨はり成が適用範囲(S造:2400mm以下、SRC造:1200mm以下)を超えています。"},
    {"幅厚比NG", "幅厚比(h/tw≦95)が適用範囲を超えています。"},
    {"NG", "適用できるウェルコルがありません。（孔径を下げて適用できる場合があります）"},
}};

// With neither structure present the S wording comes back, so the cell is not left empty.
std::string PlasticZoneRemedy(bool hasS, bool hasSRC)
{
    if (hasS && hasSRC) return "孔位置Lhを 塑性化領域 S造=max(0.1Lo,2D)，SRC造=max(0.1Lo,2Drc) から外へ変更して下さい。";
    if (hasSRC) return "孔位置Lhを 塑性化領域=max(0.1Lo,2Drc) から外へ変更して下さい。";
    return "孔位置Lhを 塑性化領域=max(0.1Lo,2D) から外へ変更して下さい。";
}

// Tests the structures in the same order as PlasticZoneRemedy, again ending in the S wording; both
// factors come from the project record.
std::string PitchRemedy(bool hasS, bool hasSRC, const FloorRecord& project)
{
    const std::string s = NumText::FromDouble(project.Pitch);
    const std::string src = NumText::FromDouble(project.PitchSRC);
    if (hasS && hasSRC) return "連続孔のピッチ S造: P≧" + s + "d，SRC造:" + src + "d を確保して下さい。";
    if (hasSRC) return "連続孔のピッチ P≧" + src + "d を確保して下さい。";
    return "連続孔のピッチ P≧" + s + "d を確保して下さい。";
}

}  // namespace

void PrintQtyRemedies(const QtyPage& page, const QtyCollected& data)
{
    VSPrinter& vs = page.vs;
    PrintBlankLine();
    vs.Paragraph("2.検討結果");
    vs.Paragraph("　  検討結果は、選定表にてご確認下さい。");
    vs.Paragraph("　  選定表の判定欄がNGのものについては、以下の通り対処して頂くようお願い致します。");
    vs.StartTable();
    vs.AddTable("1550|8200", "", "");
    // Taken from the array, heading included, so an added entry widens the formatted ranges below
    // by itself.
    const int32_t rows = static_cast<int32_t>(kRemedies.size());
    vs.TableCell(VSPrinter::CellRows) = rows;
    vs.TableCell(VSPrinter::CellAlign, 1, 1, rows, 1) = 7;
    // The heading cell is centred like the first column, while the remedies from row 2 on start at
    // the left.
    vs.TableCell(VSPrinter::CellAlign, 1, 2) = 7;
    vs.TableCell(VSPrinter::CellAlign, 2, 2, rows, 2) = 6;
    vs.TableCell(VSPrinter::CellRowHeight, 1, {}, rows, {}) = 270;
    vs.TableCell(VSPrinter::CellFontSize, 1, 1, rows, 2) = 9;
    for (int32_t r = 1; r <= rows; ++r) {
        const Remedy& remedy = kRemedies[static_cast<size_t>(r - 1)];
        vs.TableCell(VSPrinter::CellText, r, 1) = remedy.Kind;
        std::string text;
        // A fixed text wins; a null one gets the plastic zone wording in row 4 and the pitch
        // wording in any other row, at present only row 5.
        if (remedy.Text != nullptr) text = remedy.Text;
        else if (r == 4) text = PlasticZoneRemedy(data.QtyHasS, data.QtyHasSRC);
        else text = PitchRemedy(data.QtyHasS, data.QtyHasSRC, page.project);
        vs.TableCell(VSPrinter::CellText, r, 2) = text;
    }
    vs.EndTable();
}

}  // namespace modPrint
