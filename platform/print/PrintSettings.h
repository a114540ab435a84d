#pragma once
// The print options the print dialog edits and every report receives. They
// live in section "dlg印刷" of "Welkor3.ini". No Qt here: the record travels
// through the reports like any other.
#include <cstdint>
#include <string_view>

class zQJIni;

struct PrintSettings {
    bool ColorPrint = true;
    bool HeaderPrint = true;
    bool FooterPrint = true;
    bool PagePrint = true;
    int32_t StartPageNo = 1;
    bool SekkeiPrint = true;
    int32_t PrintMode = 2;   // optStyle 0 to 4, study mode 1
    int32_t PrintMode2 = 0;  // optStyle2 0 or 1, study mode 2
    uint8_t QtySum = 0;      // 0 大梁・小梁合計, 1 大梁・小梁別
    uint8_t SelOutput = 0;   // 0 すべて, 1 NGのみ

    bool operator==(const PrintSettings&) const = default;
};

inline constexpr std::string_view kPrintSettingsSection = "dlg印刷";

// The ini must have its file named; both name the section themselves and
// leave it named. A missing key gives the field's default; a truth value that
// is no truth value reads False; a choice index outside its list reads as
// the default, since the dialog selects its buttons and list items by it.
PrintSettings ReadPrintSettings(zQJIni& ini);
void WritePrintSettings(zQJIni& ini, const PrintSettings& settings);
