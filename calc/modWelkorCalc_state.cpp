/*
 * Forwards the installing and lookup of the engine's State to Installed<State>, and zeroes the
 * values tied to one opening so that states can be compared without them.
 */
#include "modWelkorCalc_state.h"

namespace modWelkorCalc {

State& Engine() { return Installed<State>::Get("modWelkorCalc"); }
bool HasEngine() { return Installed<State>::Has(); }
void Install(State* state) { Installed<State>::Install(state); }

void State::ForgetCheckedOpening()
{
    Lh = Lh_Real = Lh_Real2 = 0.0;
    eAllow = 0.0;
    Mdlh = Qdlh = MdlRight = 0.0;
    Mdsh1 = Qdsh1 = MdsRight1 = Mdsh2 = Qdsh2 = MdsRight2 = 0.0;
    Mduh1 = Qduh1 = MduRight1 = Mduh2 = Qduh2 = MduRight2 = 0.0;
}

} // namespace modWelkorCalc
