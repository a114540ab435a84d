#pragma once
// Where along a beam an opening of each admitted hole diameter and ring type
// may go: one row per (diameter, type) with a candidate, items 1 to Count().
#include <cstdint>
#include <string>

#include "CalcResult.h"
#include "common/List1.h"

struct ZoneTable {
    List1<double> HoleDia;
    List1<uint8_t> RingType;
    List1<std::string> Mark;
    List1<std::string> RangeOut;    // positions outside the joints; "　" with typed forces
    List1<std::string> RangeIn;     // positions inside the joints (end member)
    List1<std::string> ERangeOut;
    List1<std::string> ERangeIn;
    List1<uint8_t> NGCode;
    List1<uint8_t> NGOut;
    List1<uint8_t> NGIn;
    List1<CalcResult> Result;       // outside the joints

    int32_t Count() const noexcept { return HoleDia.Count(); }
    // Appends an empty row and answers its index.
    int32_t AddRow()
    {
        const int32_t i = Count() + 1;
        HoleDia.Resize(i);
        RingType.Resize(i);
        Mark.Resize(i);
        RangeOut.Resize(i);
        RangeIn.Resize(i);
        ERangeOut.Resize(i);
        ERangeIn.Resize(i);
        NGCode.Resize(i);
        NGOut.Resize(i);
        NGIn.Resize(i);
        Result.Resize(i);
        return i;
    }
    // No rows; a table filled again keeps its room.
    void Clear()
    {
        HoleDia.Clear();
        RingType.Clear();
        Mark.Clear();
        RangeOut.Clear();
        RangeIn.Clear();
        ERangeOut.Clear();
        ERangeIn.Clear();
        NGCode.Clear();
        NGOut.Clear();
        NGIn.Clear();
        Result.Clear();
    }
};
