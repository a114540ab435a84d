#pragma once
// The open table of a VSPrinter (private to the engine's sources).
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "VSPrinter.h"
#include "common/zQJComProc.h"

struct VSPrinter::TableState {
    struct Stamped {
        Variant value;
        uint64_t seq = 0;
    };
    using Settings = std::map<int32_t, Stamped>;

    PrintFont font;
    int32_t color = 0;
    std::vector<double> widths;
    int32_t rows = 0;
    uint64_t seq = 0;
    Settings all;
    std::map<int32_t, Settings> byRow, byCol;
    std::map<std::pair<int32_t, int32_t>, Settings> byCell;

    static void Put(Settings& s, int32_t setting, const Variant& v, uint64_t seq) { s[setting] = Stamped{v, seq}; }

    static const Stamped* Find(const Settings* s, int32_t setting)
    {
        if (!s) return nullptr;
        const auto it = s->find(setting);
        return it == s->end() ? nullptr : &it->second;
    }
    template <class Map, class Key>
    static const Settings* At(const Map& m, const Key& k)
    {
        const auto it = m.find(k);
        return it == m.end() ? nullptr : &it->second;
    }

    // The newest of the settings that cover (row, col); 0 ignores that index.
    Variant Get(int32_t setting, int32_t row, int32_t col) const
    {
        const Stamped* best = Find(&all, setting);
        const auto consider = [&](const Stamped* s) {
            if (s && (!best || s->seq > best->seq)) best = s;
        };
        if (row > 0) consider(Find(At(byRow, row), setting));
        if (col > 0) consider(Find(At(byCol, col), setting));
        if (row > 0 && col > 0) consider(Find(At(byCell, std::pair{row, col}), setting));
        return best ? best->value : Variant();
    }

    double Num(int32_t setting, int32_t row, int32_t col) const
    {
        return zQJComProc::SafeCDbl(Get(setting, row, col));
    }
};

