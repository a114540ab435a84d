#pragma once
// Identifier → index of a record list numbered from 1, so that a look-up by
// identifier need not walk the list. Answers what a walk from the front
// would: the first record with that identifier (a damaged file can repeat
// one), 0 for none. The owner tells it of every change to the list's order.
//
// One flat table, open addressing with linear probing, at most half full:
// a read of many records fills it without a node (and a fresh page) each.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/LargeBlocks.h"
#include "common/List1.h"

template <class Record>
class IdIndex {
public:
    explicit IdIndex(int32_t Record::*id) : id_(id) {}

    int32_t Find(int32_t id) const
    {
        const Slot* slot = Lookup(id);
        return slot == nullptr ? 0 : slot->at;
    }

    // The list was replaced or emptied.
    void Rebuild(const List1<Record>& list)
    {
        used_ = 0;
        slots_.assign(RoomFor(static_cast<std::size_t>(list.Count())), Slot{});
        for (int32_t k = 1; k <= list.Count(); ++k) Insert(list[k].*id_, k);
    }

    // The list's last record was just added.
    void Added(const List1<Record>& list)
    {
        if (2 * (used_ + 1) > slots_.size()) Grow();
        Insert(list[list.Count()].*id_, list.Count());
    }

    // The record with that identifier was removed from index `at`; later
    // records moved down one place. Only those records are visited.
    void Removed(const List1<Record>& list, int32_t at, int32_t removedId)
    {
        bool findNext = false;
        if (Slot* slot = Lookup(removedId); slot != nullptr && slot->at == at) {
            Erase(slot);
            findNext = true;  // a later record may repeat the identifier
        }
        for (int32_t k = at; k <= list.Count(); ++k) {
            const int32_t id = list[k].*id_;
            Slot* slot = Lookup(id);
            if (slot == nullptr) {
                if (findNext && id == removedId) Insert(id, k);
            } else if (slot->at == k + 1) {
                slot->at = k;
            }
        }
    }

private:
    // at 0: an empty slot (records are numbered from 1).
    struct Slot {
        int32_t id = 0;
        int32_t at = 0;
    };

    static constexpr std::size_t kFewestSlots = 16;

    // A power of two at least twice count.
    static std::size_t RoomFor(std::size_t count)
    {
        std::size_t room = kFewestSlots;
        while (room < 2 * count) room *= 2;
        return room;
    }

    // Identifiers spread over the table, neighbours far apart.
    std::size_t Home(int32_t id) const
    {
        uint32_t h = static_cast<uint32_t>(id);
        h ^= h >> 16;
        h *= 0x85EBCA6BU;
        h ^= h >> 13;
        h *= 0xC2B2AE35U;
        h ^= h >> 16;
        return h & (slots_.size() - 1);
    }

    std::size_t Next(std::size_t i) const { return (i + 1) & (slots_.size() - 1); }

    Slot* Lookup(int32_t id) { return const_cast<Slot*>(static_cast<const IdIndex*>(this)->Lookup(id)); }
    const Slot* Lookup(int32_t id) const
    {
        if (slots_.empty()) return nullptr;
        for (std::size_t i = Home(id);; i = Next(i)) {
            if (slots_[i].at == 0) return nullptr;
            if (slots_[i].id == id) return &slots_[i];
        }
    }

    // Keeps the slot an identifier has already: the first record wins.
    void Insert(int32_t id, int32_t at)
    {
        if (slots_.empty()) slots_.assign(kFewestSlots, Slot{});
        std::size_t i = Home(id);
        for (; slots_[i].at != 0; i = Next(i))
            if (slots_[i].id == id) return;
        slots_[i] = Slot{id, at};
        ++used_;
    }

    // Empties the slot and moves later slots of its run back into the gap,
    // so that every look-up still meets its identifier before an empty slot.
    void Erase(Slot* slot)
    {
        std::size_t gap = static_cast<std::size_t>(slot - slots_.data());
        slots_[gap] = Slot{};
        --used_;
        for (std::size_t i = Next(gap); slots_[i].at != 0; i = Next(i)) {
            const std::size_t home = Home(slots_[i].id);
            // The slot stays unless its home lies cyclically outside (gap, i].
            const bool stays = gap < i ? (home > gap && home <= i) : (home > gap || home <= i);
            if (stays) continue;
            slots_[gap] = slots_[i];
            slots_[i] = Slot{};
            gap = i;
        }
    }

    void Grow()
    {
        std::vector<Slot, LargeBlockAllocator<Slot>> old(RoomFor(used_ + 1), Slot{});
        old.swap(slots_);
        used_ = 0;
        for (const Slot& s : old)
            if (s.at != 0) Insert(s.id, s.at);
    }

    int32_t Record::*id_;
    std::vector<Slot, LargeBlockAllocator<Slot>> slots_;
    std::size_t used_ = 0;
};
