#pragma once
// Steel grades: grade numbers, strength-class texts and design strengths.
#include <cstdint>
#include <string>

class zKTComMaterialDummy {
public:
    int32_t GetMaterialNo(const std::string& name) const;
    std::string GetStrengthName(int32_t number) const;
    double GetFValue(const std::string& name) const;  // N/mm²
};
