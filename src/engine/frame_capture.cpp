#include "engine/frame_capture.h"

#include <cmath>
#include <cstdlib>

namespace Engine {

SDL_Rect LetterboxArea(int outputWidth, int outputHeight, int width, int height) {
    if (outputWidth <= 0 || outputHeight <= 0 || width <= 0 || height <= 0) return {0, 0, 0, 0};
    // The same arithmetic as SDL's logical size (no integer scaling), so that the area
    // read back is the area drawn.
    const float wanted = static_cast<float>(width) / height;
    const float real = static_cast<float>(outputWidth) / outputHeight;
    if (std::fabs(wanted - real) < 0.0001f) return {0, 0, outputWidth, outputHeight};
    if (wanted > real) {
        const float scale = static_cast<float>(outputWidth) / width;
        const int h = static_cast<int>(std::floor(height * scale));
        return {0, (outputHeight - h) / 2, outputWidth, h};
    }
    const float scale = static_cast<float>(outputHeight) / height;
    const int w = static_cast<int>(std::floor(width * scale));
    return {(outputWidth - w) / 2, 0, w, outputHeight};
}

SDL_Surface* CaptureLetterboxedFrame(SDL_Renderer* renderer, int width, int height) {
    int outputWidth = 0, outputHeight = 0;
    if (SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight) != 0) return nullptr;
    SDL_Surface* output = SDL_CreateRGBSurfaceWithFormat(0, outputWidth, outputHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!output) return nullptr;
    // Without the logical size the viewport is the whole output, so the read fills
    // exactly the surface made for it (bars included); the logical size comes back after.
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    const int read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, output->pixels, output->pitch);
    SDL_RenderSetLogicalSize(renderer, width, height);
    SDL_Surface* frame = read == 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)
                                   : nullptr;
    if (frame) {
        SDL_Rect picture = LetterboxArea(outputWidth, outputHeight, width, height);
        int copied = 0;
        if (picture.w == width && picture.h == height) {
            SDL_SetSurfaceBlendMode(output, SDL_BLENDMODE_NONE);
            copied = SDL_BlitSurface(output, &picture, frame, nullptr);
        } else {
            copied = SDL_SoftStretchLinear(output, &picture, frame, nullptr);
        }
        if (copied != 0) {
            SDL_FreeSurface(frame);
            frame = nullptr;
        }
    }
    SDL_FreeSurface(output);
    return frame;
}

}  // namespace Engine
