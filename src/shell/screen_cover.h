#pragma once
// ScreenCover: a picture drawn over the whole screen, whatever shape the screen has,
// tinted by its colour (the opacity of a fade). Placed on a canvas, whose rectangle is
// the screen, it also takes the taps on the whole screen unless it is told not to.
#include "engine/graphic.h"
#include "engine/picture.h"

class ScreenCover : public Engine::Graphic {
public:
    explicit ScreenCover(Engine::PicturePtr picture) : picture(std::move(picture)) {}

    /// The opacity of the colour, 0 to 1.
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    void Draw(Engine::Renderer& renderer, const Engine::DrawState& state) override;

private:
    Engine::PicturePtr picture;
};
