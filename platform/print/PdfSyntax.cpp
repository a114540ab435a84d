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

namespace {

// Each thread keeps its compressor: setting one up (and the fresh memory it
// touches) costs more than deflating a page's stream. Reset, it writes the
// bytes a new one would.
class Compressor {
public:
    Compressor() { ready_ = deflateInit(&z_, Z_BEST_SPEED) == Z_OK; }
    ~Compressor()
    {
        if (ready_) deflateEnd(&z_);
    }
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;

    bool Deflate(std::string_view data, std::string& out)
    {
        if (!ready_ || deflateReset(&z_) != Z_OK) return false;
        out.assign(deflateBound(&z_, static_cast<uLong>(data.size())), '\0');
        z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        z_.avail_in = static_cast<uInt>(data.size());
        z_.next_out = reinterpret_cast<Bytef*>(out.data());
        z_.avail_out = static_cast<uInt>(out.size());
        if (deflate(&z_, Z_FINISH) != Z_STREAM_END) return false;
        out.resize(static_cast<size_t>(z_.total_out));
        return true;
    }

private:
    z_stream z_{};
    bool ready_ = false;
};

std::string DeflateWhole(std::string_view data)
{
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                  static_cast<uLong>(data.size()), Z_BEST_SPEED) != Z_OK)
        return {};
    out.resize(size);
    return out;
}

} // namespace

std::string Deflate(std::string_view data)
{
    // One call of deflate takes less than 4 GB; compress2 feeds more in pieces.
    if (data.size() > (1u << 30)) return DeflateWhole(data);
    thread_local Compressor compressor;
    std::string out;
    if (!compressor.Deflate(data, out)) return DeflateWhole(data);
    return out;
}

} // namespace PdfSyntax
