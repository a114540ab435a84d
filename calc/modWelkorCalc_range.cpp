// Range texts: mirrored to the other end of the beam, rid of reversed
// ranges, raised and clipped at the joint distance. Numbers are read back
// with SafeCDbl (a missing end reads 0) and written with NumText, since
// later code compares the texts.
#include <string>
#include <vector>

#include "common/Fp.h"
#include "common/NumText.h"
#include "common/modNale.h"
#include "common/zQJComProc.h"
#include "data/modMain.h"
#include "modDummy_range.h"
#include "modWelkorCalc.h"

namespace {

const char* const kTilde = "～";

double Num(const std::string& text) { return zQJComProc::SafeCDbl(Variant(text)); }

std::string Trim(const std::string& t)
{
    const auto b = t.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    const auto e = t.find_last_not_of(' ');
    return t.substr(b, e - b + 1);
}

} // namespace

namespace modWelkorCalc {

// Each position x becomes L - x, which turns the order round, so the two ends change places: with
// L = 6000, "1000～2000" becomes "4000～5000".
void MirrorRangeText(double L, std::string& text)
{
    if (text.empty()) return;
    std::vector<std::string> parts;
    modNale::SplitStr(text, " or ", parts);
    for (std::string& part : parts) {
        // A result of 1 from SplitStr means one separator and so two parts, which makes ends[1]
        // valid.
        std::vector<std::string> ends;
        // "-" (no position) and anything else without one "～" is no range to mirror.
        if (modNale::SplitStr(part, kTilde, ends) != 1) continue;
        part = NumText::FromDouble(L - Num(ends[1])) + kTilde + NumText::FromDouble(L - Num(ends[0]));
    }
    text = parts.size() > 1 ? parts[0] + " or " + parts[1] : parts[0];
}

// An alternative goes when its end is below its start: "3000～2000 or 4000～5000" becomes
// "4000～5000". A blank end reads as 0 but marks an open range, so it is tested first and kept.
void DropReversedRanges(std::string& text)
{
    std::vector<std::string> parts;
    modNale::SplitStr(text, " or ", parts);
    std::string kept;
    bool dropped = false;
    for (const std::string& part : parts) {
        std::vector<std::string> ends;
        if (modNale::SplitStr(part, kTilde, ends) == 1 && !Trim(ends[1]).empty() && Num(ends[1]) < Num(ends[0])) {
            dropped = true;
            continue;
        }
        kept = kept.empty() ? part : kept + " or " + part;
    }
    // Without a dropped range the text stays exactly as it was; with none left it becomes "-".
    if (dropped) text = kept.empty() ? "-" : kept;
}

} // namespace modWelkorCalc

namespace modDummy {

// Changes open ranges only, those with nothing after the separator. The start is rounded before
// the comparison, so one that rounds up to v keeps its text.
void RaiseRangeStart(double v, List1<CalcResult>& results)
{
    for (CalcResult& r : results) {
        std::vector<std::string> parts;
        if (modNale::SplitStr(r.RangeText, kTilde, parts) != 1) continue;
        const double a = Fp::RoundHalfEven(Num(parts[0]));
        if (parts[1].empty() && a < v) r.RangeText = NumText::FromDouble(v) + kTilde;
    }
}

std::string ClipRangeText(const std::string& text, double v)
{
    std::vector<std::string> parts;
    const int32_t ub = modNale::SplitStr(text, kTilde, parts);
    if (ub == 1) {
        const double a = Num(parts[0]);
        const double b = Num(parts[1]);
        // An open range starting below v is closed at v: "500～" with v = 3000 gives "500～3000".
        if (b == 0.0 && a < v) return text + modMain::FormatNum3(v);
        if (a > v) return "-";
        return text;
    }
    if (ub == 2) {
        const std::string a = Trim(parts[0]);
        std::vector<std::string> mid;
        // For "a～b or c～" the middle part is "b or c", so mid[1] holds the start of the second
        // range.
        if (modNale::SplitStr(parts[1], "or", mid) != 1) return text;
        const double c = Num(mid[1]);
        if (c >= v) return text;
        if (a.empty()) return text + modMain::FormatNum3(v);
        if (v < Num(a)) {
            const std::string vt = modMain::FormatNum3(v);
            std::string out;
            std::size_t from = 0;
            // The search moves on in the source text, so inserted text is not scanned again. It
            // needs a non-empty a, which the check above ensures; an empty one would match without
            // advancing.
            for (std::size_t p = text.find(a); p != std::string::npos; p = text.find(a, from)) {
                out.append(text, from, p - from);
                out += vt;
                from = p + a.size();
            }
            out.append(text, from, std::string::npos);
            return out;
        }
        return "";
    }
    return text;
}

} // namespace modDummy
