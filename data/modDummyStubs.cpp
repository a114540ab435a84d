#include "modDummyStubs.h"

namespace modDummy {

std::string GetToriText(const GirderRecord& girder) { return girder.Tori; }
int32_t ReadShapeFile(const std::string&, zKTF5*) { return 0; }
void DummySub(const Variant&) {}
int32_t DummyFuncStr(const Variant&, const std::string&) { return 0; }
double DummyFuncDbl(const Variant&) { return 0.0; }

} // namespace modDummy
