#pragma once
// Texts and numbers every report shares with the main window: section
// captions, one-line project names, axis steps. No printer involved.

#include <string>

struct GirderRecord;

namespace modPrint {

// "BH-" for a built-up section (series 3), else "H-", then the size with
// every "*" written as "x": "400*200*8*13" → "H-400x200x8x13".
std::string GetBeamSizeText(const GirderRecord& girder);
// The same for the start-end member (SeriesLF, SizeLF).
std::string GetEndBeamSizeText(const GirderRecord& girder);

// Every CR LF pair replaced by one full-width space, so a project name of
// several lines stands on one.
std::string JoinLines(const std::string& text);

// The largest multiple of 5 not above x (negative values included): the
// axis steps of every M–Q chart.
double RoundDown5(double x);

}  // namespace modPrint
