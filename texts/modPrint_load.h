#pragma once
// The sentence that says how a beam's design uniform load w was decided;
// the reports put the load between its two halves.

#include <cstdint>
#include <string>

struct GirderRecord;

namespace modPrint {

// First half: "直接指定による" for a load typed directly (ToubunOn), else by
// criterion 1 floor load and width, 2 share of the unperforated beam's
// long-term strength, 3 deflection limit, 4 no Mp outside the plastic zone;
// any other code gives "".
std::string GetLoadDecisionText(const GirderRecord& girder, int16_t code);
// Second half, "" for a typed load and for an unknown code.
std::string GetLoadDecisionSuffix(const GirderRecord& girder, int16_t code);

}  // namespace modPrint
