// The one-decimal number text of the panel.
#include "app/frmMain.h"
#include "texts/modPrint_numbers.h"

std::string frmMain::FormatOneDecimal(double value) { return modPrint::FormatRound1Fixed(value); }
