#pragma once
// The hole diameters that carry a ring family (FloorRecord::UseType).
#include <array>

namespace UseType {

inline constexpr std::array<double, 13> kDiameters = {100, 125, 150, 175, 200, 250, 300,
                                                      350, 400, 450, 500, 550, 600};

// Index 0 to 12 of the diameter, or -1 for a diameter that has no entry.
constexpr int IndexOf(double dia)
{
    for (int i = 0; i < static_cast<int>(kDiameters.size()); ++i)
        if (kDiameters[static_cast<std::size_t>(i)] == dia) return i;
    return -1;
}

} // namespace UseType
