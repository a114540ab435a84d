#include "RingFamily.h"

#include <array>
#include <cstddef>

namespace RingFamily {
namespace {

// type, letter, family, check method, by model, zone row, power form
constexpr std::array<TypeInfo, 7> kTypes{{
    {kTypeJ, "J", 0, 1, false, true, false},
    {kTypeC, "C", 0, 1, false, true, false},
    {kTypeS, "S", 0, 1, false, true, false},
    {kTypeM, "M", 0, 1, false, true, false},
    {kTypeA, "A", 1, 2, false, true, true},
    {kTypeB, "B", 1, 2, false, true, true},
    {kTypeSpecial, "", 1, 2, true, false, true},  // one model each, no zone row
}};

// Find indexes the table by type: the rows stay in type order, without gaps.
constexpr bool InTypeOrder()
{
    for (std::size_t i = 0; i < kTypes.size(); ++i)
        if (kTypes[i].Type != kFirstType + static_cast<int32_t>(i)) return false;
    return kTypes.back().Type == kLastType;
}
static_assert(InTypeOrder());

} // namespace

const TypeInfo* Find(int32_t type)
{
    if (type < kFirstType || type > kLastType) return nullptr;
    return &kTypes[static_cast<std::size_t>(type - kFirstType)];
}

uint8_t FamilyOf(int32_t type)
{
    const TypeInfo* t = Find(type);
    return t ? t->Family : 0;
}

bool TypeInFamily(uint8_t family, int32_t type)
{
    const TypeInfo* t = Find(type);
    if (!t) return false;
    return family == kAnyFamily || t->Family == family;
}

uint8_t CheckMethodOf(int32_t type)
{
    if (type == 0) return 1;
    const TypeInfo* t = Find(type);
    return t ? t->CheckMethod : 0;
}

bool ByModel(int32_t type)
{
    const TypeInfo* t = Find(type);
    return t && t->ByModel;
}

bool PowerForm(int32_t type)
{
    const TypeInfo* t = Find(type);
    return t && t->PowerForm;
}

const char* LetterOf(int32_t type)
{
    const TypeInfo* t = Find(type);
    return t ? t->Letter : "";
}

int MasterFileOf(int32_t type)
{
    if (type == 0) return 1;
    const TypeInfo* t = Find(type);
    return t && t->Family == 0 ? 1 : 2;
}

} // namespace RingFamily
