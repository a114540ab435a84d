#include "PdfSyntax.h"

#include <zlib.h>

#include <cmath>

#include "PdfAdler.h"

namespace PdfSyntax {

namespace {

constexpr int kPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

} // namespace

// Formatted backwards into a buffer of its own and appended at once: the
// pages hold millions of numbers.
void Real(std::string& out, double value)
{
    // Most numbers of a page are whole twips: the same digits, sooner.
    if (value > -1e9 && value < 1e9) {
        const auto whole = static_cast<int32_t>(value);
        if (static_cast<double>(whole) == value) {
            char buf[16];
            char* const end = buf + sizeof buf;
            char* at = end;
            *--at = ' ';
            auto n = static_cast<uint32_t>(whole < 0 ? -static_cast<int64_t>(whole) : whole);
            do {
                *--at = static_cast<char>('0' + n % 10);
                n /= 10;
            } while (n != 0);
            if (whole < 0) *--at = '-';
            out.append(at, static_cast<size_t>(end - at));
            return;
        }
    }
    if (std::isnan(value)) {
        out += "0 ";
        return;
    }
    const bool negative = value < 0;
    if (negative) value = -value;
    unsigned whole = static_cast<unsigned>(value);
    int fraction = static_cast<int>((value - static_cast<double>(whole)) * 1000000000);
    if (fraction == 1000000000) {
        ++whole;
        fraction = 0;
    }
    char buf[32];
    char* const end = buf + sizeof buf;
    char* at = end;
    *--at = ' ';
    if (fraction != 0) {
        // Nine digits in all: the whole part's take from the fraction's.
        int digits = 0;
        while (digits < 9 && whole >= static_cast<unsigned>(kPowers[digits])) ++digits;
        const int places = 9 - digits;
        fraction /= kPowers[digits];
        if (fraction != 0 && places > 0) {
            for (int i = 0; i < places; ++i, fraction /= 10) *--at = static_cast<char>('0' + fraction % 10);
            *--at = '.';
        }
    }
    do {
        *--at = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (negative) *--at = '-';
    out.append(at, static_cast<size_t>(end - at));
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
    const char hex[4] = {kDigits[(value >> 12) & 15], kDigits[(value >> 8) & 15], kDigits[(value >> 4) & 15],
                         kDigits[value & 15]};
    out.append(hex, 4);
}

namespace {

// Each thread keeps its compressor: setting one up (and the fresh memory it
// touches) costs more than deflating a page's stream. Reset, it writes the
// bytes a new one would.
class Compressor {
public:
    // Raw deflate, the zlib header and sum written here (PdfAdler): the
    // bytes compress2 writes at the same level.
    Compressor() { ready_ = deflateInit2(&z_, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) == Z_OK; }
    ~Compressor()
    {
        if (ready_) deflateEnd(&z_);
    }
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;

    // Into a buffer kept from stream to stream (grown, never cleared or
    // given back), then copied out at its size: no fresh memory to fault in
    // and fill for the largest size a stream could take.
    bool Deflate(std::string_view data, std::string& out)
    {
        if (!ready_ || deflateReset(&z_) != Z_OK) return false;
        const size_t bound = deflateBound(&z_, static_cast<uLong>(data.size())) + kHeader + kSum;
        if (buffer_.size() < bound) buffer_.resize(bound);
        buffer_[0] = '\x78';  // deflate, 32 kB window
        buffer_[1] = '\x01';  // the fastest level; a multiple of 31 with the byte before
        z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        z_.avail_in = static_cast<uInt>(data.size());
        z_.next_out = reinterpret_cast<Bytef*>(buffer_.data() + kHeader);
        z_.avail_out = static_cast<uInt>(bound - kHeader - kSum);
        if (deflate(&z_, Z_FINISH) != Z_STREAM_END) return false;
        const size_t end = kHeader + static_cast<size_t>(z_.total_out);
        const uint32_t sum = PdfAdler::Sum(data);
        for (size_t i = 0; i < kSum; ++i) buffer_[end + i] = static_cast<char>((sum >> (24 - 8 * i)) & 0xff);
        out.assign(buffer_.data(), end + kSum);
        // A rare huge stream does not hold its memory for the thread's life.
        if (buffer_.size() > kKept) {
            buffer_.clear();
            buffer_.shrink_to_fit();
        }
        return true;
    }

private:
    static constexpr size_t kKept = size_t{16} << 20;
    static constexpr size_t kHeader = 2, kSum = 4;
    z_stream z_{};
    bool ready_ = false;
    std::string buffer_;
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
