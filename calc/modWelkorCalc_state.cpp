#include "modWelkorCalc_state.h"

#include <stdexcept>

namespace modWelkorCalc {
namespace {
State* g_engine = nullptr;
}

State& Engine()
{
    if (g_engine == nullptr) throw std::logic_error("modWelkorCalc: no engine state installed");
    return *g_engine;
}

bool HasEngine() { return g_engine != nullptr; }

void Install(State* state) { g_engine = state; }

ScopedState::ScopedState(State& state) : previous_(g_engine) { g_engine = &state; }
ScopedState::~ScopedState() { g_engine = previous_; }

} // namespace modWelkorCalc
