#pragma once
// Identifier → index of a record list numbered from 1, so that a look-up by
// identifier need not walk the list. Answers what a walk from the front
// would: the first record with that identifier (a damaged file can repeat
// one), 0 for none. The owner tells it of every change to the list's order.
#include <cstdint>
#include <unordered_map>

#include "common/List1.h"

template <class Record>
class IdIndex {
public:
    explicit IdIndex(int32_t Record::*id) : id_(id) {}

    int32_t Find(int32_t id) const
    {
        const auto it = at_.find(id);
        return it == at_.end() ? 0 : it->second;
    }

    // The list was replaced or emptied.
    void Rebuild(const List1<Record>& list)
    {
        at_.clear();
        at_.reserve(static_cast<size_t>(list.Count()));
        for (int32_t k = 1; k <= list.Count(); ++k) at_.emplace(list[k].*id_, k);
    }

    // The list's last record was just added.
    void Added(const List1<Record>& list) { at_.emplace(list[list.Count()].*id_, list.Count()); }

    // The record with that identifier was removed from index `at`; later
    // records moved down one place. Only those records are visited.
    void Removed(const List1<Record>& list, int32_t at, int32_t removedId)
    {
        bool findNext = false;
        if (const auto it = at_.find(removedId); it != at_.end() && it->second == at) {
            at_.erase(it);
            findNext = true;  // a later record may repeat the identifier
        }
        for (int32_t k = at; k <= list.Count(); ++k) {
            const int32_t id = list[k].*id_;
            const auto it = at_.find(id);
            if (it == at_.end()) {
                if (findNext && id == removedId) at_.emplace(id, k);
            } else if (it->second == k + 1) {
                it->second = k;
            }
        }
    }

private:
    int32_t Record::*id_;
    std::unordered_map<int32_t, int32_t> at_;
};
