#pragma once
// A picture: a region of a GPU texture with its natural size and optional slice
// borders (nine-slice drawing keeps the corners unscaled). Pictures are shared by
// std::shared_ptr; the texture is freed with its last picture.
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Texture;
struct SDL_Surface;

namespace Engine {

/// Owns one SDL texture and, in headless runs, its pixels (ARGB8888 or ABGR8888: lent
/// by a software renderer's texture, or a copy) for the renderer's own drawing.
class Texture {
public:
    Texture(SDL_Texture* texture, int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    SDL_Texture* Handle() const { return texture_; }
    /// An identity of the texture and its kept pixels that no other texture, nor these
    /// pixels replaced, ever has again (unlike an address, which a later texture may get).
    std::uint64_t Id() const { return id_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Takes ownership of a surface of the texture's pixels (ARGB8888 or ABGR8888).
    void KeepPixels(SDL_Surface* pixels);
    /// The kept pixels, or null.
    const SDL_Surface* Pixels() const { return pixels_; }

private:
    SDL_Texture* texture_;
    std::uint64_t id_;
    int width_;
    int height_;
    SDL_Surface* pixels_ = nullptr;
};

struct Picture {
    std::shared_ptr<Texture> texture;
    /// The region of the texture, in texture pixels (y down as in the texture).
    int x = 0, y = 0, width = 0, height = 0;
    /// Slice borders in texture pixels: left, bottom, right, top.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    std::string name;

    bool HasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }
    /// The whole texture as one picture.
    static std::shared_ptr<Picture> Whole(std::shared_ptr<Texture> texture, const std::string& name);
    /// A copy of this picture (same texture) that can carry other borders.
    std::shared_ptr<Picture> Copy() const { return std::make_shared<Picture>(*this); }
};

using PicturePtr = std::shared_ptr<Picture>;

}  // namespace Engine
