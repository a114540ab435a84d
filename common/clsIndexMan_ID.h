#pragma once
// Pairs identifiers (numbers records keep for life) with indexes (slots of a
// caller's list) and answers in both directions. The entries are kept in
// identifier order so an identifier is found by binary search; with
// AddSortFlag off, registrations go to the end and lookups scan until Sort.
#include <climits>
#include <cstdint>

#include "List1.h"

class clsIndexMan_ID {
public:
    // -1 lets the registry choose. Answers the identifier; InvalidIndex when
    // the index is already in use or below 1 (registering there would
    // corrupt the registry).
    int32_t RegisterID(int32_t vlngID = -1, int32_t vlngIndex = -1);
    void Clear(bool vblnClearIDMax = true, bool vblnClearIndexMax = true);
    void UnRegisterID(int32_t vlngID);
    int32_t InvalidIndex() const { return 0; }
    int32_t GetIndex(int32_t vlngID) const;
    int32_t GetID(int32_t vlngIndex) const;
    int32_t ID_Max() const { return idMax_; }
    int32_t Index_Max() const { return indexMax_; }
    void Index_Max(int32_t v) { indexMax_ = v; }
    bool AddSortFlag() const { return addSort_; }
    void AddSortFlag(bool v);
    void Sort();
    void MaxCountReplace(int32_t vlng_IDMax = -1, int32_t vlng_IndexMax = -1);

    int32_t Count() const { return count_; }
    // Slots 1 to Count(): indexes in identifier order while sorted.
    int32_t OrderAt(int32_t position) const { return order_[position]; }

private:
    // Position in the order list (insertion point when absent) and index.
    void Find(int32_t id, int32_t& position, int32_t& index) const;
    void Grow(int32_t capacity);
    int32_t IdAt(int32_t index) const;

    int32_t capacity_ = 0;
    bool unsorted_ = false;
    List1<int32_t> idByIndex_;
    int32_t count_ = 0;
    List1<int32_t> order_;
    int32_t idMax_ = 0;
    int32_t indexMax_ = 0;
    bool addSort_ = true;
};

// Registries of the same library that carry no behaviour in this system:
// they accept their arguments, change nothing and answer 0.
class clsIDMan_Text {
public:
    int32_t InvalidID() const { return 0; }
    void InvalidID(int32_t) {}
    int32_t RegisterID(const char*, int32_t = 0, bool = false) { return 0; }
    void UnRegisterID(const char*) {}
    int32_t GetID(const char*) const { return 0; }
};

class clsGroupIndex_Text {
public:
    int32_t RegisterIndex(int32_t, int32_t, int32_t = 0) { return 0; }
    int32_t GetAllInfoList(int32_t, List1<int32_t>&, List1<int32_t>&) const { return 0; }
};

class zKTSearch {
public:
    template <class... Args>
    int32_t Execute(const Args&...) const
    {
        return 0;
    }
};
