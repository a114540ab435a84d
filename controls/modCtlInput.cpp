#include "modCtlInput.h"

#include "common/zQJComProc.h"

namespace modCtlInput {
namespace {

// Format of a digit count: "0", or "0." and as many zeros as its decimals.
std::string DecimalFormat(const char* digits)
{
    int32_t whole = 0;
    int32_t decimals = 0;
    zQJComProc::SplitDecimal(digits, whole, decimals);
    if (decimals <= 0) return "0";
    return "0." + std::string("0000000000").substr(0, static_cast<size_t>(decimals < 10 ? decimals : 10));
}

void Numeric(zQJEditBox& box, bool minusOK, bool minorityOK, const char* digits, double min, double max,
             bool nullOK)
{
    int32_t left = 0;
    int32_t right = 0;
    zQJComProc::SplitDecimal(digits, left, right);
    box.Numeric(true);
    box.MinusOK(minusOK);
    box.MinorityOK(minorityOK);
    box.LeftNum(left);
    box.RightNum(right);
    box.Min(min);
    box.Max(max);
    box.FormatFlag(false);
    box.NullStringOK(nullOK);
}

void Plain(zQJEditBox& box, int32_t maxBytes, const std::string& inputChr, const std::string& nonInputChr,
           bool nullOK)
{
    box.Numeric(false);
    box.MaxLengthANSI(maxBytes);
    box.InputChr(inputChr);
    box.NonInputChr(nonInputChr);
    box.NullStringOK(nullOK);
}

} // namespace

void InitInputRules(Rules& rules)
{
    for (size_t i = 1; i < rules.presets.size(); ++i) rules.presets[i] = std::make_unique<zQJEditBox>();
    auto p = [&rules](int n) -> zQJEditBox& { return *rules.presets[static_cast<size_t>(n)]; };

    const std::string hex = "0123456789ABCDEFabcdef";
    Numeric(p(1), true, false, "9.0", -10000000, 10000000, false);
    Numeric(p(2), true, false, "9.0", -360, 360, false);
    Numeric(p(3), true, false, "4", -360, 360, false);
    Numeric(p(4), false, false, "2", 0, 59, false);
    Numeric(p(5), false, true, "8.5", 0, 10000000, false);
    Numeric(p(6), false, false, "8", 0, 10000000, false);
    Numeric(p(7), false, false, "10", 0, 2147483647.0, false);
    Numeric(p(8), false, false, "4", 0, 9999, false);
    Numeric(p(9), false, false, "3.1", 0.1, 999.9, false);
    Numeric(p(10), false, false, "2", 0, 99, false);
    Numeric(p(11), false, false, "4", 0, 1000, false);
    Numeric(p(12), false, false, "4", 0, 1000, false);
    Plain(p(13), 0, "", "", true);
    Plain(p(14), 0, "", "", true);
    Plain(p(15), 5, "", "", true);
    Plain(p(16), 10, "", "", true);
    Plain(p(17), 10, "", "/", true);
    Plain(p(18), 20, "", "", true);
    Plain(p(19), 20, "", "/", true);
    Plain(p(20), 62, "", "", true);
    Plain(p(21), 255, "", "", true);
    Plain(p(22), 6, hex, "", false);
    Plain(p(23), 0, "0123456789.,xX* ", "", false);
    Numeric(p(24), true, false, "9.0", -10000000, 10000000, true);
    Numeric(p(25), true, false, "9.0", -360, 360, true);
    Numeric(p(26), false, true, "8.5", 0, 10000000, true);
    Numeric(p(27), false, false, "8", 0, 10000000, true);
    Numeric(p(28), false, false, "10", 0, 2147483647.0, true);
    Plain(p(29), 6, hex, "", true);
    Numeric(p(30), false, false, "2", 0, 99, true);
    Numeric(p(31), false, false, "2", 0, 99, true);
    Numeric(p(32), false, true, "8.5", 0, 10000000, true);
    p(32).RightNum(1);

    rules.formats[1] = DecimalFormat("9.0");
    rules.formats[2] = DecimalFormat("9.0");
    rules.formats[3] = DecimalFormat("8.5");
    rules.formats[4] = DecimalFormat("3.1");
}

void ReleaseInputRules(Rules& rules)
{
    for (auto& preset : rules.presets) preset.reset();
}

bool ToBool(int32_t value) { return value != 0; }

} // namespace modCtlInput
