#pragma once
// Reads a windowed frame back at the app's reference size. A window may have any size
// and shape: the renderer letterboxes the 16:9 picture into it with bars, and the
// picture area can be smaller or larger than the reference 1920 x 1080. A screenshot
// holds only the picture, without bars, scaled (bilinear) to the reference size, so
// that screenshots of every window size and of headless runs compare pixel for pixel
// in layout and pass the same checks.
#include <SDL.h>

namespace Engine {

/// Where the renderer puts a `width` x `height` picture inside an output of
/// `outputWidth` x `outputHeight` pixels: the whole output when the shapes agree, else
/// centred with bars above and below (a taller output) or left and right (a wider one).
SDL_Rect LetterboxArea(int outputWidth, int outputHeight, int width, int height);

/// The picture area of what `renderer` (letterboxed to `width` x `height`) holds now,
/// as a new ARGB8888 surface of `width` x `height`; null (SDL's error set) on failure.
/// The caller frees the surface.
SDL_Surface* CaptureLetterboxedFrame(SDL_Renderer* renderer, int width, int height);

}  // namespace Engine
