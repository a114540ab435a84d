#include "PrintSettings.h"

#include "common/Variant.h"
#include "common/zQJComProc.h"
#include "common/zQJIni.h"

namespace {

bool ReadBool(const zQJIni& ini, std::string_view key)
{
    return zQJComProc::SafeCBool(Variant(ini.Read_Str(key, "True")));
}

int32_t ReadChoice(const zQJIni& ini, std::string_view key, int32_t def, int32_t last)
{
    const int32_t v = ini.Read_Int(key, def);
    return v >= 0 && v <= last ? v : def;
}

} // namespace

PrintSettings ReadPrintSettings(zQJIni& ini)
{
    ini.prpSecName(kPrintSettingsSection);
    PrintSettings s;
    s.ColorPrint = ReadBool(ini, "ColorPrint");
    s.HeaderPrint = ReadBool(ini, "HeaderPrint");
    s.FooterPrint = ReadBool(ini, "FooterPrint");
    s.PagePrint = ReadBool(ini, "PagePrint");
    s.StartPageNo = ini.Read_Int("StartPageNo", 1);
    s.SekkeiPrint = ReadBool(ini, "SekkeiPrint");
    s.PrintMode = ReadChoice(ini, "PrintMode", 2, 4);
    s.PrintMode2 = ReadChoice(ini, "PrintMode2", 0, 1);
    s.SelOutput = static_cast<uint8_t>(ReadChoice(ini, "選定表出力", 0, 1));
    s.QtySum = static_cast<uint8_t>(ReadChoice(ini, "数量表集計", 0, 1));
    return s;
}

void WritePrintSettings(zQJIni& ini, const PrintSettings& s)
{
    ini.prpSecName(kPrintSettingsSection);
    ini.Write_Value("ColorPrint", s.ColorPrint);
    ini.Write_Value("HeaderPrint", s.HeaderPrint);
    ini.Write_Value("FooterPrint", s.FooterPrint);
    ini.Write_Value("PagePrint", s.PagePrint);
    ini.Write_Value("StartPageNo", s.StartPageNo);
    ini.Write_Value("SekkeiPrint", s.SekkeiPrint);
    ini.Write_Value("PrintMode", s.PrintMode);
    ini.Write_Value("PrintMode2", s.PrintMode2);
    ini.Write_Value("選定表出力", static_cast<int32_t>(s.SelOutput));
    ini.Write_Value("数量表集計", static_cast<int32_t>(s.QtySum));
}
