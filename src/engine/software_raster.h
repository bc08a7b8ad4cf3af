#pragma once
// Draws turned and skewed pictures straight into a 32-bit ARGB surface. SDL's software
// renderer draws such quads through its generic triangle code, about ten times slower
// than a plain blit; a headless frame full of fanned cards needs this path to stay
// within its budget. Sampling is nearest-texel and blending is SDL's "blend" mode
// (colour and alpha modulated), so the pixels match what SDL would have drawn.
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

    /// Draws `region` of `source` (ARGB8888) into `target` (ARGB8888 or XRGB8888)
    /// through `texelToTarget`, which maps texel coordinates to target pixel
    /// coordinates, modulated by the colour bytes, inside `clip`.
    static void DrawQuad(SDL_Surface* target, Clip clip, const SDL_Surface* source, Region region,
                         const Affine2& texelToTarget, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                         std::uint8_t alpha);
};

}  // namespace Engine
