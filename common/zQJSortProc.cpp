#include "zQJSortProc.h"

#include <utility>

#include "NumText.h"
#include "Text.h"

namespace zQJSortProc {
namespace {

template <class Key, class Less>
void KeyedShellSort(List1<int32_t>& index, List1<Key>& key, uint8_t flag, Less less)
{
    const int32_t n = index.Count();
    int32_t gap = n;
    for (;;) {
        gap = static_cast<int32_t>(gap * 0.5);
        if (gap < 1) break;
        for (int32_t j = 1; j <= n - gap; ++j) {
            int32_t k = j;
            for (;;) {
                const bool swap = flag == 0 ? less(key[k + gap], key[k]) : less(key[k], key[k + gap]);
                if (!swap) break;
                std::swap(key[k], key[k + gap]);
                std::swap(index[k], index[k + gap]);
                k -= gap;
                if (k < 1) break;
            }
        }
    }
}

} // namespace

void SortDblKey(Lists& lists, uint8_t flag)
{
    const int32_t n = lists.glngSortIndex.Count();
    for (int32_t k = 1; k <= n; ++k) lists.gdblSortKey[k] = NumText::Normalize15(lists.gdblSortKey[k]);
    KeyedShellSort(lists.glngSortIndex, lists.gdblSortKey, flag, [](double a, double b) { return a < b; });
}

void SortStrKey(Lists& lists, uint8_t flag)
{
    KeyedShellSort(lists.glngSortIndex, lists.gstrSortKey, flag,
                   [](const std::string& a, const std::string& b) { return Text::CompareUtf16(a, b) < 0; });
}

} // namespace zQJSortProc
