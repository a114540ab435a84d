#pragma once
// The grid-line text of a beam and the do-nothing services where a drawing
// or shape-file link is foreseen but absent in this system.
#include <string>

#include "common/Variant.h"
#include "data/GirderRecord.h"

class zKTF5;

namespace modDummy {

std::string GetToriText(const GirderRecord& girder);
int32_t ReadShapeFile(const std::string& shapeFile, zKTF5* figure);
void DummySub(const Variant& value);
int32_t DummyFuncStr(const Variant& value, const std::string& text);
template <class... Args>
int32_t DummyFunc(const Args&...)
{
    static_assert(sizeof...(Args) == 13, "DummyFunc takes thirteen arguments");
    return 0;
}
double DummyFuncDbl(const Variant& value);

} // namespace modDummy
