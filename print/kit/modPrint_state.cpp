/*
 * Hands out the one installed State, and the engine it draws on, by way of Installed<State>.
 */
#include "modPrint_state.h"

namespace modPrint {

State& Kit() { return Installed<State>::Get("modPrint"); }
bool HasKit() { return Installed<State>::Has(); }
void Install(State* state) { Installed<State>::Install(state); }

VSPrinter* Target() { return HasKit() ? Kit().TargetPrinter : nullptr; }

}  // namespace modPrint
