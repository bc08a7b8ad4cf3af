/*
 * Turns draw requests into either direct writes to a software target's pixels or SDL render calls,
 * choosing by the map, the texture and whether a pixel target is set. Region drawing is the hub:
 * whole pictures and turned nine-slices pass through it, and it falls back to the mesh path when a
 * turned texture has no kept pixels. Direct writes bypass SDL's queue, so each such path flushes
 * that queue first to keep the painting order. The top of the clip stack is the one clip for both
 * routes: SDL is told of it at each change, and the rasteriser gets it with each call.
 */
#include "engine/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/software_raster.h"

namespace Engine {
namespace {
// Off-diagonal terms below this count as no turn or skew. Across 1000 units the ignored part moves
// a point by less than 0.1 pixel.
constexpr float kAxisEpsilon = 1e-4f;
// How far short of a pixel's edge a rectangle's edge may end and still count as
// reaching it: what the float sums of a moved object's corners lose.
constexpr float kPixelSlack = 1.f / 256;
}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, int width, int height)
    : renderer_(renderer), width_(width), height_(height) {
    // Blending is the resting state of the renderer. Translucent fills rely on it, and the mesh
    // path, which switches it off for a moment, puts it back.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Renderer::Clear(Color color) {
    SDL_SetRenderDrawColor(renderer_, ChannelByte(color.r), ChannelByte(color.g), ChannelByte(color.b),
                           ChannelByte(color.a));
    // SDL clears the entire target here, whatever clip is set.
    SDL_RenderClear(renderer_);
}

void Renderer::DrawPicture(const Picture& picture, const Affine2& world, float x, float y, float w, float h,
                           Color color) {
    DrawRegion(picture, static_cast<float>(picture.x), static_cast<float>(picture.y),
               static_cast<float>(picture.width), static_cast<float>(picture.height), world, x, y, w, h, color);
}

// Tries the cheapest route first: an upright picture is blitted by the rasteriser if that gives
// SDL's result, otherwise copied by SDL; a turned one is rasterised texel by texel, or drawn as
// two triangles. The source is in texels counted from the top of the texture, the destination in
// local units with y up.
void Renderer::DrawRegion(const Picture& picture, float sx, float sy, float sw, float sh, const Affine2& world,
                          float x, float y, float w, float h, Color color) {
    // A negative width or height is allowed and mirrors the picture, so only zero is refused for
    // the destination, while the source must be positive.
    if (!picture.texture || color.a <= 0.002f || w == 0 || h == 0 || sw <= 0 || sh <= 0) return;
    SDL_Texture* texture = picture.texture->Handle();
    ++drawCalls_;
    if (std::fabs(world.b) < kAxisEpsilon && std::fabs(world.c) < kAxisEpsilon) {
        Vector2 p0 = world.Apply({x, y});
        Vector2 p1 = world.Apply({x + w, y + h});
        // SDL wants the top left corner with y down, so the higher of the two world y values gives
        // the top. On a target 600 high, a rectangle from y 100 to y 300 starts at row 300.
        SDL_FRect dest{std::min(p0.x, p1.x), static_cast<float>(height_) - std::max(p0.y, p1.y),
                       std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
        if (dest.w < 0.01f || dest.h < 0.01f) return;
        SDL_Rect source{static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)),
                        static_cast<int>(std::lround(sw)), static_cast<int>(std::lround(sh))};
        const Uint8 red = ChannelByte(color.r), green = ChannelByte(color.g), blue = ChannelByte(color.b);
        const Uint8 alpha = ChannelByte(color.a);
        int flip = SDL_FLIP_NONE;
        // The destination has lost its signs through min and fabs, so mirroring is worked out
        // here. A negative scale and a negative width cancel each other out, and only one of the
        // two alone flips the picture.
        if ((world.a < 0) != (w < 0)) flip |= SDL_FLIP_HORIZONTAL;
        if ((world.d < 0) != (h < 0)) flip |= SDL_FLIP_VERTICAL;
        // SDL's software renderer places a copy at the truncated rectangle and blits it
        // unscaled when that rectangle has the source's size.
        const SDL_Rect placed{static_cast<int>(dest.x), static_cast<int>(dest.y), static_cast<int>(dest.w),
                              static_cast<int>(dest.h)};
        // A destination at 10.7 with a width of 20.6 is placed at 10 with a width of 20, so a
        // source 20 texels wide still counts as unscaled.
        Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
        // The order of these tests matters: the query fills in the format that the last test
        // reads. Flipped pictures are left to SDL.
        if (flip == SDL_FLIP_NONE && picture.texture->Pixels() && pixelTarget_ &&
            SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) == 0 &&
            SoftwareRaster::BlitsLikeSdl(format, red, green, blue, alpha)) {
            const ClipRect clip = CurrentClip();
            // At equal size the texture's own pixels serve. Otherwise a stretched copy is asked
            // for, and a null answer sends the picture on to SDL's copy below.
            const SDL_Surface* pixels = placed.w == source.w && placed.h == source.h
                                            ? picture.texture->Pixels()
                                            : StretchedLikeSdl(*picture.texture, format, source, placed, clip);
            if (pixels) {
                const bool stretched = pixels != picture.texture->Pixels();
                // SDL queues its draws. Without the flush, something drawn earlier would be
                // painted later, over this picture.
                SDL_RenderFlush(renderer_);
                // A stretched surface holds just the requested region, so reading starts at its
                // corner; the texture's own pixels are read from the region's place in them.
                SoftwareRaster::Blit(pixelTarget_, {clip.x, clip.y, clip.w, clip.h}, pixels, format,
                                     stretched ? 0 : source.x, stretched ? 0 : source.y, placed.w, placed.h, placed.x,
                                     placed.y, red, green, blue, alpha);
                return;
            }
        }
        // Tint and opacity are stored on the texture and outlast the call, so they are set before
        // each copy instead of being assumed neutral.
        SDL_SetTextureColorMod(texture, red, green, blue);
        SDL_SetTextureAlphaMod(texture, alpha);
        if (flip == SDL_FLIP_NONE) {
            SDL_RenderCopyF(renderer_, texture, &source, &dest);
        } else {
            SDL_RenderCopyExF(renderer_, texture, &source, &dest, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        }
        return;
    }
    // The first map sends the region's left edge to x and its top row to y + h, with v running
    // down while local y runs up. For sx 10, sw 20, x 0 and w 40 the scale is 2 and the offset
    // -20, so texel 10 lands on 0 and texel 30 on 40.
    if (const SDL_Surface* pixels = picture.texture->Pixels(); pixels && pixelTarget_) {
        // Texel (u, v) -> local point -> world point -> target pixel (y down).
        const Affine2 texelToLocal{w / sw, 0, 0, -h / sh, x - sx * w / sw, y + h + sy * h / sh};
        // Mirrors y at the target's height. In the product below the rightmost map applies first,
        // so this one comes last.
        const Affine2 worldToTarget{1, 0, 0, -1, 0, static_cast<float>(height_)};
        const ClipRect clip = CurrentClip();
        // What SDL has queued must land first.
        SDL_RenderFlush(renderer_);
        SoftwareRaster::DrawQuad(pixelTarget_, {clip.x, clip.y, clip.w, clip.h}, pixels, {sx, sy, sw, sh},
                                 worldToTarget * world * texelToLocal, ChannelByte(color.r), ChannelByte(color.g),
                                 ChannelByte(color.b), ChannelByte(color.a));
        return;
    }
    const float tw = static_cast<float>(picture.texture->Width());
    const float th = static_cast<float>(picture.texture->Height());
    float u0 = sx / tw, u1 = (sx + sw) / tw, v0 = sy / th, v1 = (sy + sh) / th;
    // Corners run from the lower left round to the upper left. The lower ones take v1, because v
    // grows downwards in the texture while y grows upwards here.
    std::vector<MeshVertex> quad{{{x, y}, color, {u0, v1}},
                                 {{x + w, y}, color, {u1, v1}},
                                 {{x + w, y + h}, color, {u1, v0}},
                                 {{x, y + h}, color, {u0, v0}}};
    DrawMesh(quad, {0, 1, 2, 0, 2, 3}, world, texture);
}

// An upright picture is laid out on whole pixels so that its slices leave no seams. Other maps
// cannot use such a grid, and there each slice is drawn as a region of its own under the full map.
void Renderer::DrawSliced(const Picture& picture, const Affine2& world, float x, float y, float w, float h,
                          Color color) {
    if (!picture.HasBorder()) {
        DrawPicture(picture, world, x, y, w, h, color);
        return;
    }
    float l = picture.borderLeft, r = picture.borderRight, b = picture.borderBottom, t = picture.borderTop;
    // Destination borders shrink together when the rectangle is smaller than both.
    float fx = (l + r) > std::fabs(w) ? std::fabs(w) / (l + r) : 1.f;
    float fy = (b + t) > std::fabs(h) ? std::fabs(h) / (b + t) : 1.f;
    // With left and right borders of 20 in a width of 30 the factor is 0.75, so each becomes 15
    // and nothing is left for the middle column. The two directions shrink independently.
    float dl = l * fx, dr = r * fx, db = b * fy, dt = t * fy;
    if (SliceGrid grid; UprightSlices(picture, world, x, y, w, h, {dl, db, dr, dt}, grid)) {
        if (color.a <= 0.002f) return;
        // The pixel route either draws the complete grid or refuses before touching the target, so
        // the fallback never blends a slice twice.
        if (!DrawSlicedPixels(picture, grid, color)) DrawSlicesBySdl(picture, grid, color);
        return;
    }
    float srcX[4] = {static_cast<float>(picture.x), picture.x + l, picture.x + picture.width - r,
                     static_cast<float>(picture.x + picture.width)};
    // Source rows from the top of the texture region.
    float srcY[4] = {static_cast<float>(picture.y), picture.y + t, picture.y + picture.height - b,
                     static_cast<float>(picture.y + picture.height)};
    float dstX[4] = {x, x + dl, x + w - dr, x + w};
    // Stored in descending order so that index by index it pairs with the source rows, which count
    // down from the texture's top.
    float dstY[4] = {y + h, y + h - dt, y + db, y};  // top to bottom
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            float sw = srcX[col + 1] - srcX[col];
            float sh = srcY[row + 1] - srcY[row];
            float dw = dstX[col + 1] - dstX[col];
            float dh = dstY[row] - dstY[row + 1];
            // Drops slices with no area, such as the column of a zero border or a middle that
            // shrank away.
            if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) continue;
            // The region call takes the lower edge of the rectangle, which is the next entry of
            // the descending rows.
            DrawRegion(picture, srcX[col], srcY[row], sw, sh, world, dstX[col], dstY[row + 1], dw, dh, color);
        }
    }
}

// Success also promises a texture that is not null and a positive scale, which the two functions
// that draw the grid depend on. On failure the grid is left unfilled.
bool Renderer::UprightSlices(const Picture& picture, const Affine2& world, float x, float y, float w, float h,
                             SliceBorders borders, SliceGrid& grid) const {
    if (!picture.texture || std::fabs(world.b) >= kAxisEpsilon || std::fabs(world.c) >= kAxisEpsilon ||
        world.a <= 0 || world.d <= 0 || w <= 0 || h <= 0) {
        return false;
    }
    // The outer edges land on the pixels whose left or top edge they reach (a hair short
    // counts, so that a rectangle of whole pixels keeps its width wherever it stands),
    // and the borders are whole pixels inside them: every slice meets the next one
    // exactly, and a border at its own size is copied as it is.
    auto pixelEdge = [](float value) { return static_cast<int>(std::floor(value + kPixelSlack)); };
    const Vector2 lowerLeft = world.Apply({x, y});
    const Vector2 upperRight = world.Apply({x + w, y + h});
    int* columns = grid.columns;
    int* rows = grid.rows;
    // An edge at 99.998 counts as pixel 100, since adding 1/256 carries it past the whole number,
    // while 99.99 stays on pixel 99.
    columns[0] = pixelEdge(lowerLeft.x);
    columns[3] = pixelEdge(upperRight.x);
    // The upper world edge gives the first row, because rows count downwards.
    rows[0] = pixelEdge(static_cast<float>(height_) - upperRight.y);
    rows[3] = pixelEdge(static_cast<float>(height_) - lowerLeft.y);
    // The min and max keep the edges in ascending order when rounding makes the borders overlap;
    // the left and top borders then win. A width of 5 with borders of 2.5 rounds both to 3: the
    // left takes pixels 0 to 3, the middle is empty and the right gets the remaining 2.
    columns[1] = std::min(columns[3], columns[0] + static_cast<int>(std::lround(borders.left * world.a)));
    columns[2] = std::max(columns[1], columns[3] - static_cast<int>(std::lround(borders.right * world.a)));
    rows[1] = std::min(rows[3], rows[0] + static_cast<int>(std::lround(borders.top * world.d)));
    rows[2] = std::max(rows[1], rows[3] - static_cast<int>(std::lround(borders.bottom * world.d)));
    // The picture's slices in texels, rows from the top of the texture.
    const int left = static_cast<int>(std::lround(picture.borderLeft));
    const int right = static_cast<int>(std::lround(picture.borderRight));
    const int top = static_cast<int>(std::lround(picture.borderTop));
    const int bottom = static_cast<int>(std::lround(picture.borderBottom));
    // Source edges are whole texels too, so at scale 1 a border has equal source and target sizes
    // and needs no stretching.
    const int sourceColumns[4] = {picture.x, picture.x + left, picture.x + picture.width - right,
                                  picture.x + picture.width};
    const int sourceRows[4] = {picture.y, picture.y + top, picture.y + picture.height - bottom,
                               picture.y + picture.height};
    std::copy(sourceColumns, sourceColumns + 4, grid.sourceColumns);
    std::copy(sourceRows, sourceRows + 4, grid.sourceRows);
    return true;
}

// Neighbouring cells share an edge value, so they neither overlap nor leave a gap. Both rectangles
// are written even when the answer is false.
bool Renderer::SliceGrid::Cell(int row, int column, SDL_Rect& source, SDL_Rect& target) const {
    source = {sourceColumns[column], sourceRows[row], sourceColumns[column + 1] - sourceColumns[column],
              sourceRows[row + 1] - sourceRows[row]};
    target = {columns[column], rows[row], columns[column + 1] - columns[column], rows[row + 1] - rows[row]};
    return source.w > 0 && source.h > 0 && target.w > 0 && target.h > 0;
}

bool Renderer::DrawSlicedPixels(const Picture& picture, const SliceGrid& grid, Color color) {
    const Texture* texture = picture.texture.get();
    Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
    // Each reason to refuse is checked here, before the first slice is drawn, because the caller
    // takes false to mean that the target is untouched.
    if (!pixelTarget_ || !texture->Pixels() ||
        SDL_QueryTexture(texture->Handle(), &format, nullptr, nullptr, nullptr) != 0 ||
        (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888)) {
        return false;
    }
    const Uint8 red = ChannelByte(color.r), green = ChannelByte(color.g), blue = ChannelByte(color.b);
    const Uint8 alpha = ChannelByte(color.a);
    const ClipRect clip = CurrentClip();
    const SoftwareRaster::Clip rasterClip{clip.x, clip.y, clip.w, clip.h};
    // One flush covers all nine slices, as the loop draws by the rasteriser alone.
    SDL_RenderFlush(renderer_);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            SDL_Rect source, target;
            if (!grid.Cell(row, column, source, target)) continue;
            ++drawCalls_;
            // Slices at their own size are copied, which at scale 1 covers the corners.
            if (target.w == source.w && target.h == source.h) {
                SoftwareRaster::Blit(pixelTarget_, rasterClip, texture->Pixels(), format, source.x, source.y, target.w,
                                     target.h, target.x, target.y, red, green, blue, alpha);
            } else if ((source.w == 1 || target.w == source.w) && (source.h == 1 || target.h == source.h)) {
                // In each direction the slice keeps its size or has a single texel to repeat, for
                // example an edge 1 by 12 texels drawn 80 by 12 pixels. No stretched copy has to
                // be made or kept for it.
                SoftwareRaster::Spread(pixelTarget_, rasterClip, texture->Pixels(), format, source.x, source.y,
                                       source.w, source.h, target.w, target.h, target.x, target.y, red, green, blue,
                                       alpha);
            } else if (const SDL_Surface* stretched = stretched_.Stretched(
                           *texture, {source.x, source.y, source.w, source.h}, target.w, target.h)) {
                SoftwareRaster::Blit(pixelTarget_, rasterClip, stretched, format, 0, 0, target.w, target.h, target.x,
                                     target.y, red, green, blue, alpha);
            }
        }
    }
    return true;
}

void Renderer::DrawSlicesBySdl(const Picture& picture, const SliceGrid& grid, Color color) {
    SDL_Texture* texture = picture.texture->Handle();
    // The nine slices share one texture, so its tint and opacity are set once for the loop.
    SDL_SetTextureColorMod(texture, ChannelByte(color.r), ChannelByte(color.g), ChannelByte(color.b));
    SDL_SetTextureAlphaMod(texture, ChannelByte(color.a));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            SDL_Rect source, target;
            if (!grid.Cell(row, column, source, target)) continue;
            ++drawCalls_;
            // The integer form of the copy keeps the grid's exact edges.
            SDL_RenderCopy(renderer_, texture, &source, &target);
        }
    }
}

void Renderer::FillRect(const Affine2& world, float x, float y, float w, float h, Color color) {
    if (color.a <= 0.002f) return;
    ++drawCalls_;
    if (std::fabs(world.b) < kAxisEpsilon && std::fabs(world.c) < kAxisEpsilon) {
        Vector2 p0 = world.Apply({x, y});
        Vector2 p1 = world.Apply({x + w, y + h});
        SDL_FRect rect{std::min(p0.x, p1.x), static_cast<float>(height_) - std::max(p0.y, p1.y),
                       std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
        const Uint8 red = ChannelByte(color.r), green = ChannelByte(color.g), blue = ChannelByte(color.b);
        const Uint8 alpha = ChannelByte(color.a);
        if (pixelTarget_) {
            // As SDL's software renderer places a filled rectangle: truncated, at least a
            // pixel each way.
            const ClipRect clip = CurrentClip();
            SDL_RenderFlush(renderer_);
            SoftwareRaster::FillRect(pixelTarget_, {clip.x, clip.y, clip.w, clip.h},
                                     {static_cast<int>(rect.x), static_cast<int>(rect.y),
                                      std::max(static_cast<int>(rect.w), 1), std::max(static_cast<int>(rect.h), 1)},
                                     red, green, blue, alpha);
            return;
        }
        SDL_SetRenderDrawColor(renderer_, red, green, blue, alpha);
        SDL_RenderFillRectF(renderer_, &rect);
        return;
    }
    // A turned rectangle goes out as two triangles. Without a texture the empty texture
    // coordinates are not read.
    std::vector<MeshVertex> quad{{{x, y}, color, {}}, {{x + w, y}, color, {}}, {{x + w, y + h}, color, {}},
                                 {{x, y + h}, color, {}}};
    DrawMesh(quad, {0, 1, 2, 0, 2, 3}, world, nullptr);
}

// Maps the vertices to target pixels on the processor and hands them to SDL in one call. Colours
// travel with the vertices, so one mesh can hold gradients.
void Renderer::DrawMesh(const std::vector<MeshVertex>& vertices, const std::vector<int>& indices,
                        const Affine2& world, SDL_Texture* texture) {
    if (vertices.empty()) return;
    ++drawCalls_;
    std::vector<SDL_Vertex> out;
    out.reserve(vertices.size());
    bool opaque = true;
    for (const MeshVertex& v : vertices) {
        Vector2 p = world.Apply(v.position);
        SDL_Vertex sv;
        sv.position = {p.x, static_cast<float>(height_) - p.y};
        sv.color = {ChannelByte(v.color.r), ChannelByte(v.color.g), ChannelByte(v.color.b), ChannelByte(v.color.a)};
        sv.tex_coord = {v.uv.x, v.uv.y};
        // A single translucent vertex is enough to require blending for the whole mesh.
        opaque = opaque && sv.color.a == 255;
        out.push_back(sv);
    }
    if (texture) {
        // An earlier picture may have left its tint on the texture. The vertex colours already
        // carry the tint wanted here, and the two would multiply.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    // Opaque colours blend to themselves: an untextured opaque mesh is copied, which
    // SDL's software triangles do about twice as fast.
    const bool copy = opaque && !texture;
    if (copy) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // With no indices SDL takes the vertices in order, three to a triangle.
    SDL_RenderGeometry(renderer_, texture, out.data(), static_cast<int>(out.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
    // Fills drawn through SDL later expect blending, so the mode must not stay switched off.
    if (copy) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Renderer::DrawFullScreen(const Picture& picture, Color color) {
    DrawPicture(picture, Affine2{}, 0, 0, static_cast<float>(width_), static_cast<float>(height_), color);
}

void Renderer::PushClip(float x, float y, float w, float h) {
    // On a target 600 high, a clip at y 100 with height 200 has its top at row 300.
    ClipRect rect{static_cast<int>(std::floor(x)), static_cast<int>(std::floor(height_ - (y + h))),
                  static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h))};
    // Each entry is stored already cut by the one below it, so the top alone is the effective clip
    // and removing it restores the outer one. Rectangles that do not meet give a size of 0, never
    // a negative one.
    if (!clips_.empty()) {
        const ClipRect& outer = clips_.back();
        int x0 = std::max(rect.x, outer.x), y0 = std::max(rect.y, outer.y);
        int x1 = std::min(rect.x + rect.w, outer.x + outer.w), y1 = std::min(rect.y + rect.h, outer.y + outer.h);
        rect = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    clips_.push_back(rect);
    ApplyClip();
}

void Renderer::PopClip() {
    // A pop on an empty stack is tolerated and leaves clipping off.
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

Renderer::ClipRect Renderer::CurrentClip() const {
    // The rasteriser writes to the surface without SDL's clip, so it needs explicit bounds even
    // when nothing was pushed: then they are the whole target.
    return clips_.empty() ? ClipRect{0, 0, width_, height_} : clips_.back();
}

const SDL_Surface* Renderer::StretchedLikeSdl(const Texture& texture, Uint32 format, const SDL_Rect& source,
                                              const SDL_Rect& placed, const ClipRect& clip) {
    // SDL's software renderer stretches a texture of linear scale mode (4-byte texels)
    // into a temporary of the placed size and blits that: from the whole source region
    // when the placed rectangle leaves the target, else from the part the clip keeps,
    // which is the whole region only when the clip cuts nothing off.
    SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;
    // The scale mode is read from the texture because it decides which stretching SDL would do;
    // when the query fails or the mode is not linear, the picture is left to SDL.
    if (placed.w <= 0 || placed.h <= 0 || SDL_GetTextureScaleMode(texture.Handle(), &scaleMode) != 0 ||
        scaleMode != SDL_ScaleModeLinear ||
        (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888)) {
        return nullptr;
    }
    const bool leavesTarget =
        placed.x < 0 || placed.y < 0 || placed.x + placed.w > width_ || placed.y + placed.h > height_;
    const bool clipped = placed.x < clip.x || placed.y < clip.y || placed.x + placed.w > clip.x + clip.w ||
                         placed.y + placed.h > clip.y + clip.h;
    // On a target 800 wide, a picture 40 wide at x 780 sticks out and is stretched whole, whatever
    // the clip. One at x 100 under a clip that starts at 120 lies inside the target but is cut, so
    // it goes to SDL.
    if (!leavesTarget && clipped) return nullptr;
    return stretched_.Stretched(texture, {source.x, source.y, source.w, source.h}, placed.w, placed.h);
}

void Renderer::ApplyClip() {
    if (clips_.empty()) {
        // A null rectangle switches SDL's clipping off.
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect rect{clips_.back().x, clips_.back().y, clips_.back().w, clips_.back().h};
    SDL_RenderSetClipRect(renderer_, &rect);
}

}  // namespace Engine
