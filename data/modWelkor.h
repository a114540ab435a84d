#pragma once
// Type letters and ring marks as every screen and report shows them.
#include <cstdint>
#include <string>

namespace modWelkor {

std::string GetRingTypeLetter(uint8_t ringType);
// Type 7: the model name; other types: the diameter's decimal text and the
// type letter ("150J").
std::string GetRingMark(double holeDia, uint8_t ringType, const std::string& modelName);
std::string GetRingMarkNG(double holeDia, uint8_t ringType, const std::string& modelName, uint8_t ngFlag);

} // namespace modWelkor
