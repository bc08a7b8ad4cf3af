/*
 * Draws nothing, and asks for no picture, while the provider is empty or the combined opacity is
 * zero.
 */
#include "shell/screen_cover.h"

#include "engine/renderer.h"

void ScreenCover::Draw(Engine::Renderer& renderer, const Engine::DrawState& state) {
    const Engine::Color tint = color.WithAlpha(color.a * state.alpha);
    if (!picture || tint.a <= 0) return;
    if (Engine::PicturePtr shown = picture(renderer.Width(), renderer.Height())) renderer.DrawFullScreen(*shown, tint);
}
