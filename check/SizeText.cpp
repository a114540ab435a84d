/*
 * Splits size texts at "*" and compares them as numbers, so that differences in spelling do not
 * matter. Rolled sizes are compared as four whole numbers, the built-up size keeps its decimals,
 * and the single-number lists go by the leading number alone.
 */
#include "SizeText.h"

#include <array>

#include "common/NumText.h"
#include "common/Variant.h"
#include "common/modNale.h"
#include "common/zQJComProc.h"

namespace SizeText {
namespace {

std::vector<std::string> Parts(const std::string& text)
{
    std::vector<std::string> parts;
    modNale::SplitStr(text, "*", parts);
    return parts;
}

// Four whole numbers of a size text; missing parts 0.
std::array<int32_t, 4> Whole4(const std::string& text)
{
    const std::vector<std::string> parts = Parts(text);
    std::array<int32_t, 4> n{};
    for (std::size_t i = 0; i < n.size() && i < parts.size(); ++i) n[i] = zQJComProc::SafeCLng(Variant(parts[i]));
    return n;
}

} // namespace

std::string Normalise(const std::string& size)
{
    // An empty size skips the split and comes out as four zeros.
    const std::vector<std::string> parts = size.empty() ? std::vector<std::string>{} : Parts(size);
    std::string out;
    for (std::size_t i = 0; i < 4; ++i) {
        const double v = i < parts.size() ? zQJComProc::SafeCDbl(Variant(parts[i])) : 0.0;
        out += NumText::FromDouble(v);
        if (i < 3) out += "*";
    }
    return out;
}

int32_t BestRolledItem(const std::string& typed, const std::vector<std::string>& items)
{
    if (items.empty()) return -1;
    const std::array<int32_t, 4> want = Whole4(typed);
    std::vector<std::array<int32_t, 4>> have;
    have.reserve(items.size());
    for (const std::string& item : items) have.push_back(Whole4(item));
    // Typed 600*200*11*17 against 588*300*12*20 and 600*200*12*19 fails on four and three parts,
    // then matches the second item on two, giving 1. Among equal matches the earliest item wins.
    for (std::size_t parts = 4; parts >= 1; --parts) {
        for (std::size_t i = 0; i < have.size(); ++i) {
            bool same = true;
            for (std::size_t k = 0; k < parts; ++k) same = same && have[i][k] == want[k];
            if (same) return static_cast<int32_t>(i);
        }
    }
    // Even with no part in common the first item is chosen; only an empty list gives -1.
    return 0;
}

int32_t ExactNumberItem(const std::string& typed, const std::vector<std::string>& items)
{
    const double want = NumText::ParseLeading(typed);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (NumText::ParseLeading(items[i]) == want) return static_cast<int32_t>(i);
    return -1;
}

int32_t CeilingNumberItem(const std::string& typed, const std::vector<std::string>& items)
{
    if (items.empty()) return -1;
    const double want = NumText::ParseLeading(typed);
    // Relies on items in ascending order to give the nearest one up: among 10, 13 and 16, a typed
    // 12 gives index 1 and a typed 20 the last, 2.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (NumText::ParseLeading(items[i]) >= want) return static_cast<int32_t>(i);
    return static_cast<int32_t>(items.size()) - 1;
}

} // namespace SizeText
