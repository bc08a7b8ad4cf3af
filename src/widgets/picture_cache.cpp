#include "widgets/picture_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/assets.h"
#include "engine/pixel_canvas.h"

namespace {

constexpr int kSparkSize = 32;
constexpr int kSymbolSize = 40;
constexpr int kSymbolPixels = 32;
constexpr const char* kSymbolFont = "Fonts/DejaVuSans";

// The resource path under which a panel drawn by code is kept: every value it is
// painted from. A side painted as slices (its picture smaller than the box) is marked,
// so that it never meets the picture of a box that small.
std::string PanelPath(int width, bool slicedAcross, int height, bool slicedDown, Engine::Color fill,
                      Engine::Color outline, float outlineWidth, float radius) {
    using Engine::ChannelByte;
    char path[176];
    std::snprintf(path, sizeof path, "Widgets/Panel/%d%sx%d%s/%02x%02x%02x%02x/%02x%02x%02x%02x/%.2f/%.1f", width,
                  slicedAcross ? "s" : "", height, slicedDown ? "s" : "", ChannelByte(fill.r), ChannelByte(fill.g),
                  ChannelByte(fill.b), ChannelByte(fill.a), ChannelByte(outline.r), ChannelByte(outline.g),
                  ChannelByte(outline.b), ChannelByte(outline.a), outlineWidth, radius);
    return path;
}

// A panel's box in whole pixels, with its radius fitted to it and no outline colour
// without an outline; empty when it has no pixels.
struct PanelBox {
    int width, height;
    Engine::Color outline;
    float radius;
    bool Empty() const { return width <= 0 || height <= 0; }
};
PanelBox FitPanel(Engine::Vector2 size, Engine::Color outline, float outlineWidth, float radius) {
    const int width = static_cast<int>(std::lround(size.x));
    const int height = static_cast<int>(std::lround(size.y));
    return {width, height, outlineWidth > 0 ? outline : Engine::Color::Clear(),
            std::min({radius, width / 2.f, height / 2.f})};
}

// A rounded panel of `width` x `height` pixels, its radius already fitted to its box.
Engine::PicturePtr PaintPanel(int width, int height, Engine::Color fill, Engine::Color outline, float outlineWidth,
                              float radius, const std::string& path) {
    Engine::PixelCanvas canvas(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    canvas.FillRoundedRect(0, 0, w, h, radius, fill);
    if (outlineWidth > 0) canvas.StrokeRoundedRect(0, 0, w, h, radius, outlineWidth, outline);
    return canvas.ToPicture(path);
}

}  // namespace

Engine::PicturePtr PictureCache::Cached(const std::string& path, const std::function<Engine::PicturePtr()>& paint) {
    if (auto picture = Engine::Assets::CachedPicture(path)) return picture;
    Engine::PicturePtr picture = paint();
    if (picture) Engine::Assets::RegisterPicture(path, picture);
    return picture;
}

Engine::PicturePtr PictureCache::RoundedRectangle(Engine::Vector2 size, Engine::Color color) {
    return Panel(size, color, Engine::Color::Clear(), 0);
}

Engine::PicturePtr PictureCache::Panel(Engine::Vector2 size, Engine::Color fill, Engine::Color outline,
                                       float outlineWidth, float radius) {
    const PanelBox box = FitPanel(size, outline, outlineWidth, radius);
    if (box.Empty()) return nullptr;
    // A slice holds the rounded corner and the outline and one texel of the straight
    // edge beyond them, so that every texel next to the one-texel middle (which a
    // filtering renderer samples too) has its colour.
    const int border = static_cast<int>(std::ceil(std::max(box.radius, outlineWidth))) + 1;
    const int slicedSide = 2 * border + 1;
    const bool slicedAcross = box.width >= slicedSide;
    const bool slicedDown = box.height >= slicedSide;
    const int pictureWidth = slicedAcross ? slicedSide : box.width;
    const int pictureHeight = slicedDown ? slicedSide : box.height;
    const std::string path =
        PanelPath(pictureWidth, slicedAcross, pictureHeight, slicedDown, fill, box.outline, outlineWidth, box.radius);
    return Cached(path, [&] {
        Engine::PicturePtr picture =
            PaintPanel(pictureWidth, pictureHeight, fill, box.outline, outlineWidth, box.radius, path);
        if (!picture) return picture;
        const float across = slicedAcross ? static_cast<float>(border) : 0.f;
        const float down = slicedDown ? static_cast<float>(border) : 0.f;
        picture->borderLeft = picture->borderRight = across;
        picture->borderTop = picture->borderBottom = down;
        return picture;
    });
}

Engine::PicturePtr PictureCache::WholePanel(Engine::Vector2 size, Engine::Color fill, Engine::Color outline,
                                            float outlineWidth, float radius) {
    const PanelBox box = FitPanel(size, outline, outlineWidth, radius);
    if (box.Empty()) return nullptr;
    const std::string path =
        PanelPath(box.width, false, box.height, false, fill, box.outline, outlineWidth, box.radius);
    return Cached(path, [&] { return PaintPanel(box.width, box.height, fill, box.outline, outlineWidth, box.radius, path); });
}

Engine::PicturePtr PictureCache::Spark() {
    return Cached("Widgets/Spark", [] {
        Engine::PixelCanvas canvas(kSparkSize, kSparkSize);
        const float centre = kSparkSize / 2.f;
        canvas.FillEllipse(centre, centre, centre * 0.45f, centre * 0.45f, Engine::Color::White());
        // The blur turns the small disc into a glow that fades out to the rim.
        canvas.Blur(4);
        return canvas.ToPicture("Widgets/Spark");
    });
}

Engine::PicturePtr PictureCache::Symbol(const std::string& text) {
    const std::string path = "Widgets/Symbol/" + text;
    return Cached(path, [&]() -> Engine::PicturePtr {
        Engine::PixelCanvas canvas(kSymbolSize, kSymbolSize);
        if (!canvas.DrawText(text, kSymbolFont, kSymbolPixels, Engine::Color::White(), kSymbolSize / 2.f,
                             kSymbolSize / 2.f)) {
            return nullptr;
        }
        return canvas.ToPicture(path);
    });
}
