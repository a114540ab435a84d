// The beam's other openings brought up to date from their evaluations, the
// ring a neighbouring opening would get (both decided by OpeningCheck), and
// the one-decimal number text of the panel.
#include "app/frmMain.h"
#include "check/OpeningCheck.h"
#include "data/modMain.h"
#include "texts/modPrint_numbers.h"

void frmMain::UpdateSleeveFromCalc(GirderRecord& girder, SleeveRecord& sleeve, bool reselect)
{
    sleeve = OpeningCheck::UpdatedOther(Editor.Engine, *modMain::App().gobjWelkorData, girder, sleeve, reselect);
    Editor.StoreSleeve(sleeve, false);
}

bool frmMain::PickSleeveCandidate(GirderRecord& girder, SleeveRecord& sleeve)
{
    return OpeningCheck::ProposeRing(Editor.Engine, *modMain::App().gobjWelkorData, girder, sleeve);
}

std::string frmMain::FormatOneDecimal(double value) { return modPrint::FormatRound1Fixed(value); }
