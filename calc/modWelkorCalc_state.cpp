#include "modWelkorCalc_state.h"

namespace modWelkorCalc {

State& Engine() { return Installed<State>::Get("modWelkorCalc"); }
bool HasEngine() { return Installed<State>::Has(); }
void Install(State* state) { Installed<State>::Install(state); }

} // namespace modWelkorCalc
