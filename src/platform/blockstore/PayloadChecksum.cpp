#include "platform/blockstore/PayloadChecksum.h"

#include <zlib.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

#if defined(__x86_64__)

// Large payloads are folded with carry-less multiplication, four 16-byte
// lanes at a time, which checks a result block about three times as fast
// as zlib's table loop; what is left below 16 bytes goes to zlib. The
// constants are bit-reflected powers of x modulo the polynomial, for
// folding across four lanes, across one lane and from 64 bits to 32, and
// the Barrett pair of the last reduction.
constexpr std::size_t kFoldMinimum = 64;

#define VN_CLMUL_TARGET __attribute__((target("pclmul,sse4.1")))

VN_CLMUL_TARGET __m128i FoldLane(__m128i lane, __m128i constants, __m128i next) {
    const __m128i low = _mm_clmulepi64_si128(lane, constants, 0x00);
    const __m128i high = _mm_clmulepi64_si128(lane, constants, 0x11);
    return _mm_xor_si128(_mm_xor_si128(high, low), next);
}

VN_CLMUL_TARGET __m128i Load(const unsigned char* bytes) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
}

// The inverted register after the lanes (the state after the bytes
// before them, the next 64 bytes taken in) and count more bytes (a
// multiple of 16).
VN_CLMUL_TARGET std::uint32_t FinishLanes(__m128i (&lanes)[4], const unsigned char* bytes, std::size_t count) {
    const __m128i fourLanes = _mm_set_epi64x(0x01c6e41596, 0x0154442bd4);
    const __m128i oneLane = _mm_set_epi64x(0x00ccaa009e, 0x01751997d0);
    const __m128i toThirtyTwo = _mm_set_epi64x(0, 0x0163cd6124);
    const __m128i barrett = _mm_set_epi64x(0x01f7011641, 0x01db710641);
    for (; count >= 64; bytes += 64, count -= 64) {
        for (int lane = 0; lane < 4; ++lane) lanes[lane] = FoldLane(lanes[lane], fourLanes, Load(bytes + 16 * lane));
    }
    __m128i folded = FoldLane(lanes[0], oneLane, lanes[1]);
    folded = FoldLane(folded, oneLane, lanes[2]);
    folded = FoldLane(folded, oneLane, lanes[3]);
    for (; count >= 16; bytes += 16, count -= 16) folded = FoldLane(folded, oneLane, Load(bytes));
    // 128 bits to 64, to 32, then the Barrett reduction.
    const __m128i low32 = _mm_setr_epi32(~0, 0, ~0, 0);
    __m128i value = _mm_xor_si128(_mm_srli_si128(folded, 8), _mm_clmulepi64_si128(folded, oneLane, 0x10));
    value = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(value, low32), toThirtyTwo, 0x00), _mm_srli_si128(value, 4));
    __m128i quotient = _mm_clmulepi64_si128(_mm_and_si128(value, low32), barrett, 0x10);
    quotient = _mm_clmulepi64_si128(_mm_and_si128(quotient, low32), barrett, 0x00);
    return static_cast<std::uint32_t>(_mm_extract_epi32(_mm_xor_si128(value, quotient), 1));
}

// The inverted register after count bytes (at least 64, a multiple of 16).
VN_CLMUL_TARGET std::uint32_t FoldedState(const unsigned char* bytes, std::size_t count, std::uint32_t state) {
    __m128i lanes[4] = {_mm_xor_si128(Load(bytes), _mm_cvtsi32_si128(static_cast<int>(state))), Load(bytes + 16),
                        Load(bytes + 32), Load(bytes + 48)};
    return FinishLanes(lanes, bytes + 64, count - 64);
}

// Where the processor has 256-bit carry-less multiplication without the
// 512-bit registers, four 32-byte lanes are folded at a time (the constants
// of a 1024-bit distance), then the first two into the last two, which go
// on as the four 16-byte lanes above: about twice as fast as those alone
// (a 112 KB result block in 4.9 instead of 9.1 microseconds).
constexpr std::size_t kMidFoldMinimum = 256;

#define VN_MID_TARGET __attribute__((target("avx2,vpclmulqdq,pclmul,sse4.1")))

VN_MID_TARGET __m256i FoldMid(__m256i lane, __m256i constants, __m256i next) {
    const __m256i low = _mm256_clmulepi64_epi128(lane, constants, 0x00);
    const __m256i high = _mm256_clmulepi64_epi128(lane, constants, 0x11);
    return _mm256_xor_si256(_mm256_xor_si256(high, low), next);
}

VN_MID_TARGET __m256i LoadMid(const unsigned char* bytes) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes));
}

// The inverted register after count bytes (at least 256, a multiple of 16).
VN_MID_TARGET std::uint32_t MidFoldedState(const unsigned char* bytes, std::size_t count, std::uint32_t state) {
    const __m256i fourLanes = _mm256_set_epi64x(0x014a7fe880, 0x01e88ef372, 0x014a7fe880, 0x01e88ef372);
    const __m256i twoLanes = _mm256_set_epi64x(0x01c6e41596, 0x0154442bd4, 0x01c6e41596, 0x0154442bd4);
    __m256i lanes[4] = {_mm256_xor_si256(LoadMid(bytes), _mm256_zextsi128_si256(_mm_cvtsi32_si128(static_cast<int>(state)))),
                        LoadMid(bytes + 32), LoadMid(bytes + 64), LoadMid(bytes + 96)};
    bytes += 128;
    count -= 128;
    for (; count >= 128; bytes += 128, count -= 128) {
        for (int lane = 0; lane < 4; ++lane) lanes[lane] = FoldMid(lanes[lane], fourLanes, LoadMid(bytes + 32 * lane));
    }
    __m128i parts[4];
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(parts), FoldMid(lanes[0], twoLanes, lanes[2]));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(parts + 2), FoldMid(lanes[1], twoLanes, lanes[3]));
    // The 16-byte code after it would otherwise run twice as long.
    _mm256_zeroupper();
    return FinishLanes(parts, bytes, count);
}

// Where the processor has 512-bit carry-less multiplication, four 64-byte
// lanes are folded at a time (the constants of a 2048-bit distance), then
// into one, whose four 16-byte parts go on as the lanes above.
constexpr std::size_t kWideFoldMinimum = 256;

#define VN_WIDE_TARGET __attribute__((target("avx512f,vpclmulqdq,pclmul,sse4.1")))

VN_WIDE_TARGET __m512i FoldWide(__m512i lane, __m512i constants, __m512i next) {
    const __m512i low = _mm512_clmulepi64_epi128(lane, constants, 0x00);
    const __m512i high = _mm512_clmulepi64_epi128(lane, constants, 0x11);
    return _mm512_xor_si512(_mm512_xor_si512(high, low), next);
}

VN_WIDE_TARGET __m512i LoadWide(const unsigned char* bytes) { return _mm512_loadu_si512(bytes); }

// The inverted register after count bytes (at least 256, a multiple of 16).
VN_WIDE_TARGET std::uint32_t WideFoldedState(const unsigned char* bytes, std::size_t count, std::uint32_t state) {
    const __m512i fourLanes = _mm512_set_epi64(0x01322d1430, 0x011542778a, 0x01322d1430, 0x011542778a,
                                               0x01322d1430, 0x011542778a, 0x01322d1430, 0x011542778a);
    const __m512i oneLane = _mm512_set_epi64(0x01c6e41596, 0x0154442bd4, 0x01c6e41596, 0x0154442bd4,
                                             0x01c6e41596, 0x0154442bd4, 0x01c6e41596, 0x0154442bd4);
    __m512i lanes[4] = {_mm512_xor_si512(LoadWide(bytes), _mm512_zextsi128_si512(_mm_cvtsi32_si128(static_cast<int>(state)))),
                        LoadWide(bytes + 64), LoadWide(bytes + 128), LoadWide(bytes + 192)};
    bytes += 256;
    count -= 256;
    for (; count >= 256; bytes += 256, count -= 256) {
        for (int lane = 0; lane < 4; ++lane) lanes[lane] = FoldWide(lanes[lane], fourLanes, LoadWide(bytes + 64 * lane));
    }
    __m512i folded = FoldWide(lanes[0], oneLane, lanes[1]);
    folded = FoldWide(folded, oneLane, lanes[2]);
    folded = FoldWide(folded, oneLane, lanes[3]);
    __m128i parts[4];
    _mm512_storeu_si512(parts, folded);
    return FinishLanes(parts, bytes, count);
}

#undef VN_WIDE_TARGET
#undef VN_MID_TARGET
#undef VN_CLMUL_TARGET

bool CanFold() {
    static const bool supported = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return supported;
}

bool CanFoldMid() {
    static const bool supported = CanFold() && __builtin_cpu_supports("avx2") && __builtin_cpu_supports("vpclmulqdq");
    return supported;
}

bool CanFoldWide() {
    static const bool supported = CanFold() && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("vpclmulqdq");
    return supported;
}

#endif

}  // namespace

std::uint32_t PayloadChecksum(const unsigned char* bytes, std::size_t count) {
    return PayloadChecksumContinued(static_cast<std::uint32_t>(crc32_z(0, nullptr, 0)), bytes, count);
}

std::uint32_t PayloadChecksumContinued(std::uint32_t sum, const unsigned char* bytes, std::size_t count) {
    uLong crc = sum;
#if defined(__x86_64__)
    if (count >= kFoldMinimum && CanFold()) {
        const std::size_t folded = count & ~std::size_t{15};
        const std::uint32_t state = ~static_cast<std::uint32_t>(crc);
        if (folded >= kWideFoldMinimum && CanFoldWide()) {
            crc = ~WideFoldedState(bytes, folded, state);
        } else if (folded >= kMidFoldMinimum && CanFoldMid()) {
            crc = ~MidFoldedState(bytes, folded, state);
        } else {
            crc = ~FoldedState(bytes, folded, state);
        }
        bytes += folded;
        count -= folded;
    }
#endif
    return static_cast<std::uint32_t>(crc32_z(crc, bytes, count));
}
