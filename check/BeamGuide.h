#pragma once
// The beam page's guide pictures: the beam in elevation with its supports
// (both ends fixed; fixed at the start, the far end pinned, or free for a
// cantilever; fixed at the end), with or without the joints Lt inside its
// fixed ends (both ends of a beam fixed at both), and the opening at Lh and
// height E between the joints, clear of the end zones. Drawn, not loaded.
#include <QPixmap>
#include <QSize>
#include <cstdint>
#include <string>

namespace BeamGuide {

// The six pictures by name: "pic継手あり", "pic継手なし", "pic継手あり1",
// "pic継手なし1", "pic継手あり2", "pic継手なし2". An unknown name gives an
// empty picture. For a cantilever the pictures fixed at the start show the
// far end free, without a support.
QPixmap Draw(const std::string& name, QSize size, bool cantilever = false);

// The picture of a support case (Kata 0 to 2, GirType 0 to 2) with or
// without the start-end joint (JointLF 1).
std::string PictureFor(uint8_t kata, uint8_t girType, uint8_t jointLF);

} // namespace BeamGuide
