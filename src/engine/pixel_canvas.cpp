/*
 * Paints shapes and text by working out a coverage for each pixel and blending the colour over a
 * canvas of floats. Most shapes take a signed distance at the pixel centre and pass it through
 * Coverage to Blend; polygons count samples instead, and text uses ink that is rendered once and
 * cached. Blur, clip, recolour and clear rewrite the pixels directly. The ink cache is shared by
 * all threads under a lock, while the scope that forbids rendering new ink belongs to one thread.
 * Export goes through ToSurface, which turns the floats into bytes.
 */
#include "engine/pixel_canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

#include "engine/assets.h"

namespace Engine {

namespace {

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

/// Signed distance from (px, py) to a rounded rectangle (negative inside).
float RoundedRectDistance(float px, float py, float x, float y, float w, float h, float radius) {
    // A radius over half the shorter side is cut to that half: a 40 x 20 box with radius 50 is
    // drawn with radius 10.
    radius = std::min(radius, std::min(w, h) / 2);
    float cx = x + w / 2, cy = y + h / 2;
    // By symmetry one quadrant is enough: qx and qy tell how far the point lies beyond the inner
    // box whose corners are the centres of the corner arcs. For a 20 x 10 box at (0, 0) with
    // radius 2 and the point (21, 5), qx = 11 - 8 = 3 and qy = 0 - 3 = -3, so outside is 3, inside
    // is 0 and the distance is 3 - 2 = 1.
    float qx = std::abs(px - cx) - (w / 2 - radius);
    float qy = std::abs(py - cy) - (h / 2 - radius);
    float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
    float outside = std::sqrt(ox * ox + oy * oy);
    float inside = std::min(std::max(qx, qy), 0.f);
    return outside + inside - radius;
}

/// Coverage of a pixel (centre at +0.5) by a shape at signed distance d.
float Coverage(float d) { return Clamp01(0.5f - d); }

// Even-odd test: each edge, the closing one from last point to first included, flips the result
// when a ray going right from the point crosses it.
bool InsidePolygon(const std::vector<Vector2>& points, float px, float py) {
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vector2& a = points[i];
        const Vector2& b = points[j];
        // The two y tests differ only for an edge that spans the ray's height, so a horizontal
        // edge never reaches the division by b.y - a.y, which would be zero.
        if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

/// The inked part of a text rendered in white: its coverage, cropped to the ink.
struct Ink {
    int width = 0, height = 0;
    std::vector<std::uint8_t> alpha;
    std::uint8_t Alpha(int x, int y) const { return alpha[y * width + x]; }
};

// Renders in white and keeps only the alpha, so one ink serves every text colour. A missing font,
// an empty text, a failed SDL call or a text without a visible pixel gives an ink of size zero.
Ink Render(const std::string& text, const std::string& font, int pixelSize) {
    Ink ink;
    TTF_Font* face = Engine::Assets::LoadFont(font, pixelSize);
    if (!face || text.empty()) return ink;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return ink;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return ink;
    // In RGBA32 the alpha is the fourth byte in memory on every platform. Rows are pitch bytes
    // apart, which can be more than 4 * w.
    auto at = [&](int x, int y) { return static_cast<const std::uint8_t*>(surface->pixels)[y * surface->pitch + x * 4 + 3]; };
    // The bounds start inside out, so a blank surface leaves right at -1 and the crop is skipped.
    // Ink in columns 3 to 7 gives a width of 7 - 3 + 1 = 5.
    int left = surface->w, top = surface->h, right = -1, bottom = -1;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (at(x, y) == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right >= left) {
        ink.width = right - left + 1;
        ink.height = bottom - top + 1;
        ink.alpha.resize(ink.width * ink.height);
        for (int y = 0; y < ink.height; ++y) {
            for (int x = 0; x < ink.width; ++x) ink.alpha[y * ink.width + x] = at(left + x, top + y);
        }
    }
    SDL_FreeSurface(surface);
    return ink;
}

/// The ink of a text, rendered once per text, font and size (a card face repeats its
/// pips); null when nothing could be rendered.
/// The ink scope of this thread (PixelCanvas::RenderedInkOnly), or null.
thread_local PixelCanvas::RenderedInkOnly* renderedInkOnly = nullptr;

const Ink* InkFor(const std::string& text, const std::string& font, int pixelSize) {
    // Worker threads read the ink while the main thread may render more; entries are
    // never removed, so a pointer stays good after the lock. Never destroyed either: a
    // worker may still paint while the program ends.
    struct KeptInk {
        std::mutex guard;
        std::map<std::tuple<std::string, std::string, int>, Ink> inks;
    };
    static KeptInk& kept = *new KeptInk;
    // Held while rendering too, so two threads never render the same ink twice, but a reader may
    // wait for another thread's rendering.
    const std::lock_guard<std::mutex> lock(kept.guard);
    auto& cache = kept.inks;
    auto key = std::make_tuple(text, font, pixelSize);
    auto it = cache.find(key);
    if (it == cache.end()) {
        // Inside a RenderedInkOnly scope a miss is noted and the text left out; ink already in the
        // cache is still returned.
        if (renderedInkOnly) {
            renderedInkOnly->MarkMissing();
            return nullptr;
        }
        Ink ink = Render(text, font, pixelSize);
        // A font that is missing now may be found later: only keep real ink.
        if (ink.alpha.empty()) return nullptr;
        // Inserting into a std::map does not move its other entries, so pointers handed out
        // earlier stay valid.
        it = cache.emplace(key, std::move(ink)).first;
    }
    return &it->second;
}

}  // namespace

// Scopes nest: each keeps the one it replaced and its destructor puts that back, so they must end
// in reverse order on the thread that made them. A miss marks the innermost scope only.
PixelCanvas::RenderedInkOnly::RenderedInkOnly() : outer(renderedInkOnly) { renderedInkOnly = this; }

PixelCanvas::RenderedInkOnly::~RenderedInkOnly() { renderedInkOnly = outer; }

// Sizes below 1 become 1. The pixel count needs this->width and this->height, since the bare names
// mean the unclamped parameters, and it relies on pixels being declared after both.
PixelCanvas::PixelCanvas(int width, int height)
    : width(std::max(width, 1)), height(std::max(height, 1)), pixels(this->width * this->height, Color::Clear()) {}

void PixelCanvas::Blend(int x, int y, Color color, float coverage) {
    // Pixels off the canvas are dropped here, so DrawText can paint past the edges without
    // clipping.
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    float sa = color.a * Clamp01(coverage);
    if (sa <= 0) return;
    Color& d = pixels[y * width + x];
    if (sa >= 1) {
        d = color;
        return;
    }
    // Colours are weighted by their opacity and divided by the resulting one. White at half
    // coverage over opaque black gives outA = 0.5 + 1 * 0.5 = 1 and channels of 0.5; over a
    // transparent pixel the channels stay 1 and only the alpha becomes 0.5.
    float outA = sa + d.a * (1 - sa);
    if (outA <= 0) return;
    d.r = (color.r * sa + d.r * d.a * (1 - sa)) / outA;
    d.g = (color.g * sa + d.g * d.a * (1 - sa)) / outA;
    d.b = (color.b * sa + d.b * d.a * (1 - sa)) / outA;
    d.a = outA;
}

Color PixelCanvas::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    return pixels[y * width + x];
}

// Goes through Blend, so a translucent colour tints what is already there instead of replacing it.
void PixelCanvas::Fill(Color color) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) Blend(x, y, color, 1);
    }
}

void PixelCanvas::FillRoundedRect(float x, float y, float w, float h, float radius, Color color) {
    // The box is widened for the soft edge and cut to the canvas; x1 and y1 are exclusive.
    int x0 = std::max(0, static_cast<int>(std::floor(x)) - 1), x1 = std::min(width, static_cast<int>(std::ceil(x + w)) + 1);
    int y0 = std::max(0, static_cast<int>(std::floor(y)) - 1), y1 = std::min(height, static_cast<int>(std::ceil(y + h)) + 1);
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            // A distance of -0.5 or less covers the pixel fully, 0 by half, 0.5 or more not at
            // all. With the left edge at 2.25, away from the corners, pixel 2 has its centre at
            // 2.5, distance -0.25 and coverage 0.75.
            Blend(px, py, color, Coverage(RoundedRectDistance(px + 0.5f, py + 0.5f, x, y, w, h, radius)));
        }
    }
}

void PixelCanvas::StrokeRoundedRect(float x, float y, float w, float h, float radius, float thickness, Color color) {
    int x0 = std::max(0, static_cast<int>(std::floor(x)) - 1), x1 = std::min(width, static_cast<int>(std::ceil(x + w)) + 1);
    int y0 = std::max(0, static_cast<int>(std::floor(y)) - 1), y1 = std::min(height, static_cast<int>(std::ceil(y + h)) + 1);
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            // With thickness 2, a centre at d = -1 is fully covered by both terms below, while at
            // d = -5 the second one gets 5 - 2 = 3 and yields nothing.
            float d = RoundedRectDistance(px + 0.5f, py + 0.5f, x, y, w, h, radius);
            // Inside the outer edge and outside the inner one.
            float coverage = std::min(Coverage(d), Coverage(-d - thickness));
            Blend(px, py, color, coverage);
        }
    }
}

void PixelCanvas::FillEllipse(float cx, float cy, float rx, float ry, Color color) {
    // Both radii are divisors below.
    if (rx <= 0 || ry <= 0) return;
    int x0 = std::max(0, static_cast<int>(cx - rx) - 1), x1 = std::min(width, static_cast<int>(cx + rx) + 2);
    int y0 = std::max(0, static_cast<int>(cy - ry) - 1), y1 = std::min(height, static_cast<int>(cy + ry) + 2);
    float scale = std::min(rx, ry);
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            float nx = (px + 0.5f - cx) / rx, ny = (py + 0.5f - cy) / ry;
            // The root is 1 on the outline, and the smaller radius scales the excess to pixels.
            // That is exact for a circle; on a longer axis the edge is softer: with radii 20 and
            // 10, one pixel past the end of the long axis counts as 0.05 * 10 = 0.5.
            Blend(px, py, color, Coverage((std::sqrt(nx * nx + ny * ny) - 1) * scale));
        }
    }
}

void PixelCanvas::StrokeCircle(float cx, float cy, float r, float thickness, Color color) {
    int x0 = std::max(0, static_cast<int>(cx - r - thickness) - 1);
    int x1 = std::min(width, static_cast<int>(cx + r + thickness) + 2);
    int y0 = std::max(0, static_cast<int>(cy - r - thickness) - 1);
    int y1 = std::min(height, static_cast<int>(cy + r + thickness) + 2);
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            float dx = px + 0.5f - cx, dy = py + 0.5f - cy;
            // Half the thickness lies on each side of the circle: radius 10 and thickness 4 cover
            // 8 to 12, so a centre 11 away gets 1 - 2 = -1, full coverage.
            float d = std::abs(std::sqrt(dx * dx + dy * dy) - r) - thickness / 2;
            Blend(px, py, color, Coverage(d));
        }
    }
}

void PixelCanvas::FillPolygon(const std::vector<Vector2>& points, Color color) {
    // Fewer than three points enclose no area, and points[0] below needs at least one.
    if (points.size() < 3) return;
    float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (const auto& p : points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    int x0 = std::max(0, static_cast<int>(std::floor(minX))), x1 = std::min(width, static_cast<int>(std::ceil(maxX)) + 1);
    int y0 = std::max(0, static_cast<int>(std::floor(minY))), y1 = std::min(height, static_cast<int>(std::ceil(maxY)) + 1);
    constexpr int kSamples = 4;  // 4 x 4 samples per pixel
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel in both directions, so
                    // coverage moves in steps of 1/16; 8 hits give 0.5.
                    if (InsidePolygon(points, px + (sx + 0.5f) / kSamples, py + (sy + 0.5f) / kSamples)) ++hits;
                }
            }
            Blend(px, py, color, static_cast<float>(hits) / (kSamples * kSamples));
        }
    }
}

void PixelCanvas::DrawLine(Vector2 from, Vector2 to, float thickness, Color color) {
    float r = thickness / 2;
    int x0 = std::max(0, static_cast<int>(std::min(from.x, to.x) - r) - 1);
    int x1 = std::min(width, static_cast<int>(std::max(from.x, to.x) + r) + 2);
    int y0 = std::max(0, static_cast<int>(std::min(from.y, to.y) - r) - 1);
    int y1 = std::min(height, static_cast<int>(std::max(from.y, to.y) + r) + 2);
    Vector2 ab = to - from;
    float lengthSquared = ab.x * ab.x + ab.y * ab.y;
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            Vector2 p{px + 0.5f, py + 0.5f};
            Vector2 ap = p - from;
            // The nearest point of the segment, from 0 at its start to 1 at its end; the clamp is
            // what rounds the ends. When both ends coincide, t stays 0 and a dot as wide as the
            // stroke is drawn.
            float t = lengthSquared > 0 ? Clamp01((ap.x * ab.x + ap.y * ab.y) / lengthSquared) : 0;
            float d = Vector2::Distance(p, from + ab * t) - r;
            Blend(px, py, color, Coverage(d));
        }
    }
}

bool PixelCanvas::DrawText(const std::string& text, const std::string& font, int pixelSize, Color color, float cx,
                           float cy, bool upsideDown) {
    // Null also stands for an empty or blank text and for a miss inside a RenderedInkOnly scope,
    // so false does not prove that the font is missing.
    const Ink* ink = InkFor(text, font, pixelSize);
    if (!ink) return false;
    // Rounding to whole pixels keeps the glyph edges as rendered, without resampling: ink 5 wide
    // centred on 10 starts at lround(7.5) = 8.
    int originX = static_cast<int>(std::lround(cx - ink->width / 2.f));
    int originY = static_cast<int>(std::lround(cy - ink->height / 2.f));
    for (int y = 0; y < ink->height; ++y) {
        for (int x = 0; x < ink->width; ++x) {
            // Reversing both axes makes a half turn; reversing one alone would mirror the text.
            int sx = upsideDown ? ink->width - 1 - x : x;
            int sy = upsideDown ? ink->height - 1 - y : y;
            std::uint8_t alpha = ink->Alpha(sx, sy);
            if (alpha) Blend(originX + x, originY + y, color, alpha / 255.f);
        }
    }
    return true;
}

// Measuring leaves the ink in the cache, so a later DrawText of the same text, font and size finds
// it, even under RenderedInkOnly on another thread.
Vector2 PixelCanvas::MeasureText(const std::string& text, const std::string& font, int pixelSize) {
    const Ink* ink = InkFor(text, font, pixelSize);
    if (!ink) return {0, 0};
    return {static_cast<float>(ink->width), static_cast<float>(ink->height)};
}

void PixelCanvas::Blur(int radius) {
    if (radius <= 0) return;
    // Blur premultiplied values so that transparent pixels do not darken the edges.
    std::vector<Color> premultiplied(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const Color& c = pixels[i];
        premultiplied[i] = {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
    }
    std::vector<Color> scratch(pixels.size());
    // Pixels past the edge add nothing but still count in the divisor, so the picture fades at the
    // canvas border as if transparency lay around it. Soft shadows need a margin for this.
    const float norm = 1.f / (2 * radius + 1);
    // A running sum along each line: the cost per pixel does not grow with the radius.
    auto pass = [&](bool horizontal) {
        int lines = horizontal ? height : width;
        int length = horizontal ? width : height;
        auto index = [&](int line, int i) { return horizontal ? line * width + i : i * width + line; };
        for (int line = 0; line < lines; ++line) {
            Color sum{0, 0, 0, 0};
            auto add = [&](int i, float sign) {
                if (i < 0 || i >= length) return;
                const Color& c = premultiplied[index(line, i)];
                sum.r += sign * c.r, sum.g += sign * c.g, sum.b += sign * c.b, sum.a += sign * c.a;
            };
            // Fills the window of pixel 0; add ignores the positions outside the line.
            for (int k = -radius; k <= radius; ++k) add(k, 1);
            for (int i = 0; i < length; ++i) {
                // The window then slides by one. With radius 2 and i = 5 it holds 3 to 7, then
                // takes in 8 and drops 3.
                scratch[index(line, i)] = sum * norm;
                add(i + radius + 1, 1);
                add(i - radius, -1);
            }
        }
        // The result becomes the input of the next pass, which overwrites all of scratch.
        premultiplied.swap(scratch);
    };
    for (int round = 0; round < 3; ++round) {
        pass(true);
        pass(false);
    }
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const Color& c = premultiplied[i];
        // Back to straight alpha. The test avoids a division by zero and also catches an alpha
        // that rounding in the running sum left slightly below it.
        pixels[i] = c.a > 0 ? Color{c.r / c.a, c.g / c.a, c.b / c.a, c.a} : Color::Clear();
    }
}

// Visits the whole canvas rather than the rectangle's surroundings, because everything outside has
// to lose its opacity. Colours stay as they are.
void PixelCanvas::ClipToRoundedRect(float x, float y, float w, float h, float radius) {
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            pixels[py * width + px].a *= Coverage(RoundedRectDistance(px + 0.5f, py + 0.5f, x, y, w, h, radius));
        }
    }
}

void PixelCanvas::Recolor(Color tint) {
    for (Color& pixel : pixels) pixel = {tint.r, tint.g, tint.b, pixel.a * tint.a};
}

void PixelCanvas::ClearRect(int x, int y, int w, int h) {
    // Written directly, since blending a transparent colour would change nothing. A rectangle off
    // the canvas or without a positive size leaves the loops empty.
    for (int py = std::max(0, y); py < std::min(height, y + h); ++py) {
        for (int px = std::max(0, x); px < std::min(width, x + w); ++px) pixels[py * width + px] = Color::Clear();
    }
}

SDL_Surface* PixelCanvas::ToSurface() const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            const Color& c = pixels[y * width + x];
            // Channels are written straight, not multiplied by alpha, and values outside 0 to 1
            // are clamped here.
            row[x * 4 + 0] = Engine::ChannelByte(c.r);
            row[x * 4 + 1] = Engine::ChannelByte(c.g);
            row[x * 4 + 2] = Engine::ChannelByte(c.b);
            row[x * 4 + 3] = Engine::ChannelByte(c.a);
        }
    }
    return surface;
}

Engine::PicturePtr PixelCanvas::ToPicture(const std::string& name) const {
    SDL_Surface* surface = ToSurface();
    if (!surface) return nullptr;
    // The surface still belongs to this method, which frees it whether or not a picture came back.
    Engine::PicturePtr picture = Engine::Assets::PictureFromSurface(surface, name);
    SDL_FreeSurface(surface);
    return picture;
}

bool PixelCanvas::SavePng(const std::string& path) const {
    SDL_Surface* surface = ToSurface();
    if (!surface) return false;
    // IMG_SavePNG returns 0 on success; the outcome is kept so that the surface is freed either
    // way.
    bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace Engine
