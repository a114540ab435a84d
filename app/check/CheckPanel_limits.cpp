// The check panel's number text and the hole-diameter limits of its ratio
// boxes, read from the editor's current beam and opening.
#include "CheckPanel.h"
#include "check/OpeningCheck.h"
#include "check/ProjectEditor.h"
#include "texts/modPrint_numbers.h"

// The rounding is left to the print module, so the panel's numbers follow the same rule as the
// printed ones.
std::string CheckPanel::FormatOneDecimal(double value) { return modPrint::FormatRound1Fixed(value); }

// Mid-span and start end go through one rule and differ only in the section handed to it, Sec or
// SecLF.
double CheckPanel::GetHoleLimitSteel() const { return OpeningCheck::HoleLimitSteel(editor_.Girder().Sec); }
double CheckPanel::GetHoleLimitSteelEnd() const { return OpeningCheck::HoleLimitSteel(editor_.Girder().SecLF); }
double CheckPanel::GetHoleLimitRC() const
{
    // Unlike the steel limit, this one depends on the opening too, not on the beam alone.
    return OpeningCheck::HoleLimitRC(editor_.Girder(), editor_.Sleeve(), editor_.Girder().RCHarisei);
}
double CheckPanel::GetHoleLimitRCEnd() const
{
    return OpeningCheck::HoleLimitRC(editor_.Girder(), editor_.Sleeve(), editor_.Girder().RCHariseiLF);
}
// A diameter equal to the limit still fits. Nothing is cached: beam and opening are read again at
// each call.
bool CheckPanel::ChkHoleFitsSteel() const { return editor_.Sleeve().Dia <= GetHoleLimitSteel(); }
bool CheckPanel::ChkHoleFitsSteelEnd() const { return editor_.Sleeve().Dia <= GetHoleLimitSteelEnd(); }
bool CheckPanel::ChkHoleFitsRC() const { return editor_.Sleeve().Dia <= GetHoleLimitRC(); }
bool CheckPanel::ChkHoleFitsRCEnd() const { return editor_.Sleeve().Dia <= GetHoleLimitRCEnd(); }
