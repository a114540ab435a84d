#include "RingFamily.h"

#include <array>

namespace RingFamily {
namespace {

// type, letter, family, check method, by model, zone row
constexpr std::array<TypeInfo, 7> kTypes{{
    {1, "J", 0, 1, false, true},
    {2, "C", 0, 1, false, true},
    {3, "S", 0, 1, false, true},
    {4, "M", 0, 1, false, true},
    {5, "A", 1, 2, false, true},
    {6, "B", 1, 2, false, true},
    {7, "", 1, 2, true, false},  // special rings: one model each, no zone row
}};

static_assert(kTypes.front().Type == kFirstType && kTypes.back().Type == kLastType);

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
