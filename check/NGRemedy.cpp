/*
 * Turns a failed judgement text into the advice shown for it, and finds further faults which that
 * text does not tell. Texts are compared whole, so one that differs by a single character gets no
 * remedy and no further rows.
 */
#include "NGRemedy.h"

#include <algorithm>
#include <array>

namespace NGRemedy {
namespace {

constexpr const char* kSpacing = "連続孔の間隔を空ける";
constexpr const char* kPlastic = "孔位置Lhを変更する(塑性化領域へは複数孔設置不可)";
constexpr const char* kHeight = "高さEを変更する";

bool IsSpacing(const std::string& j)
{
    static const std::array<std::string, 6> kTexts{"P_NG", "P_NG↑", "P_NG↓", "P'_NG", "P'_NG↑", "P'_NG↓"};
    return std::find(kTexts.begin(), kTexts.end(), j) != kTexts.end();
}

// One candidate of the opening's ring type whose own fault was its height.
void AddEccentricityRows(std::vector<Row>& rows, int32_t ringType, const List1<uint8_t>& types,
                         const List1<uint8_t>& codes2)
{
    // Both lists are read from 1, up to the shorter one. Two matching candidates give two equal
    // rows.
    const int32_t n = std::min(types.Count(), codes2.Count());
    for (int32_t k = 1; k <= n; ++k)
        if (types[k] == ringType && codes2[k] == 5) rows.push_back({"e_NG", kHeight});
}

void AddArrangementRow(std::vector<Row>& rows, const std::string& arrangement, bool spacingOnly)
{
    // An arrangement text that is neither a spacing fault nor the plastic zone one adds nothing,
    // and neither does an empty one.
    if (IsSpacing(arrangement)) rows.push_back({arrangement, kSpacing});
    else if (!spacingOnly && arrangement == "塑性化_NG") rows.push_back({arrangement, kPlastic});
}

} // namespace

std::string RemedyOf(const std::string& j)
{
    if (j == "NG") return "孔径を下げるまたは孔位置を変更する";
    if (j == "Lh_NG") return "孔位置Lhを変更する";
    if (j == "e_NG") return kHeight;
    if (j == "Q_NG") return "孔径を下げる";
    if (IsSpacing(j)) return kSpacing;
    if (j == "幅厚比NG") return "幅厚比が適用範囲外";
    if (j == "はり成NG") return "はり成が適用範囲外";
    if (j == "塑性化_NG") return kPlastic;
    return {};
}

std::vector<Row> FurtherRows(const std::string& j, int32_t ringType, const List1<uint8_t>& types,
                             const List1<uint8_t>& codes2, const std::string& arrangement)
{
    std::vector<Row> rows;
    // Height rows are added only for Lh_NG, since e_NG already carries that remedy in its own row.
    // The width-thickness fault takes spacing rows only; other judgements return an empty list.
    if (j == "Lh_NG") {
        AddEccentricityRows(rows, ringType, types, codes2);
        AddArrangementRow(rows, arrangement, false);
    } else if (j == "e_NG") {
        AddArrangementRow(rows, arrangement, false);
    } else if (j == "幅厚比NG") {
        AddArrangementRow(rows, arrangement, true);
    }
    return rows;
}

} // namespace NGRemedy
