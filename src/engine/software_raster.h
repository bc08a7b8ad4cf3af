#pragma once
// Draws pictures straight into a 32-bit ARGB surface where SDL's software renderer is
// slow. Turned and skewed quads go through SDL's generic triangle code, about ten times
// slower than a plain blit; a headless frame full of fanned cards needs this path to
// stay within its budget. Sampling is nearest-texel and blending is SDL's "blend" mode
// (colour and alpha modulated), so the pixels match what SDL would have drawn.
// Upright unscaled copies that are tinted or faded go through SDL's generic per-pixel
// blitter, three to five times slower than an untinted copy, and untinted ones through
// blitters that blend one pixel at a time; Blit draws both with the integer arithmetic
// of the routine SDL picks, four pixels at a time, so the pixels are SDL's own. A
// translucent rectangle over the whole screen (a dialog's dimming) costs SDL's blended
// fill several milliseconds a frame; FillRect blends it the same way four pixels at a time
// (eight where the processor has AVX2, as every blend here).
#include <cstdint>

#include "engine/math_types.h"

struct SDL_Surface;

namespace Engine {

class SoftwareRaster {
public:
    /// A rectangle of target pixels (y down).
    struct Clip {
        int x, y, w, h;
    };
    /// A region of the source in texel coordinates (y down).
    struct Region {
        float x, y, w, h;
    };

    /// Draws `region` of `source` (ARGB8888 or ABGR8888) into `target` (ARGB8888 or XRGB8888)
    /// through `texelToTarget`, which maps texel coordinates to target pixel
    /// coordinates, modulated by the colour bytes, inside `clip`.
    static void DrawQuad(SDL_Surface* target, Clip clip, const SDL_Surface* source, Region region,
                         const Affine2& texelToTarget, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                         std::uint8_t alpha);

    /// Whether Blit draws what SDL's blit of a texture in `textureFormat` (an SDL
    /// pixel format) would with these colour bytes: always when they tint or fade it,
    /// for ARGB8888 and ABGR8888 textures when they do not.
    static bool BlitsLikeSdl(std::uint32_t textureFormat, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                             std::uint8_t alpha);

    /// Copies the `width` x `height` texels of `source` (ARGB8888 or ABGR8888, the
    /// pixels of a texture in `textureFormat`) at (sourceX, sourceY) one for one to the pixels of
    /// `target` (ARGB8888) at (targetX, targetY), modulated by the colour bytes and
    /// blended as SDL's surface blit does (which rounds an unmodulated copy by the
    /// texture's format), inside `clip`. Draws nothing where BlitsLikeSdl says it
    /// would differ.
    static void Blit(SDL_Surface* target, Clip clip, const SDL_Surface* source, std::uint32_t textureFormat,
                     int sourceX, int sourceY, int width, int height, int targetX, int targetY, std::uint8_t red,
                     std::uint8_t green, std::uint8_t blue, std::uint8_t alpha);

    /// Draws the `sourceWidth` x `sourceHeight` texels of `source` at (sourceX, sourceY)
    /// over the `width` x `height` pixels of `target` at (targetX, targetY) as Blit
    /// draws them, a region one texel wide repeated across the width and one texel tall
    /// repeated down the height (each side otherwise as wide as its target): the
    /// edges and the middle of a nine-slice picture, which SDL's stretch would fill
    /// with those very texels. Draws nothing where a side is neither, or where Blit
    /// would not draw.
    static void Spread(SDL_Surface* target, Clip clip, const SDL_Surface* source, std::uint32_t textureFormat,
                       int sourceX, int sourceY, int sourceWidth, int sourceHeight, int width, int height,
                       int targetX, int targetY, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                       std::uint8_t alpha);

    /// Whether rows are blended eight pixels at a time where the processor has AVX2 (as
    /// they are unless told otherwise), else four at a time: the same pixels either way.
    static void AllowWideRows(bool allowed);

    /// Fills `rect` of `target` (ARGB8888) inside `clip` with the colour blended as
    /// SDL's blended fill does: the colour premultiplied by its alpha, the target kept
    /// by the rest, every product divided by 255 and truncated.
    static void FillRect(SDL_Surface* target, Clip clip, Clip rect, std::uint8_t red, std::uint8_t green,
                         std::uint8_t blue, std::uint8_t alpha);
};

}  // namespace Engine
