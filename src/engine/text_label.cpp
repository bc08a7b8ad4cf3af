#include "engine/text_label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets.h"
#include "engine/game_object.h"
#include "engine/renderer.h"

namespace Engine {
namespace {
// Down to half its size, a texture's linear sampling still reads every texel of a stroke;
// further down it skips texels, and thin strokes ("l", "i") fall apart into gaps. Text
// shown smaller than this is rendered at its size on the screen instead (the slack keeps
// a screen of exactly half the reference size on the texture, as its scale is computed
// through logarithms).
constexpr float kSampledShrinkLimit = 0.5f - 1e-3f;
constexpr float kAxisEpsilon = 1e-4f;
// How many pixels below its size on the screen text may be rendered to keep within the
// room of the full-size text: one or two take back what hinting adds; text that needs
// more spills over rather than shrinking out of reading.
constexpr int kMostPixelsSmaller = 2;
}  // namespace

void TextLabel::SetText(const std::string& value) {
    if (value != text) {
        text = value;
        Invalidate();
    }
}
void TextLabel::SetFont(const std::string& value) {
    if (value != font) {
        font = value;
        Invalidate();
    }
}
void TextLabel::SetFontSize(int value) {
    if (value != fontSize) {
        fontSize = value;
        Invalidate();
    }
}
void TextLabel::SetAlignment(TextAlignment value) {
    if (value != alignment) {
        alignment = value;
        // Wrapped lines are aligned inside the rendered block.
        if (wrap) Invalidate();
    }
}
void TextLabel::SetWrap(bool value) {
    if (value != wrap) {
        wrap = value;
        Invalidate();
    }
}

void TextLabel::Invalidate() {
    full.current = false;
    onScreen.current = false;
}

int TextLabel::WrapWidth() const { return wrap && Object() ? static_cast<int>(Object()->Size().x) : 0; }

float TextLabel::ScreenScale(const Affine2& world) { return std::sqrt(std::fabs(world.Determinant())); }

TextLabel::Place TextLabel::PlaceFor(float screenScale) const {
    const int wrapWidth = WrapWidth();
    if (screenScale >= kSampledShrinkLimit) return {false, fontSize, wrapWidth};
    // Wrapped at the width the rectangle has on the screen, at least a pixel.
    return {true, std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * screenScale))),
            wrapWidth > 0 ? std::max(1, static_cast<int>(std::lround(static_cast<float>(wrapWidth) * screenScale))) : 0};
}

bool TextLabel::IsRenderedFor(float screenScale) const {
    const Place place = PlaceFor(screenScale);
    return (place.onScreen ? onScreen : full).Matches(place.pixelSize, place.wrapWidth);
}

bool TextLabel::IsRendered() const { return IsRenderedFor(Object() ? ScreenScale(Object()->LocalToWorld()) : 1.f); }

const TextLabel::Rendering& TextLabel::RenderingFor(float screenScale) {
    const Place place = PlaceFor(screenScale);
    if (!place.onScreen) {
        Render(full, place.pixelSize, place.wrapWidth);
        return full;
    }
    if (!onScreen.Matches(place.pixelSize, place.wrapWidth)) RenderOnScreen(place, screenScale);
    return onScreen;
}

void TextLabel::Prepare() {
    if (Object()) RenderingFor(ScreenScale(Object()->LocalToWorld()));
}

namespace {
// The text at a pixel size, wrapped at `wrapWidth` pixels (0: one line); null without
// text or font.
SDL_Surface* Rasterize(const std::string& font, const std::string& text, int pixelSize, int wrapWidth,
                       TextAlignment alignment) {
    if (text.empty()) return nullptr;
    TTF_Font* ttf = Assets::LoadFont(font, pixelSize);
    if (!ttf) return nullptr;
    SDL_Color white{255, 255, 255, 255};
    if (wrapWidth > 0) {
        // Fonts are shared between labels: set the alignment for each rendering.
        TTF_SetFontWrappedAlign(ttf, alignment == TextAlignment::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                     : alignment == TextAlignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                         : TTF_WRAPPED_ALIGN_CENTER);
        return TTF_RenderUTF8_Blended_Wrapped(ttf, text.c_str(), white, wrapWidth);
    }
    return TTF_RenderUTF8_Blended(ttf, text.c_str(), white);
}
}  // namespace

void TextLabel::Render(Rendering& rendering, int pixelSize, int wrapWidth) {
    if (rendering.Matches(pixelSize, wrapWidth)) return;
    rendering.current = true;
    rendering.pixelSize = pixelSize;
    rendering.wrapWidth = wrapWidth;
    rendering.picture.reset();
    SDL_Surface* surface = Rasterize(font, text, pixelSize, wrapWidth, alignment);
    if (!surface) return;
    rendering.picture = Assets::PictureFromSurface(surface, "text");
    SDL_FreeSurface(surface);
}

void TextLabel::RenderOnScreen(const Place& place, float screenScale) {
    onScreen.current = true;
    onScreen.pixelSize = place.pixelSize;
    onScreen.wrapWidth = place.wrapWidth;
    onScreen.picture.reset();
    if (text.empty()) return;
    // The room on the screen: the rectangle's, or where the full-size text outgrows it,
    // the full-size text's (a pixel more for rounding). Small hinted type runs a little
    // wider and its lines taller, which would spill out of the boxes and pages laid out
    // for the full size. Wrapped text is measured by rendering it; one line by its advance.
    const Vector2 box = Object() ? Object()->Size() * screenScale : Vector2{};
    float roomWidth = std::numeric_limits<float>::infinity();
    float roomHeight = roomWidth;
    if (place.wrapWidth > 0) {
        const Vector2 size = RenderedSize();
        roomWidth = std::max(box.x, size.x * screenScale + 1);
        roomHeight = std::max(box.y, size.y * screenScale + 1);
    } else if (TTF_Font* ttf = Assets::LoadFont(font, fontSize)) {
        int width = 0, height = 0;
        if (TTF_SizeUTF8(ttf, text.c_str(), &width, &height) == 0) {
            roomWidth = std::max(box.x, static_cast<float>(width) * screenScale + 1);
        }
    }
    auto fits = [&](const SDL_Surface* surface) { return surface->w <= roomWidth && surface->h <= roomHeight; };
    SDL_Surface* surface = Rasterize(font, text, place.pixelSize, place.wrapWidth, alignment);
    const int smallest = std::max(1, place.pixelSize - kMostPixelsSmaller);
    for (int size = place.pixelSize - 1; surface && size >= smallest && !fits(surface); --size) {
        SDL_FreeSurface(surface);
        surface = Rasterize(font, text, size, place.wrapWidth, alignment);
    }
    if (!surface) return;
    onScreen.picture = Assets::PictureFromSurface(surface, "text");
    SDL_FreeSurface(surface);
}

Vector2 TextLabel::RenderedSize() {
    Render(full, fontSize, WrapWidth());
    if (!full.picture) return {};
    return {static_cast<float>(full.picture->width), static_cast<float>(full.picture->height)};
}

void TextLabel::Draw(Renderer& renderer, const DrawState& state) {
    const float screenScale = ScreenScale(state.world);
    const Rendering& rendering = RenderingFor(screenScale);
    if (!rendering.picture) return;
    const Picture& picture = *rendering.picture;
    const bool atScreenSize = &rendering == &onScreen;
    // The picture's size in the object's units.
    const float unitsPerPixel = atScreenSize ? 1 / screenScale : 1;
    const float w = static_cast<float>(picture.width) * unitsPerPixel;
    const float h = static_cast<float>(picture.height) * unitsPerPixel;
    auto rect = Object()->Rect();
    float x = rect.Left();
    if (alignment == TextAlignment::Center) x = rect.Left() + (rect.width - w) / 2;
    if (alignment == TextAlignment::Right) x = rect.Right() - w;
    float y = rect.Bottom() + (rect.height - h) / 2;
    Color c = color;
    c.a *= state.alpha;
    const Affine2& world = state.world;
    const bool upright = std::fabs(world.b) < kAxisEpsilon && std::fabs(world.c) < kAxisEpsilon && world.a > 0 &&
                         world.d > 0;
    if (atScreenSize && upright) {
        // Texel for pixel, its corner on a whole pixel of the screen.
        const Vector2 corner = world.Apply({x, y});
        renderer.DrawPicture(picture, Affine2{}, std::round(corner.x), std::round(corner.y),
                             static_cast<float>(picture.width), static_cast<float>(picture.height), c);
        return;
    }
    if (!atScreenSize) {
        // Whole pixels keep unscaled text crisp.
        x = std::round(x);
        y = std::round(y);
    }
    renderer.DrawPicture(picture, world, x, y, w, h, c);
}

}  // namespace Engine
