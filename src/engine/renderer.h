#pragma once
// Drawing on the frame: textured quads under any 2-D affine map (fast blits when the
// map is axis-aligned, triangles otherwise), nine-slice pictures, coloured meshes and
// clipping. Coordinates are logical screen pixels with the origin at the lower left
// and y growing upwards; the renderer flips them for SDL.
#include <cstdint>
#include <vector>

#include "engine/math_types.h"
#include "engine/picture.h"
#include "engine/stretched_picture_cache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;

namespace Engine {

/// What the tree hands to a drawing component: where it is and how opaque.
struct DrawState {
    Affine2 world;
    float alpha = 1;
};

struct MeshVertex {
    Vector2 position;  // local coordinates of the graphic
    Color color;
    Vector2 uv;        // texture coordinates 0..1 (unused without a texture)
};

class Renderer {
public:
    Renderer(SDL_Renderer* renderer, int width, int height);
    SDL_Renderer* Handle() const { return renderer_; }
    /// The surface a software renderer draws on (headless runs): turned pictures whose
    /// textures kept their pixels are then drawn into it directly, much faster.
    void SetPixelTarget(SDL_Surface* surface) { pixelTarget_ = surface; }
    int Width() const { return width_; }
    /// The target's new size (a window that changed size).
    void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    int Height() const { return height_; }

    void Clear(Color color);
    /// The picture stretched over the local rectangle (x, y, w, h), mapped by `world`.
    void DrawPicture(const Picture& picture, const Affine2& world, float x, float y, float w, float h, Color color);
    /// Nine-slice: the borders keep their natural size (shrunk when the rectangle is smaller).
    void DrawSliced(const Picture& picture, const Affine2& world, float x, float y, float w, float h, Color color);
    /// A part of a picture: source rectangle in texture pixels onto the local rectangle.
    void DrawRegion(const Picture& picture, float sx, float sy, float sw, float sh, const Affine2& world, float x,
                    float y, float w, float h, Color color);
    /// A filled rectangle in local coordinates.
    void FillRect(const Affine2& world, float x, float y, float w, float h, Color color);
    /// Triangles in local coordinates; texture may be null.
    void DrawMesh(const std::vector<MeshVertex>& vertices, const std::vector<int>& indices, const Affine2& world,
                  SDL_Texture* texture = nullptr);
    /// The picture over the whole screen.
    void DrawFullScreen(const Picture& picture, Color color);

    /// Restricts drawing to a screen rectangle (lower-left origin); nested clips intersect.
    void PushClip(float x, float y, float w, float h);
    void PopClip();

    /// The pictures a software frame has stretched to the sizes it draws them at.
    const StretchedPictureCache& Stretched() const { return stretched_; }

    /// Quads drawn since the counter was reset (frame statistics).
    int DrawCalls() const { return drawCalls_; }
    void ResetDrawCalls() { drawCalls_ = 0; }

private:
    struct ClipRect {
        int x, y, w, h;
    };
    void ApplyClip();
    ClipRect CurrentClip() const;
    /// Destination borders of a nine-slice, in local units.
    struct SliceBorders {
        float left, bottom, right, top;
    };
    /// An upright nine-slice in whole pixels: the edges of its columns and rows on the
    /// target (y down) and in the texture.
    struct SliceGrid {
        int columns[4], rows[4];
        int sourceColumns[4], sourceRows[4];
        /// The source and target rectangles of one slice; false when either is empty.
        bool Cell(int row, int column, SDL_Rect& source, SDL_Rect& target) const;
    };
    /// The grid of a nine-slice that stands upright under `world` (its outer edges on
    /// whole pixels, a hair short counting, its borders whole pixels inside them, so
    /// that the slices meet exactly); false when the map turns, skews or flips it.
    bool UprightSlices(const Picture& picture, const Affine2& world, float x, float y, float w, float h,
                       SliceBorders borders, SliceGrid& grid) const;
    /// Draws the slices straight into the pixel target (corners copied, one-texel edges
    /// and middle spread, other slices stretched once and kept); false when the picture
    /// keeps no pixels or there is no pixel target.
    bool DrawSlicedPixels(const Picture& picture, const SliceGrid& grid, Color color);
    /// Draws the slices through SDL at the grid's whole pixels.
    void DrawSlicesBySdl(const Picture& picture, const SliceGrid& grid, Color color);
    /// The source region stretched to the placed rectangle's size as SDL would stretch
    /// it before its blit there, or null where SDL would stretch otherwise.
    const SDL_Surface* StretchedLikeSdl(const Texture& texture, std::uint32_t format, const SDL_Rect& source,
                                        const SDL_Rect& placed, const ClipRect& clip);

    SDL_Renderer* renderer_;
    SDL_Surface* pixelTarget_ = nullptr;
    int width_;
    int height_;
    int drawCalls_ = 0;
    std::vector<ClipRect> clips_;
    /// Half-size cards, scaled panels' text: a few megabytes hold every size a table shows.
    StretchedPictureCache stretched_{kStretchedBudgetBytes};
    static constexpr std::size_t kStretchedBudgetBytes = 8u << 20;
};

}  // namespace Engine
