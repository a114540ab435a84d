#include "PdfSyntax.h"

#include <zlib.h>

#include <cmath>

namespace PdfSyntax {

namespace {

struct Parts {
    bool negative = false;
    unsigned whole = 0;
    int fraction = 0;  // the digits after the point, `places` of them
    int places = 0;
};

Parts Split(double value)
{
    Parts p;
    if (std::isnan(value)) return p;
    if (value < 0) {
        p.negative = true;
        value = -value;
    }
    p.whole = static_cast<unsigned>(value);
    int frac = static_cast<int>((value - static_cast<double>(p.whole)) * 1000000000);
    if (frac == 1000000000) {
        ++p.whole;
        frac = 0;
    }
    int digits = 0;
    for (unsigned w = p.whole; w != 0; w /= 10) ++digits;
    p.places = 9;
    for (int i = 0; i < digits; ++i) {
        frac /= 10;
        --p.places;
    }
    p.fraction = frac;
    return p;
}

} // namespace

void Real(std::string& out, double value)
{
    if (std::isnan(value)) {
        out += "0 ";
        return;
    }
    const Parts p = Split(value);
    if (p.negative) out += '-';
    char buf[16];
    int n = 0;
    for (unsigned w = p.whole; w != 0; w /= 10) buf[n++] = static_cast<char>('0' + w % 10);
    if (n == 0) out += '0';
    while (n > 0) out += buf[--n];
    if (p.fraction != 0 && p.places > 0) {
        out += '.';
        int fact = 1;
        for (int i = 1; i < p.places; ++i) fact *= 10;
        for (; fact != 0; fact /= 10) out += static_cast<char>('0' + (p.fraction / fact) % 10);
    }
    out += ' ';
}

void Int(std::string& out, int64_t value)
{
    if (value < 0) {
        out += '-';
        value = -value;
    }
    char buf[24];
    int n = 0;
    do {
        buf[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (n > 0) out += buf[--n];
}

void Hex4(std::string& out, uint16_t value)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += kDigits[(value >> 12) & 15];
    out += kDigits[(value >> 8) & 15];
    out += kDigits[(value >> 4) & 15];
    out += kDigits[value & 15];
}

std::string Deflate(std::string_view data)
{
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                  static_cast<uLong>(data.size()), Z_BEST_SPEED) != Z_OK)
        return {};
    out.resize(size);
    return out;
}

} // namespace PdfSyntax
