#include "modMain.h"

#include <stdexcept>

#include "common/AppFolder.h"
#include "common/NumText.h"
#include "common/zQJCADProc.h"

namespace modMain {
namespace {
State* g_state = nullptr;
}

State::State() : gobjIni(AppFolder::WritableDir()), gobjWelkorData(std::make_unique<clsWELKORData>()) {}
State::~State() = default;

State& App()
{
    if (g_state == nullptr) throw std::logic_error("modMain: no application state installed");
    return *g_state;
}

bool HasApp() { return g_state != nullptr; }

void Install(State* state) { g_state = state; }

ScopedState::ScopedState(State& state) : previous_(g_state) { g_state = &state; }
ScopedState::~ScopedState() { g_state = previous_; }

void MsgError(const std::string& text)
{
    Services* s = App().services;
    if (s != nullptr) s->MsgBox(text, Services::Buttons::Ok, Services::Icon::Critical, kTitle);
}

std::string FormatNum3(double value) { return NumText::FromDouble(zQJCADProc::RoundDbl(value, 3, 0)); }

int32_t pmtd_GetWelkorInfo(GirderRecord&, SleeveRecord&, double&, List1<double>&, List1<double>&, std::string&,
                           bool&, bool&)
{
    Services* s = App().services;
    if (s != nullptr) s->MsgBox("pmtd_GetWelkorInfo", Services::Buttons::Ok, Services::Icon::None, kTitle);
    return 0;
}

bool ReturnFalse(const Variant&, const Variant&) { return false; }
void EmptyVariant(Variant& value) { value = Variant(); }
double ZeroValue(const Variant&) { return 0.0; }

} // namespace modMain
