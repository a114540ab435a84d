#include "modMain_chart.h"

namespace modMain {

ScreenState& Screen() { return Installed<ScreenState>::Get("modMain screen"); }
bool HasScreen() { return Installed<ScreenState>::Has(); }
void InstallScreen(ScreenState* state) { Installed<ScreenState>::Install(state); }

} // namespace modMain
