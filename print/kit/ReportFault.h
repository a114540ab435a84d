#pragma once
// A report that cannot go on: what it needs is missing (a picture it names,
// the engine to draw on). The report stops there; whoever started it tells
// the user and the document stays as far as it was composed.
#include <stdexcept>
#include <string>

namespace modPrint {

class ReportFault : public std::runtime_error {
public:
    explicit ReportFault(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace modPrint
