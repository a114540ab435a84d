#include "zKTComMaterialDummy.h"

#include <utility>

int32_t zKTComMaterialDummy::GetMaterialNo(const std::string& name) const
{
    static const std::pair<const char*, int32_t> table[] = {
        {"400", 1},   {"490", 2},   {"520", 7},   {"SS400", 1}, {"SS490", 2},
        {"SM400", 3}, {"SM490", 4}, {"SN400", 5}, {"SN490", 6},
    };
    for (const auto& [text, number] : table)
        if (name == text) return number;
    return 0;
}

std::string zKTComMaterialDummy::GetStrengthName(int32_t number) const
{
    switch (number) {
    case 1: case 3: case 5: return "400";
    case 2: case 4: case 6: return "490";
    case 7: return "520";
    default: return {};
    }
}

double zKTComMaterialDummy::GetFValue(const std::string& name) const
{
    if (name.find("400") != std::string::npos) return 235.0;
    if (name.find("490") != std::string::npos) return 325.0;
    return 355.0;
}
