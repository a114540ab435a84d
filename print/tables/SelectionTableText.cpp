#include "SelectionTableText.h"

#include "data/modMain.h"
#include "data/zKTComMaterialDummy.h"

namespace modPrint {

std::string SelFValueText(const std::string& grade)
{
    // The grade table holds no state; a report run without the program's
    // objects reads its own.
    const zKTComMaterialDummy own;
    const zKTComMaterialDummy& material = modMain::HasApp() ? modMain::App().gobjMaterial : own;
    return modMain::FormatNum3(material.GetFValue(grade));
}

}  // namespace modPrint
