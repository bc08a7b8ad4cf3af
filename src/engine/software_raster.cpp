#include "engine/software_raster.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// Rows eight pixels at a time where the processor has AVX2, chosen as the program runs.
#if defined(__SSE2__) && defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define RUMMY_WIDE_ROWS 1
#include <immintrin.h>
#define RUMMY_AVX2 __attribute__((target("avx2")))
#endif

namespace Engine {
namespace {

#if defined(RUMMY_WIDE_ROWS)
bool& WideRowsAllowed() {
    static bool allowed = true;
    return allowed;
}
bool WideRows() {
    static const bool available = __builtin_cpu_supports("avx2");
    return available && WideRowsAllowed();
}
#endif

// x / 255, rounded, for x in [0, 255 * 255].
inline std::uint32_t Divide255(std::uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

// x / 255, truncated as SDL's blitter does, for x in [0, 255 * 255]; exact there.
inline std::uint32_t DivideTruncated255(std::uint32_t x) { return (x * 0x8081u) >> 23; }

// A texel of an ABGR8888 source in ARGB order.
inline std::uint32_t SwapRedAndBlue(std::uint32_t texel) {
    return (texel & 0xFF00FF00u) | ((texel >> 16) & 0xFFu) | ((texel & 0xFFu) << 16);
}

// A texel of a source in ARGB order, or in ABGR order (`kReversed`) put in ARGB order.
template <bool kReversed>
inline std::uint32_t Texel(std::uint32_t texel) {
    if constexpr (kReversed) return SwapRedAndBlue(texel);
    return texel;
}

// One texel over one target pixel as SDL's blitter blends them: every product divided
// by 255 and truncated, the colour premultiplied by the modulated alpha, the target
// kept by the rest. A transparent texel leaves the target as it was and an opaque one
// replaces it through the same arithmetic.
inline std::uint32_t BlendTruncated(std::uint32_t texel, std::uint32_t d, std::uint32_t red, std::uint32_t green,
                                    std::uint32_t blue, std::uint32_t alpha) {
    const std::uint32_t sa = DivideTruncated255((texel >> 24) * alpha);
    const std::uint32_t keep = 255 - sa;
    const std::uint32_t sr = DivideTruncated255(DivideTruncated255(((texel >> 16) & 255) * red) * sa);
    const std::uint32_t sg = DivideTruncated255(DivideTruncated255(((texel >> 8) & 255) * green) * sa);
    const std::uint32_t sb = DivideTruncated255(DivideTruncated255((texel & 255) * blue) * sa);
    const std::uint32_t da = sa + DivideTruncated255((d >> 24) * keep);
    const std::uint32_t dr = sr + DivideTruncated255(((d >> 16) & 255) * keep);
    const std::uint32_t dg = sg + DivideTruncated255(((d >> 8) & 255) * keep);
    const std::uint32_t db = sb + DivideTruncated255((d & 255) * keep);
    return (da << 24) | (dr << 16) | (dg << 8) | db;
}

// SDL blends an untinted copy with one of two routines, chosen by the texture's
// format, each rounding its own way (and neither like the modulated blitter).
enum class UntintedBlend {
    // Texture in the target's channel order: each channel's texel times the texel's
    // alpha and target times the rest are shifted down by 8 apart and added; the
    // alpha channel takes the texel's alpha times 255 likewise.
    SameOrder,
    // Texture in another channel order: texel times alpha plus target times
    // (256 - alpha), shifted down by 8 together; the alpha channel is the texel's
    // alpha plus the target's times the rest, shifted down by 8.
    Reordered,
};

// One untinted texel over one target pixel. Both routines keep the target under a
// transparent texel and copy an opaque one exactly.
template <UntintedBlend kBlend>
inline std::uint32_t BlendUntinted(std::uint32_t texel, std::uint32_t d) {
    const std::uint32_t sa = texel >> 24;
    if (sa == 0) return d;
    if (sa == 255) return texel;
    const std::uint32_t keep = 255 - sa;
    auto channel = [&](int shift) {
        const std::uint32_t s = (texel >> shift) & 255, t = (d >> shift) & 255;
        if constexpr (kBlend == UntintedBlend::SameOrder) return ((s * sa) >> 8) + ((t * keep) >> 8);
        return (s * sa + t * (keep + 1)) >> 8;
    };
    const std::uint32_t da = kBlend == UntintedBlend::SameOrder ? ((sa * 255) >> 8) + (((d >> 24) * keep) >> 8)
                                                                : sa + (((d >> 24) * keep) >> 8);
    return (da << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
}

#if defined(__SSE2__)
// x / 255 truncated in every 16-bit lane, for x in [0, 255 * 255]; exact there.
inline __m128i DivideTruncated255(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// Two pixels, unpacked to 16-bit channels (B, G, R, A, B, G, R, A), blended as
// BlendTruncated does.
inline __m128i BlendTwo(__m128i texels, __m128i targets, __m128i modulation, __m128i alphaLanes) {
    const __m128i modulated = DivideTruncated255(_mm_mullo_epi16(texels, modulation));
    constexpr int kAlphaLane = _MM_SHUFFLE(3, 3, 3, 3);
    const __m128i sa = _mm_shufflehi_epi16(_mm_shufflelo_epi16(modulated, kAlphaLane), kAlphaLane);
    const __m128i premultiplied = DivideTruncated255(_mm_mullo_epi16(modulated, sa));
    // The alpha lanes keep the modulated alpha itself.
    const __m128i source = _mm_or_si128(_mm_andnot_si128(alphaLanes, premultiplied), _mm_and_si128(alphaLanes, sa));
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), sa);
    return _mm_add_epi16(source, DivideTruncated255(_mm_mullo_epi16(targets, keep)));
}

// Two untinted pixels, unpacked to 16-bit channels (B, G, R, A, B, G, R, A), blended
// as BlendUntinted does but for transparent and opaque texels. No sum leaves 16 bits:
// the larger is 255 * 256.
template <UntintedBlend kBlend>
inline __m128i BlendTwoUntinted(__m128i texels, __m128i targets) {
    constexpr int kAlphaLane = _MM_SHUFFLE(3, 3, 3, 3);
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(texels, kAlphaLane), kAlphaLane);
    if constexpr (kBlend == UntintedBlend::SameOrder) {
        const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
        const __m128i source = _mm_srli_epi16(_mm_mullo_epi16(texels, _mm_or_si128(alpha, alphaLanes)), 8);
        const __m128i kept = _mm_srli_epi16(_mm_mullo_epi16(targets, _mm_sub_epi16(_mm_set1_epi16(255), alpha)), 8);
        return _mm_add_epi16(source, kept);
    }
    // The alpha lanes take the texel's alpha times 256 and the target's times one less.
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i sourceFactor =
        _mm_or_si128(_mm_andnot_si128(alphaLanes, alpha), _mm_and_si128(alphaLanes, _mm_set1_epi16(256)));
    const __m128i keepFactor = _mm_add_epi16(_mm_sub_epi16(_mm_set1_epi16(256), alpha), alphaLanes);
    return _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(texels, sourceFactor), _mm_mullo_epi16(targets, keepFactor)), 8);
}

// Four texels of a source in ARGB order, or in ABGR order (`kReversed`) put in ARGB order.
template <bool kReversed>
inline __m128i LoadTexels(const std::uint32_t* in) {
    const __m128i texels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    if constexpr (!kReversed) return texels;
    const __m128i low = _mm_set1_epi32(0xFF);
    return _mm_or_si128(_mm_and_si128(texels, _mm_set1_epi32(static_cast<int>(0xFF00FF00u))),
                        _mm_or_si128(_mm_and_si128(_mm_srli_epi32(texels, 16), low),
                                     _mm_slli_epi32(_mm_and_si128(texels, low), 16)));
}

// Blends the row's untinted pixels four at a time; returns how many it did.
template <UntintedBlend kBlend, bool kReversed>
int BlitUntintedRowFourAtATime(const std::uint32_t* in, std::uint32_t* out, int width) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaqueAlpha = _mm_set1_epi32(255);
    int column = 0;
    for (; column + 4 <= width; column += 4) {
        const __m128i texels = LoadTexels<kReversed>(in + column);
        const __m128i alpha = _mm_srli_epi32(texels, 24);
        const __m128i opaque = _mm_cmpeq_epi32(alpha, opaqueAlpha);
        const __m128i transparent = _mm_cmpeq_epi32(alpha, zero);
        // Four opaque texels replace the target without reading it; four transparent
        // ones leave it alone.
        if (_mm_movemask_epi8(opaque) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + column), texels);
            continue;
        }
        if (_mm_movemask_epi8(transparent) == 0xFFFF) continue;
        const __m128i targets = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + column));
        const __m128i blended = _mm_packus_epi16(
            BlendTwoUntinted<kBlend>(_mm_unpacklo_epi8(texels, zero), _mm_unpacklo_epi8(targets, zero)),
            BlendTwoUntinted<kBlend>(_mm_unpackhi_epi8(texels, zero), _mm_unpackhi_epi8(targets, zero)));
        const __m128i withOpaque = _mm_or_si128(_mm_and_si128(opaque, texels), _mm_andnot_si128(opaque, blended));
        const __m128i result =
            _mm_or_si128(_mm_and_si128(transparent, targets), _mm_andnot_si128(transparent, withOpaque));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + column), result);
    }
    return column;
}

// Blends the row's pixels four at a time; returns how many it did.
template <bool kReversed>
int BlitRowFourAtATime(const std::uint32_t* in, std::uint32_t* out, int width, std::uint8_t red, std::uint8_t green,
                       std::uint8_t blue, std::uint8_t alpha) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i modulation = _mm_set_epi16(alpha, red, green, blue, alpha, red, green, blue);
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    int column = 0;
    for (; column + 4 <= width; column += 4) {
        const __m128i texels = LoadTexels<kReversed>(in + column);
        const __m128i targets = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + column));
        const __m128i low = BlendTwo(_mm_unpacklo_epi8(texels, zero), _mm_unpacklo_epi8(targets, zero), modulation,
                                     alphaLanes);
        const __m128i high = BlendTwo(_mm_unpackhi_epi8(texels, zero), _mm_unpackhi_epi8(targets, zero), modulation,
                                      alphaLanes);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + column), _mm_packus_epi16(low, high));
    }
    return column;
}
#endif

#if defined(RUMMY_WIDE_ROWS)
// The same blends on eight pixels at a time: AVX2 unpacks and packs within each half
// of a register, so the pixels keep their order, and every lane does what the
// four-at-a-time code does.
RUMMY_AVX2 inline __m256i DivideTruncated255(__m256i x) {
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(x, _mm256_set1_epi16(1)), _mm256_srli_epi16(x, 8)), 8);
}

RUMMY_AVX2 inline __m256i BlendTwo(__m256i texels, __m256i targets, __m256i modulation, __m256i alphaLanes) {
    const __m256i modulated = DivideTruncated255(_mm256_mullo_epi16(texels, modulation));
    constexpr int kAlphaLane = _MM_SHUFFLE(3, 3, 3, 3);
    const __m256i sa = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(modulated, kAlphaLane), kAlphaLane);
    const __m256i premultiplied = DivideTruncated255(_mm256_mullo_epi16(modulated, sa));
    const __m256i source =
        _mm256_or_si256(_mm256_andnot_si256(alphaLanes, premultiplied), _mm256_and_si256(alphaLanes, sa));
    const __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(255), sa);
    return _mm256_add_epi16(source, DivideTruncated255(_mm256_mullo_epi16(targets, keep)));
}

template <UntintedBlend kBlend>
RUMMY_AVX2 inline __m256i BlendTwoUntinted(__m256i texels, __m256i targets) {
    constexpr int kAlphaLane = _MM_SHUFFLE(3, 3, 3, 3);
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(texels, kAlphaLane), kAlphaLane);
    if constexpr (kBlend == UntintedBlend::SameOrder) {
        const __m256i alphaLanes = _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
        const __m256i source = _mm256_srli_epi16(_mm256_mullo_epi16(texels, _mm256_or_si256(alpha, alphaLanes)), 8);
        const __m256i kept =
            _mm256_srli_epi16(_mm256_mullo_epi16(targets, _mm256_sub_epi16(_mm256_set1_epi16(255), alpha)), 8);
        return _mm256_add_epi16(source, kept);
    }
    const __m256i alphaLanes = _mm256_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0);
    const __m256i sourceFactor = _mm256_or_si256(_mm256_andnot_si256(alphaLanes, alpha),
                                                 _mm256_and_si256(alphaLanes, _mm256_set1_epi16(256)));
    const __m256i keepFactor = _mm256_add_epi16(_mm256_sub_epi16(_mm256_set1_epi16(256), alpha), alphaLanes);
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(texels, sourceFactor), _mm256_mullo_epi16(targets, keepFactor)), 8);
}

template <bool kReversed>
RUMMY_AVX2 inline __m256i LoadEightTexels(const std::uint32_t* in) {
    const __m256i texels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in));
    if constexpr (!kReversed) return texels;
    const __m256i low = _mm256_set1_epi32(0xFF);
    return _mm256_or_si256(_mm256_and_si256(texels, _mm256_set1_epi32(static_cast<int>(0xFF00FF00u))),
                           _mm256_or_si256(_mm256_and_si256(_mm256_srli_epi32(texels, 16), low),
                                           _mm256_slli_epi32(_mm256_and_si256(texels, low), 16)));
}

template <UntintedBlend kBlend, bool kReversed>
RUMMY_AVX2 int BlitUntintedRowEightAtATime(const std::uint32_t* in, std::uint32_t* out, int width) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i opaqueAlpha = _mm256_set1_epi32(255);
    int column = 0;
    for (; column + 8 <= width; column += 8) {
        const __m256i texels = LoadEightTexels<kReversed>(in + column);
        const __m256i alpha = _mm256_srli_epi32(texels, 24);
        const __m256i opaque = _mm256_cmpeq_epi32(alpha, opaqueAlpha);
        const __m256i transparent = _mm256_cmpeq_epi32(alpha, zero);
        if (_mm256_movemask_epi8(opaque) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + column), texels);
            continue;
        }
        if (_mm256_movemask_epi8(transparent) == -1) continue;
        const __m256i targets = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + column));
        const __m256i blended = _mm256_packus_epi16(
            BlendTwoUntinted<kBlend>(_mm256_unpacklo_epi8(texels, zero), _mm256_unpacklo_epi8(targets, zero)),
            BlendTwoUntinted<kBlend>(_mm256_unpackhi_epi8(texels, zero), _mm256_unpackhi_epi8(targets, zero)));
        const __m256i withOpaque =
            _mm256_or_si256(_mm256_and_si256(opaque, texels), _mm256_andnot_si256(opaque, blended));
        const __m256i result =
            _mm256_or_si256(_mm256_and_si256(transparent, targets), _mm256_andnot_si256(transparent, withOpaque));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + column), result);
    }
    return column;
}

template <bool kReversed>
RUMMY_AVX2 int BlitRowEightAtATime(const std::uint32_t* in, std::uint32_t* out, int width, std::uint8_t red,
                                   std::uint8_t green, std::uint8_t blue, std::uint8_t alpha) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i modulation = _mm256_set_epi16(alpha, red, green, blue, alpha, red, green, blue, alpha, red, green,
                                                blue, alpha, red, green, blue);
    const __m256i alphaLanes = _mm256_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0);
    int column = 0;
    for (; column + 8 <= width; column += 8) {
        const __m256i texels = LoadEightTexels<kReversed>(in + column);
        const __m256i targets = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + column));
        const __m256i low = BlendTwo(_mm256_unpacklo_epi8(texels, zero), _mm256_unpacklo_epi8(targets, zero),
                                     modulation, alphaLanes);
        const __m256i high = BlendTwo(_mm256_unpackhi_epi8(texels, zero), _mm256_unpackhi_epi8(targets, zero),
                                      modulation, alphaLanes);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + column), _mm256_packus_epi16(low, high));
    }
    return column;
}
#endif

// Blends one row of untinted texels over the target's.
template <UntintedBlend kBlend, bool kReversed>
void BlitUntintedRow(const std::uint32_t* in, std::uint32_t* out, int width) {
    int column = 0;
#if defined(RUMMY_WIDE_ROWS)
    if (WideRows()) column = BlitUntintedRowEightAtATime<kBlend, kReversed>(in, out, width);
#endif
#if defined(__SSE2__)
    column += BlitUntintedRowFourAtATime<kBlend, kReversed>(in + column, out + column, width - column);
#endif
    for (; column < width; ++column) out[column] = BlendUntinted<kBlend>(Texel<kReversed>(in[column]), out[column]);
}

// Blends one row of tinted or faded texels over the target's.
template <bool kReversed>
void BlitRow(const std::uint32_t* in, std::uint32_t* out, int width, std::uint8_t red, std::uint8_t green,
             std::uint8_t blue, std::uint8_t alpha) {
    int column = 0;
#if defined(RUMMY_WIDE_ROWS)
    if (WideRows()) column = BlitRowEightAtATime<kReversed>(in, out, width, red, green, blue, alpha);
#endif
#if defined(__SSE2__)
    column += BlitRowFourAtATime<kReversed>(in + column, out + column, width - column, red, green, blue, alpha);
#endif
    for (; column < width; ++column) {
        out[column] = BlendTruncated(Texel<kReversed>(in[column]), out[column], red, green, blue, alpha);
    }
}

bool Untinted(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha) {
    return red == 255 && green == 255 && blue == 255 && alpha == 255;
}

// Blends the rows of a blit with the routine of its tint and its texture's order.
template <bool kReversed>
void BlitRows(const std::uint32_t* in, int inPitch, std::uint32_t* out, int outPitch, int width, int height,
              std::uint32_t textureFormat, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
              std::uint8_t alpha) {
    const bool untinted = Untinted(red, green, blue, alpha);
    for (int row = 0; row < height; ++row, in += inPitch, out += outPitch) {
        if (!untinted) {
            BlitRow<kReversed>(in, out, width, red, green, blue, alpha);
        } else if (textureFormat == SDL_PIXELFORMAT_ARGB8888) {
            BlitUntintedRow<UntintedBlend::SameOrder, kReversed>(in, out, width);
        } else {
            BlitUntintedRow<UntintedBlend::Reordered, kReversed>(in, out, width);
        }
    }
}

bool InReversedOrder(const SDL_Surface* source) { return source->format->format == SDL_PIXELFORMAT_ABGR8888; }

// One texel blended over many pixels: every routine above then adds a constant to a
// product of the target's channel, lane by lane (B, G, R, A), which is worked out once.
struct RepeatedTexel {
    enum class Form {
        // add + target * factor / 255 truncated (the tinted blend).
        Truncated,
        // add + (target * factor >> 8) (the untinted blend in the target's order).
        ShiftedApart,
        // (add + target * factor) >> 8 (the untinted blend in the other order).
        ShiftedTogether,
    };
    Form form;
    std::uint16_t add[4];
    std::uint16_t factor[4];
};

// The constant parts of `texel` (in ARGB order) blended as BlitRows would.
RepeatedTexel RepeatTexel(std::uint32_t texel, std::uint32_t textureFormat, std::uint8_t red, std::uint8_t green,
                          std::uint8_t blue, std::uint8_t alpha) {
    auto lane = [texel](int index) { return (texel >> (8 * index)) & 255u; };
    RepeatedTexel repeated{};
    if (!Untinted(red, green, blue, alpha)) {
        const std::uint32_t sa = DivideTruncated255(lane(3) * alpha);
        const std::uint32_t modulation[3] = {blue, green, red};
        repeated.form = RepeatedTexel::Form::Truncated;
        for (int i = 0; i < 3; ++i) {
            repeated.add[i] = static_cast<std::uint16_t>(DivideTruncated255(DivideTruncated255(lane(i) * modulation[i]) * sa));
        }
        repeated.add[3] = static_cast<std::uint16_t>(sa);
        for (std::uint16_t& factor : repeated.factor) factor = static_cast<std::uint16_t>(255 - sa);
        return repeated;
    }
    const std::uint32_t sa = lane(3);
    const std::uint32_t keep = 255 - sa;
    if (textureFormat == SDL_PIXELFORMAT_ARGB8888) {
        repeated.form = RepeatedTexel::Form::ShiftedApart;
        for (int i = 0; i < 3; ++i) repeated.add[i] = static_cast<std::uint16_t>((lane(i) * sa) >> 8);
        repeated.add[3] = static_cast<std::uint16_t>((sa * 255) >> 8);
        for (std::uint16_t& factor : repeated.factor) factor = static_cast<std::uint16_t>(keep);
        return repeated;
    }
    // The alpha lane's "alpha + (target * keep >> 8)" is (alpha * 256 + target * keep) >> 8.
    repeated.form = RepeatedTexel::Form::ShiftedTogether;
    for (int i = 0; i < 3; ++i) {
        repeated.add[i] = static_cast<std::uint16_t>(lane(i) * sa);
        repeated.factor[i] = static_cast<std::uint16_t>(keep + 1);
    }
    repeated.add[3] = static_cast<std::uint16_t>(sa * 256);
    repeated.factor[3] = static_cast<std::uint16_t>(keep);
    return repeated;
}

template <RepeatedTexel::Form kForm>
inline std::uint32_t BlendRepeatedLane(std::uint32_t target, std::uint32_t add, std::uint32_t factor) {
    if constexpr (kForm == RepeatedTexel::Form::Truncated) return add + DivideTruncated255(target * factor);
    if constexpr (kForm == RepeatedTexel::Form::ShiftedApart) return add + ((target * factor) >> 8);
    return (add + target * factor) >> 8;
}

#if defined(__SSE2__)
template <RepeatedTexel::Form kForm>
inline __m128i BlendRepeatedTwo(__m128i targets, __m128i add, __m128i factor) {
    const __m128i product = _mm_mullo_epi16(targets, factor);
    if constexpr (kForm == RepeatedTexel::Form::Truncated) return _mm_add_epi16(add, DivideTruncated255(product));
    if constexpr (kForm == RepeatedTexel::Form::ShiftedApart) return _mm_add_epi16(add, _mm_srli_epi16(product, 8));
    return _mm_srli_epi16(_mm_add_epi16(add, product), 8);
}
#endif

#if defined(RUMMY_WIDE_ROWS)
template <RepeatedTexel::Form kForm>
RUMMY_AVX2 int BlendRepeatedRowEightAtATime(const RepeatedTexel& texel, std::uint32_t* out, int width) {
    const __m256i zero = _mm256_setzero_si256();
    // Lane i of a register holds channel i % 4 (B, G, R, A) of a pixel.
    alignas(32) std::uint16_t addLanes[16], factorLanes[16];
    for (int i = 0; i < 16; ++i) {
        addLanes[i] = texel.add[i % 4];
        factorLanes[i] = texel.factor[i % 4];
    }
    const __m256i add = _mm256_load_si256(reinterpret_cast<const __m256i*>(addLanes));
    const __m256i factor = _mm256_load_si256(reinterpret_cast<const __m256i*>(factorLanes));
    int column = 0;
    for (; column + 8 <= width; column += 8) {
        const __m256i targets = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + column));
        __m256i halves[2] = {_mm256_unpacklo_epi8(targets, zero), _mm256_unpackhi_epi8(targets, zero)};
        for (__m256i& half : halves) {
            const __m256i product = _mm256_mullo_epi16(half, factor);
            if constexpr (kForm == RepeatedTexel::Form::Truncated) {
                half = _mm256_add_epi16(add, DivideTruncated255(product));
            } else if constexpr (kForm == RepeatedTexel::Form::ShiftedApart) {
                half = _mm256_add_epi16(add, _mm256_srli_epi16(product, 8));
            } else {
                half = _mm256_srli_epi16(_mm256_add_epi16(add, product), 8);
            }
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + column), _mm256_packus_epi16(halves[0], halves[1]));
    }
    return column;
}
#endif

template <RepeatedTexel::Form kForm>
void BlendRepeatedRow(const RepeatedTexel& texel, std::uint32_t* out, int width) {
    int column = 0;
#if defined(RUMMY_WIDE_ROWS)
    if (WideRows()) column = BlendRepeatedRowEightAtATime<kForm>(texel, out, width);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i add = _mm_set_epi16(
        static_cast<short>(texel.add[3]), static_cast<short>(texel.add[2]), static_cast<short>(texel.add[1]),
        static_cast<short>(texel.add[0]), static_cast<short>(texel.add[3]), static_cast<short>(texel.add[2]),
        static_cast<short>(texel.add[1]), static_cast<short>(texel.add[0]));
    const __m128i factor = _mm_set_epi16(
        static_cast<short>(texel.factor[3]), static_cast<short>(texel.factor[2]), static_cast<short>(texel.factor[1]),
        static_cast<short>(texel.factor[0]), static_cast<short>(texel.factor[3]), static_cast<short>(texel.factor[2]),
        static_cast<short>(texel.factor[1]), static_cast<short>(texel.factor[0]));
    for (; column + 4 <= width; column += 4) {
        const __m128i targets = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + column));
        const __m128i low = BlendRepeatedTwo<kForm>(_mm_unpacklo_epi8(targets, zero), add, factor);
        const __m128i high = BlendRepeatedTwo<kForm>(_mm_unpackhi_epi8(targets, zero), add, factor);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + column), _mm_packus_epi16(low, high));
    }
#endif
    for (; column < width; ++column) {
        std::uint32_t result = 0;
        for (int lane = 0; lane < 4; ++lane) {
            const std::uint32_t target = (out[column] >> (8 * lane)) & 255u;
            result |= BlendRepeatedLane<kForm>(target, texel.add[lane], texel.factor[lane]) << (8 * lane);
        }
        out[column] = result;
    }
}

#if defined(RUMMY_WIDE_ROWS)
RUMMY_AVX2 int FillRowEightAtATime(std::uint32_t* out, int width, std::uint32_t value) {
    const __m256i values = _mm256_set1_epi32(static_cast<int>(value));
    int column = 0;
    for (; column + 8 <= width; column += 8) _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + column), values);
    return column;
}
#endif

// Sets `width` pixels of a row to `value`, as many at once as the processor stores.
void FillRow(std::uint32_t* out, int width, std::uint32_t value) {
    int column = 0;
#if defined(RUMMY_WIDE_ROWS)
    if (WideRows()) column = FillRowEightAtATime(out, width, value);
#endif
#if defined(__SSE2__)
    const __m128i values = _mm_set1_epi32(static_cast<int>(value));
    for (; column + 4 <= width; column += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(out + column), values);
#endif
    std::fill(out + column, out + width, value);
}

// Blends one texel repeated over `width` pixels of a row as BlitRows blends each
// texel. An untinted opaque texel replaces them and a transparent one leaves them, as
// the untinted blend does.
template <bool kReversed>
void SpreadTexelRow(std::uint32_t texel, std::uint32_t* out, int width, std::uint32_t textureFormat,
                    std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha) {
    texel = Texel<kReversed>(texel);
    if (Untinted(red, green, blue, alpha)) {
        if (texel >> 24 == 0) return;
        if (texel >> 24 == 255) {
            FillRow(out, width, texel);
            return;
        }
    }
    const RepeatedTexel repeated = RepeatTexel(texel, textureFormat, red, green, blue, alpha);
    switch (repeated.form) {
        case RepeatedTexel::Form::Truncated: BlendRepeatedRow<RepeatedTexel::Form::Truncated>(repeated, out, width); break;
        case RepeatedTexel::Form::ShiftedApart:
            BlendRepeatedRow<RepeatedTexel::Form::ShiftedApart>(repeated, out, width);
            break;
        case RepeatedTexel::Form::ShiftedTogether:
            BlendRepeatedRow<RepeatedTexel::Form::ShiftedTogether>(repeated, out, width);
            break;
    }
}

// The rows of a spread: `in` is the first texel of the source region's part that
// lands on the first pixel drawn.
template <bool kReversed>
void SpreadRows(const std::uint32_t* in, int inPitch, bool acrossWidth, std::uint32_t* out, int outPitch, int width,
                int height, std::uint32_t textureFormat, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                std::uint8_t alpha) {
    if (!acrossWidth) {
        BlitRows<kReversed>(in, inPitch, out, outPitch, width, height, textureFormat, red, green, blue, alpha);
        return;
    }
    for (int row = 0; row < height; ++row, in += inPitch, out += outPitch) {
        SpreadTexelRow<kReversed>(*in, out, width, textureFormat, red, green, blue, alpha);
    }
}


// Narrows [low, high) of pixel indices to those whose centres map to low <= value <
// high, where value = start + step * (index + 0.5).
void NarrowSpan(float start, float step, float low, float high, int& first, int& last) {
    if (std::fabs(step) < 1e-12f) {
        const float value = start;
        if (value < low || value >= high) last = first;  // empty
        return;
    }
    // index + 0.5 between (low - start) / step and (high - start) / step.
    float a = (low - start) / step - 0.5f;
    float b = (high - start) / step - 0.5f;
    if (a > b) std::swap(a, b);
    first = std::max(first, static_cast<int>(std::ceil(a)));
    last = std::min(last, static_cast<int>(std::ceil(b)));
}

}  // namespace

void SoftwareRaster::DrawQuad(SDL_Surface* target, Clip clip, const SDL_Surface* source, Region region,
                              const Affine2& texelToTarget, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                              std::uint8_t alpha) {
    if (!target || !source || alpha == 0 || region.w <= 0 || region.h <= 0) return;
    if (std::fabs(texelToTarget.Determinant()) < 1e-9f) return;
    const Affine2 toTexel = texelToTarget.Inverse();

    // The quad's bounding box, inside the clip and the target.
    const Vector2 corners[4] = {texelToTarget.Apply({region.x, region.y}),
                                texelToTarget.Apply({region.x + region.w, region.y}),
                                texelToTarget.Apply({region.x + region.w, region.y + region.h}),
                                texelToTarget.Apply({region.x, region.y + region.h})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const int clipLeft = std::max(0, clip.x), clipTop = std::max(0, clip.y);
    const int clipRight = std::min(target->w, clip.x + clip.w), clipBottom = std::min(target->h, clip.y + clip.h);
    const int rowFirst = std::max(clipTop, static_cast<int>(std::floor(minY)));
    const int rowLast = std::min(clipBottom, static_cast<int>(std::ceil(maxY)));
    const int columnFirst = std::max(clipLeft, static_cast<int>(std::floor(minX)));
    const int columnLast = std::min(clipRight, static_cast<int>(std::ceil(maxX)));
    if (rowFirst >= rowLast || columnFirst >= columnLast) return;

    // Texel limits, kept inside the source so rounding can never read outside it.
    const int texLeft = std::clamp(static_cast<int>(std::floor(region.x)), 0, source->w - 1);
    const int texTop = std::clamp(static_cast<int>(std::floor(region.y)), 0, source->h - 1);
    const int texRight = std::clamp(static_cast<int>(std::ceil(region.x + region.w)) - 1, texLeft, source->w - 1);
    const int texBottom = std::clamp(static_cast<int>(std::ceil(region.y + region.h)) - 1, texTop, source->h - 1);

    const auto* sourcePixels = static_cast<const std::uint32_t*>(source->pixels);
    const int sourcePitch = source->pitch / 4;
    auto* targetPixels = static_cast<std::uint32_t*>(target->pixels);
    const int targetPitch = target->pitch / 4;
    const bool modulated = red != 255 || green != 255 || blue != 255 || alpha != 255;
    const bool reversed = InReversedOrder(source);

    for (int row = rowFirst; row < rowLast; ++row) {
        const float centreY = row + 0.5f;
        // Texel coordinates at the centre of pixel 0 of this row, and their step per pixel.
        const float u0 = toTexel.c * centreY + toTexel.tx;
        const float v0 = toTexel.d * centreY + toTexel.ty;
        int first = columnFirst, last = columnLast;
        NarrowSpan(u0, toTexel.a, region.x, region.x + region.w, first, last);
        NarrowSpan(v0, toTexel.b, region.y, region.y + region.h, first, last);
        if (first >= last) continue;
        // Texel positions in 16.16 fixed point: whole pictures stay far below 2^15 texels.
        constexpr float kOne = 65536.f;
        std::int32_t u = static_cast<std::int32_t>((u0 + toTexel.a * (first + 0.5f)) * kOne);
        std::int32_t v = static_cast<std::int32_t>((v0 + toTexel.b * (first + 0.5f)) * kOne);
        const std::int32_t du = static_cast<std::int32_t>(toTexel.a * kOne);
        const std::int32_t dv = static_cast<std::int32_t>(toTexel.b * kOne);
        std::uint32_t* out = targetPixels + row * targetPitch + first;
        for (int column = first; column < last; ++column, ++out, u += du, v += dv) {
            const int tu = std::clamp(u >> 16, texLeft, texRight);
            const int tv = std::clamp(v >> 16, texTop, texBottom);
            const std::uint32_t raw = sourcePixels[tv * sourcePitch + tu];
            const std::uint32_t texel = reversed ? SwapRedAndBlue(raw) : raw;
            std::uint32_t sa = texel >> 24;
            std::uint32_t sr = (texel >> 16) & 255, sg = (texel >> 8) & 255, sb = texel & 255;
            if (modulated) {
                sa = Divide255(sa * alpha);
                sr = Divide255(sr * red);
                sg = Divide255(sg * green);
                sb = Divide255(sb * blue);
            }
            if (sa == 0) continue;
            if (sa == 255) {
                *out = 0xFF000000u | (sr << 16) | (sg << 8) | sb;
                continue;
            }
            const std::uint32_t d = *out;
            const std::uint32_t keep = 255 - sa;
            const std::uint32_t da = Divide255((d >> 24) * keep) + sa;
            const std::uint32_t dr = Divide255(sr * sa + ((d >> 16) & 255) * keep);
            const std::uint32_t dg = Divide255(sg * sa + ((d >> 8) & 255) * keep);
            const std::uint32_t db = Divide255(sb * sa + (d & 255) * keep);
            *out = (da << 24) | (dr << 16) | (dg << 8) | db;
        }
    }
}

bool SoftwareRaster::BlitsLikeSdl(std::uint32_t textureFormat, std::uint8_t red, std::uint8_t green,
                                  std::uint8_t blue, std::uint8_t alpha) {
    return !Untinted(red, green, blue, alpha) || textureFormat == SDL_PIXELFORMAT_ARGB8888 ||
           textureFormat == SDL_PIXELFORMAT_ABGR8888;
}

void SoftwareRaster::Blit(SDL_Surface* target, Clip clip, const SDL_Surface* source, std::uint32_t textureFormat,
                          int sourceX, int sourceY, int width, int height, int targetX, int targetY, std::uint8_t red,
                          std::uint8_t green, std::uint8_t blue, std::uint8_t alpha) {
    if (!target || !source || alpha == 0 || !BlitsLikeSdl(textureFormat, red, green, blue, alpha)) return;
    // The source rectangle inside the source, the target one inside the clip and the
    // target, each cut moving the other by as much (as SDL's blit clips).
    auto cut = [](int& low, int& size, int limitLow, int limitHigh, int& other) {
        if (low < limitLow) {
            size -= limitLow - low;
            other += limitLow - low;
            low = limitLow;
        }
        size = std::min(size, limitHigh - low);
    };
    cut(sourceX, width, 0, source->w, targetX);
    cut(sourceY, height, 0, source->h, targetY);
    cut(targetX, width, std::max(0, clip.x), std::min(target->w, clip.x + clip.w), sourceX);
    cut(targetY, height, std::max(0, clip.y), std::min(target->h, clip.y + clip.h), sourceY);
    if (width <= 0 || height <= 0) return;

    const auto* sourcePixels = static_cast<const std::uint32_t*>(source->pixels);
    const int sourcePitch = source->pitch / 4;
    auto* targetPixels = static_cast<std::uint32_t*>(target->pixels);
    const int targetPitch = target->pitch / 4;
    const std::uint32_t* in = sourcePixels + sourceY * sourcePitch + sourceX;
    std::uint32_t* out = targetPixels + targetY * targetPitch + targetX;
    if (InReversedOrder(source)) {
        BlitRows<true>(in, sourcePitch, out, targetPitch, width, height, textureFormat, red, green, blue, alpha);
    } else {
        BlitRows<false>(in, sourcePitch, out, targetPitch, width, height, textureFormat, red, green, blue, alpha);
    }
}

void SoftwareRaster::Spread(SDL_Surface* target, Clip clip, const SDL_Surface* source, std::uint32_t textureFormat,
                            int sourceX, int sourceY, int sourceWidth, int sourceHeight, int width, int height,
                            int targetX, int targetY, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                            std::uint8_t alpha) {
    if (!target || !source || alpha == 0 || !BlitsLikeSdl(textureFormat, red, green, blue, alpha)) return;
    if ((sourceWidth != 1 && sourceWidth != width) || (sourceHeight != 1 && sourceHeight != height)) return;
    if (sourceX < 0 || sourceY < 0 || sourceWidth <= 0 || sourceHeight <= 0 || sourceX + sourceWidth > source->w ||
        sourceY + sourceHeight > source->h) {
        return;
    }
    const int left = std::max({targetX, clip.x, 0});
    const int top = std::max({targetY, clip.y, 0});
    const int right = std::min({targetX + width, clip.x + clip.w, target->w});
    const int bottom = std::min({targetY + height, clip.y + clip.h, target->h});
    if (left >= right || top >= bottom) return;
    // A repeated side reads its one texel at every pixel; the other moves with the cut.
    const bool acrossWidth = sourceWidth == 1 && width != 1;
    const bool downHeight = sourceHeight == 1 && height != 1;
    const int firstColumn = sourceX + (acrossWidth ? 0 : left - targetX);
    const int firstRow = sourceY + (downHeight ? 0 : top - targetY);

    const int sourcePitch = source->pitch / 4;
    const auto* in = static_cast<const std::uint32_t*>(source->pixels) + firstRow * sourcePitch + firstColumn;
    const int targetPitch = target->pitch / 4;
    std::uint32_t* out = static_cast<std::uint32_t*>(target->pixels) + top * targetPitch + left;
    const int inPitch = downHeight ? 0 : sourcePitch;
    if (InReversedOrder(source)) {
        SpreadRows<true>(in, inPitch, acrossWidth, out, targetPitch, right - left, bottom - top, textureFormat, red,
                         green, blue, alpha);
    } else {
        SpreadRows<false>(in, inPitch, acrossWidth, out, targetPitch, right - left, bottom - top, textureFormat, red,
                          green, blue, alpha);
    }
}

void SoftwareRaster::AllowWideRows(bool allowed) {
#if defined(RUMMY_WIDE_ROWS)
    WideRowsAllowed() = allowed;
#else
    (void)allowed;
#endif
}

void SoftwareRaster::FillRect(SDL_Surface* target, Clip clip, Clip rect, std::uint8_t red, std::uint8_t green,
                              std::uint8_t blue, std::uint8_t alpha) {
    if (!target) return;
    const int left = std::max({rect.x, clip.x, 0});
    const int top = std::max({rect.y, clip.y, 0});
    const int right = std::min({rect.x + rect.w, clip.x + clip.w, target->w});
    const int bottom = std::min({rect.y + rect.h, clip.y + clip.h, target->h});
    if (left >= right || top >= bottom) return;
    const std::uint32_t keep = 255 - alpha;
    const std::uint32_t premultiplied[4] = {DivideTruncated255(std::uint32_t{blue} * alpha),
                                            DivideTruncated255(std::uint32_t{green} * alpha),
                                            DivideTruncated255(std::uint32_t{red} * alpha), alpha};
    const std::uint32_t opaque = (premultiplied[3] << 24) | (premultiplied[2] << 16) | (premultiplied[1] << 8) |
                                 premultiplied[0];
    // The blend of a texel repeated: the premultiplied colour plus the target kept.
    RepeatedTexel fill{RepeatedTexel::Form::Truncated, {}, {}};
    for (int lane = 0; lane < 4; ++lane) {
        fill.add[lane] = static_cast<std::uint16_t>(premultiplied[lane]);
        fill.factor[lane] = static_cast<std::uint16_t>(keep);
    }
    auto* pixels = static_cast<std::uint32_t*>(target->pixels);
    const int pitch = target->pitch / 4;
    for (int row = top; row < bottom; ++row) {
        std::uint32_t* out = pixels + row * pitch;
        if (keep == 0) {
            FillRow(out + left, right - left, opaque);
        } else {
            BlendRepeatedRow<RepeatedTexel::Form::Truncated>(fill, out + left, right - left);
        }
    }
}

}  // namespace Engine
