/*
 * Numbers textures from one atomic counter shared by all threads, frees what a texture owns, and
 * wraps a whole texture as a picture.
 */
#include "engine/picture.h"

#include <SDL.h>

#include <atomic>

namespace Engine {
namespace {
std::uint64_t NextTextureId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
}  // namespace

Texture::Texture(SDL_Texture* texture, int width, int height)
    : texture_(texture), id_(NextTextureId()), width_(width), height_(height) {}
Texture::~Texture() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (pixels_) SDL_FreeSurface(pixels_);
}

void Texture::KeepPixels(SDL_Surface* pixels) {
    if (pixels_) SDL_FreeSurface(pixels_);
    pixels_ = pixels;
    // A new id, so that anything remembered under the old one no longer matches.
    id_ = NextTextureId();
}

std::shared_ptr<Picture> Picture::Whole(std::shared_ptr<Texture> texture, const std::string& name) {
    auto picture = std::make_shared<Picture>();
    // The size is read before the texture pointer is moved away; a null texture gives 0 x 0.
    picture->width = texture ? texture->Width() : 0;
    picture->height = texture ? texture->Height() : 0;
    picture->texture = std::move(texture);
    picture->name = name;
    return picture;
}

}  // namespace Engine
