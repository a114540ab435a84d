#include "modMain.h"

#include <stdexcept>

#include "common/AppFolder.h"
#include "common/NumText.h"
#include "common/zQJCADProc.h"

namespace modMain {
State::State() : gobjIni(AppFolder::WritableDir()), gobjWelkorData(std::make_unique<clsWELKORData>()) {}
State::~State() = default;

State& App() { return Installed<State>::Get("modMain"); }
bool HasApp() { return Installed<State>::Has(); }

const clsWELKORData& Project() { return *App().gobjWelkorData; }
void Install(State* state) { Installed<State>::Install(state); }

void MsgError(const std::string& text)
{
    Services* s = App().services;
    if (s != nullptr) s->MsgBox(text, Services::Buttons::Ok, Services::Icon::Critical, kTitle);
}

int32_t MsgQuestion(const std::string& text)
{
    Services* s = App().services;
    if (s == nullptr) return static_cast<int32_t>(Services::Answer::No);
    const Services::Answer a = s->MsgBox(text, Services::Buttons::YesNo, Services::Icon::Question, kTitle);
    // Only Yes and No can come back from this box; anything else refuses.
    return static_cast<int32_t>(a == Services::Answer::Yes ? Services::Answer::Yes : Services::Answer::No);
}

int16_t MsgQuestionInt(const std::string& text) { return static_cast<int16_t>(MsgQuestion(text)); }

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
Variant ByteToVariant(const GirderRecord& girder) { return Variant(girder.GirType); }

} // namespace modMain
