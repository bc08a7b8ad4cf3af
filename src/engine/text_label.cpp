#include "engine/text_label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>

#include "engine/assets.h"
#include "engine/game_object.h"
#include "engine/renderer.h"

namespace Engine {

void TextLabel::SetText(const std::string& value) {
    if (value != text) {
        text = value;
        dirty = true;
    }
}
void TextLabel::SetFont(const std::string& value) {
    if (value != font) {
        font = value;
        dirty = true;
    }
}
void TextLabel::SetFontSize(int value) {
    if (value != fontSize) {
        fontSize = value;
        dirty = true;
    }
}
void TextLabel::SetAlignment(TextAlignment value) {
    if (value != alignment) {
        alignment = value;
        // Wrapped lines are aligned inside the rendered block.
        if (wrap) dirty = true;
    }
}
void TextLabel::SetWrap(bool value) {
    if (value != wrap) {
        wrap = value;
        dirty = true;
    }
}

int TextLabel::WrapWidth() const { return wrap && Object() ? static_cast<int>(Object()->Size().x) : 0; }

bool TextLabel::IsRendered() const { return !dirty && WrapWidth() == renderedWrapWidth; }

void TextLabel::Render() {
    const int wrapWidth = WrapWidth();
    if (IsRendered()) return;
    dirty = false;
    renderedWrapWidth = wrapWidth;
    rendered.reset();
    if (text.empty()) return;
    TTF_Font* ttf = Assets::LoadFont(font, fontSize);
    if (!ttf) return;
    SDL_Color white{255, 255, 255, 255};
    if (wrapWidth > 0) {
        // Fonts are shared between labels: set the alignment for each rendering.
        TTF_SetFontWrappedAlign(ttf, alignment == TextAlignment::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                     : alignment == TextAlignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                         : TTF_WRAPPED_ALIGN_CENTER);
    }
    SDL_Surface* surface = wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(ttf, text.c_str(), white, wrapWidth)
                                         : TTF_RenderUTF8_Blended(ttf, text.c_str(), white);
    if (!surface) return;
    rendered = Assets::PictureFromSurface(surface, "text");
    SDL_FreeSurface(surface);
}

Vector2 TextLabel::RenderedSize() {
    Render();
    if (!rendered) return {};
    return {static_cast<float>(rendered->width), static_cast<float>(rendered->height)};
}

void TextLabel::Draw(Renderer& renderer, const DrawState& state) {
    Render();
    if (!rendered) return;
    auto rect = Object()->Rect();
    float w = static_cast<float>(rendered->width);
    float h = static_cast<float>(rendered->height);
    float x = rect.Left();
    if (alignment == TextAlignment::Center) x = rect.Left() + (rect.width - w) / 2;
    if (alignment == TextAlignment::Right) x = rect.Right() - w;
    float y = rect.Bottom() + (rect.height - h) / 2;
    // Whole pixels keep unscaled text crisp.
    x = std::round(x);
    y = std::round(y);
    Color c = color;
    c.a *= state.alpha;
    renderer.DrawPicture(*rendered, state.world, x, y, w, h, c);
}

}  // namespace Engine
