#pragma once
// The store's opening drawing asks the engine's hole-arrangement rule
// through this adapter; the program sets it on every store it makes (data/
// cannot include the engine).
#include "data/HoleArrangementCheck.h"

namespace modWelkorCalc {

HoleArrangementCheck MakeHoleArrangementCheck();

} // namespace modWelkorCalc
