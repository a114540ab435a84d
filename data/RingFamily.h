#pragma once
// What each ring type is: the one place that knows the numbers 1 to 7.
#include <cstdint>

namespace RingFamily {

struct TypeInfo {
    uint8_t Type;         // RingRecord::RingType / SleeveRecord::WelkorKind
    const char* Letter;   // mark suffix; empty for a ring named by its model
    uint8_t Family;       // the FloorRecord::UseType value that takes the type
    uint8_t CheckMethod;  // 1 older rings, 2 newer rings
    bool ByModel;         // named and matched by model name, not diameter + letter
    bool ZoneRow;         // gets a row of its own in the zone table
    bool PowerForm;       // ultimate M-Q interaction by the power form (a curve)
};

// The types by name, for the rules and layouts that treat one type apart.
inline constexpr uint8_t kTypeJ = 1;
inline constexpr uint8_t kTypeC = 2;
inline constexpr uint8_t kTypeS = 3;
inline constexpr uint8_t kTypeM = 4;
inline constexpr uint8_t kTypeA = 5;
inline constexpr uint8_t kTypeB = 6;
inline constexpr uint8_t kTypeSpecial = 7;

// Type 1 to 7, else nullptr (type 0 is a catalogue ring of unknown type).
const TypeInfo* Find(int32_t type);

// Family of a type; unknown types count as family 0.
uint8_t FamilyOf(int32_t type);

// The family value that takes every type in a ring selection.
inline constexpr uint8_t kAnyFamily = 10;

// Whether a ring selection for `family` looks at `type`.
bool TypeInFamily(uint8_t family, int32_t type);

// Check method; 1 for type 0, 0 for a type beyond the table (no check).
uint8_t CheckMethodOf(int32_t type);

bool ByModel(int32_t type);

// Whether the ultimate interaction of the type takes the power form; the
// linear form for unknown types.
bool PowerForm(int32_t type);

// Letter of the type, empty when it has none.
const char* LetterOf(int32_t type);

// Catalogue file a ring is written to: 1 for family 0 and type 0, else 2.
int MasterFileOf(int32_t type);

// Types in table order (1 to 7), for walking a family.
inline constexpr int32_t kFirstType = kTypeJ;
inline constexpr int32_t kLastType = kTypeSpecial;

} // namespace RingFamily
