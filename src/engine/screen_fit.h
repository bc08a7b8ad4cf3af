#pragma once
// ScreenFit: a picture's pixels fitted once to the pixels of a screen, so that a picture
// shown over the whole screen is drawn at its own size (a plain copy) instead of being
// stretched at every frame. It touches no renderer and no shared state, so it may run on
// worker threads; the texture is made from its result on the main thread.
#include <memory>
#include <string>

struct SDL_Surface;

namespace Engine {

/// Frees an SDL surface.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
/// An SDL surface with one owner.
using OwnedSurface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class ScreenFit {
public:
    enum class Shape {
        /// The middle of the picture cut to the screen's shape, then scaled (no distortion).
        Cover,
        /// The whole picture stretched to the screen, as an image over the whole screen
        /// is drawn.
        Stretch,
    };
    /// A picture file's pixels as decoded, and fitted to a screen.
    struct Pixels {
        OwnedSurface source;  // null when the file could not be read (IMG_GetError says why)
        OwnedSurface fitted;  // null when it could not be fitted (SDL_GetError says why)
    };

    /// `source` fitted to a `width` x `height` screen with SDL's linear stretch, in the
    /// ARGB8888 format; null when SDL fails.
    static OwnedSurface Fit(SDL_Surface* source, int width, int height, Shape shape);
    /// `source` fitted into `target`, an ARGB8888 surface of the screen's size whose
    /// memory is given (a texture's own pixels): the same pixels as Fit; false when SDL
    /// fails or `target` is of another format.
    static bool FitInto(SDL_Surface* source, SDL_Surface* target, Shape shape);
    /// Decodes a picture file and fits it.
    static Pixels DecodeAndFit(const std::string& file, int width, int height, Shape shape);
};

}  // namespace Engine
