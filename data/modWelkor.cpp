#include "modWelkor.h"

#include "common/NumText.h"
#include "data/RingFamily.h"

namespace modWelkor {

std::string GetRingTypeLetter(uint8_t ringType)
{
    return RingFamily::LetterOf(ringType);
}

std::string GetRingMark(double holeDia, uint8_t ringType, const std::string& modelName)
{
    if (RingFamily::ByModel(ringType)) return modelName;
    return NumText::FromDouble(holeDia) + GetRingTypeLetter(ringType);
}

std::string GetRingMarkNG(double holeDia, uint8_t ringType, const std::string& modelName, uint8_t ngFlag)
{
    const std::string mark = GetRingMark(holeDia, ringType, modelName);
    return ngFlag != 0 ? "NG_" + mark : mark;
}

} // namespace modWelkor
