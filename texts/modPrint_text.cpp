#include "modPrint_text.h"

#include <cmath>

#include "data/GirderRecord.h"

namespace modPrint {

namespace {

std::string SizeText(int32_t series, const std::string& size) {
    std::string text = series == 3 ? "BH-" : "H-";
    for (char c : size) text += (c == '*') ? 'x' : c;
    return text;
}

}  // namespace

std::string GetBeamSizeText(const GirderRecord& girder) { return SizeText(girder.Series, girder.Size); }

std::string GetEndBeamSizeText(const GirderRecord& girder) { return SizeText(girder.SeriesLF, girder.SizeLF); }

std::string JoinLines(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            out += "\xE3\x80\x80";  // U+3000 ideographic space
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

double RoundDown5(double x) {
    // A NaN or infinity has no step; the charts then draw their lines at 0.
    if (!std::isfinite(x)) return 0.0;
    return std::floor(x / 5.0) * 5.0;
}

}  // namespace modPrint
