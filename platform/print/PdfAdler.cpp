#include "PdfAdler.h"

#include <zlib.h>

#include <climits>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define PDF_ADLER_VECTOR 1
#endif

namespace PdfAdler {

namespace {

constexpr uint32_t kBase = 65521;
// The most bytes summed before the second sum could overflow 32 bits.
constexpr size_t kMost = 5552;

uint32_t ByZlib(std::string_view data, uint32_t adler)
{
    while (!data.empty()) {
        const size_t n = data.size() < UINT_MAX ? data.size() : UINT_MAX;
        adler = static_cast<uint32_t>(
            adler32(adler, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(n)));
        data.remove_prefix(n);
    }
    return adler;
}

#ifdef PDF_ADLER_VECTOR

uint32_t Total(__m128i v)
{
    v = _mm_add_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(2, 3, 0, 1)));
    v = _mm_add_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2)));
    return static_cast<uint32_t>(_mm_cvtsi128_si32(v));
}

// Blocks of 32 bytes: the first sum gains the bytes, the second 32 times
// the first sum as the block began and each byte weighted by the places
// left to the block's end (32 for its first, 1 for its last).
__attribute__((target("ssse3"))) uint32_t Vector(std::string_view data, uint32_t adler)
{
    constexpr size_t kBlock = 32;
    const auto* at = reinterpret_cast<const unsigned char*>(data.data());
    size_t blocks = data.size() / kBlock;
    size_t rest = data.size() % kBlock;
    uint32_t s1 = adler & 0xffff, s2 = adler >> 16;
    const __m128i near = _mm_setr_epi8(32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17);
    const __m128i far = _mm_setr_epi8(16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1);
    const __m128i zero = _mm_setzero_si128();
    const __m128i ones = _mm_set1_epi16(1);
    while (blocks > 0) {
        size_t n = kMost / kBlock;
        if (n > blocks) n = blocks;
        blocks -= n;
        // The first sums as each block began, all but the chunk's own s1.
        __m128i before = zero;
        __m128i sum1 = zero, sum2 = zero;
        for (size_t k = 0; k < n; ++k, at += kBlock) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16));
            before = _mm_add_epi32(before, sum1);
            sum1 = _mm_add_epi32(sum1, _mm_add_epi32(_mm_sad_epu8(a, zero), _mm_sad_epu8(b, zero)));
            sum2 = _mm_add_epi32(sum2, _mm_madd_epi16(_mm_maddubs_epi16(a, near), ones));
            sum2 = _mm_add_epi32(sum2, _mm_madd_epi16(_mm_maddubs_epi16(b, far), ones));
        }
        s2 += static_cast<uint32_t>(n * kBlock) * s1 + 32 * Total(before) + Total(sum2);
        s1 += Total(sum1);
        s1 %= kBase;
        s2 %= kBase;
    }
    for (; rest > 0; --rest, ++at) {
        s1 += *at;
        s2 += s1;
    }
    return (s1 % kBase) | ((s2 % kBase) << 16);
}

#endif

} // namespace

uint32_t Sum(std::string_view data, uint32_t adler)
{
#ifdef PDF_ADLER_VECTOR
    static const bool vector = __builtin_cpu_supports("ssse3");
    if (vector) return Vector(data, adler);
#endif
    return ByZlib(data, adler);
}

} // namespace PdfAdler
