/*
 * Scales a picture to a given pixel size, either cropped to the target's shape or stretched whole.
 * DecodeAndFit loads a file and hands it to Fit, which allocates the target and leaves conversion,
 * cropping and scaling to FitInto. Failure comes back as null or false, and owning pointers free
 * the intermediate surfaces.
 */
#include "engine/screen_fit.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// The part of a `width` x `height` picture that covers a screen of the given shape:
/// all of one side, the middle of the other.
SDL_Rect CoverCrop(int width, int height, int screenWidth, int screenHeight) {
    // The larger ratio leaves no bare strip. A 1600 x 1200 picture on 1920 x 1080 takes max(1.2,
    // 0.9) = 1.2, so the crop is 1600 x 900 from (0, 150).
    const double scale = std::max(static_cast<double>(screenWidth) / width, static_cast<double>(screenHeight) / height);
    // The clamp keeps at least one texel for extreme shapes and stops rounding from passing the
    // picture's edge.
    const int w = std::clamp(static_cast<int>(std::lround(screenWidth / scale)), 1, width);
    const int h = std::clamp(static_cast<int>(std::lround(screenHeight / scale)), 1, height);
    return {(width - w) / 2, (height - h) / 2, w, h};
}

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

OwnedSurface ScreenFit::Fit(SDL_Surface* source, int width, int height, Shape shape) {
    if (!source || width <= 0 || height <= 0) return nullptr;
    OwnedSurface fitted(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    return fitted && FitInto(source, fitted.get(), shape) ? std::move(fitted) : nullptr;
}

bool ScreenFit::FitInto(SDL_Surface* source, SDL_Surface* target, Shape shape) {
    if (!source || !target) return false;
    if (target->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_SetError("a picture is fitted into ARGB8888 pixels only");
        return false;
    }
    // SDL stretches between surfaces of one format only.
    OwnedSurface converted(SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted) return false;
    const SDL_Rect whole{0, 0, converted->w, converted->h};
    const SDL_Rect crop = shape == Shape::Cover ? CoverCrop(converted->w, converted->h, target->w, target->h) : whole;
    // A null target rectangle means the whole target.
    return SDL_SoftStretchLinear(converted.get(), &crop, target, nullptr) == 0;
}

ScreenFit::Pixels ScreenFit::DecodeAndFit(const std::string& file, int width, int height, Shape shape) {
    Pixels made;
    made.source.reset(IMG_Load(file.c_str()));
    if (made.source) made.fitted = Fit(made.source.get(), width, height, shape);
    return made;
}

}  // namespace Engine
