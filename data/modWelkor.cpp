#include "modWelkor.h"

#include "common/NumText.h"

namespace modWelkor {

std::string GetRingTypeLetter(uint8_t ringType)
{
    static const char* const letters[] = {"J", "C", "S", "M", "A", "B"};
    if (ringType >= 1 && ringType <= 6) return letters[ringType - 1];
    return {};
}

std::string GetRingMark(double holeDia, uint8_t ringType, const std::string& modelName)
{
    if (ringType == 7) return modelName;
    return NumText::FromDouble(holeDia) + GetRingTypeLetter(ringType);
}

std::string GetRingMarkNG(double holeDia, uint8_t ringType, const std::string& modelName, uint8_t ngFlag)
{
    const std::string mark = GetRingMark(holeDia, ringType, modelName);
    return ngFlag != 0 ? "NG_" + mark : mark;
}

} // namespace modWelkor
