#pragma once
// ScreenCover: a picture drawn over the whole screen, whatever shape the screen has,
// tinted by its colour (the opacity of a fade). The picture is asked for at the screen's
// size at every frame, so a window that changes size stays covered. Placed on a canvas,
// whose rectangle is the screen, it also takes the taps on the whole screen unless it is
// told not to.
#include <functional>

#include "engine/graphic.h"
#include "engine/picture.h"

class ScreenCover : public Engine::Graphic {
public:
    /// The picture for a screen of width x height pixels (null draws nothing).
    using PictureForScreen = std::function<Engine::PicturePtr(int width, int height)>;

    explicit ScreenCover(PictureForScreen picture) : picture(std::move(picture)) {}

    /// The opacity of the colour, 0 to 1.
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    void Draw(Engine::Renderer& renderer, const Engine::DrawState& state) override;

private:
    PictureForScreen picture;
};
