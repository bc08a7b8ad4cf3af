#include "table/highlight_frame.h"

#include <memory>

#include "engine/pixel_canvas.h"

namespace HighlightFrame {

Engine::PicturePtr Picture() {
    // Weak: images that show the frame keep it; it is drawn again once they are gone,
    // for whatever renderer runs then.
    static std::weak_ptr<Engine::Picture> drawn;
    if (auto picture = drawn.lock()) return picture;

    constexpr int SIDE = 4 * GLOW;
    constexpr float OUTLINE = GLOW;  // the outline sits where the glow band ends inside
    Engine::PixelCanvas canvas(SIDE, SIDE);
    canvas.StrokeRoundedRect(OUTLINE - 10, OUTLINE - 10, SIDE - 2 * OUTLINE + 20, SIDE - 2 * OUTLINE + 20, 20, 16,
                             Engine::Color::White());
    canvas.Blur(GLOW / 3);
    // The glow shines outwards; inside it fades out within a few pixels.
    constexpr int INNER = static_cast<int>(OUTLINE) + 6;
    canvas.ClearRect(INNER, INNER, SIDE - 2 * INNER, SIDE - 2 * INNER);
    canvas.StrokeRoundedRect(OUTLINE - 3, OUTLINE - 3, SIDE - 2 * OUTLINE + 6, SIDE - 2 * OUTLINE + 6, 14, 3,
                             Engine::Color::White());
    Engine::PicturePtr picture = canvas.ToPicture("HighlightFrame");
    if (!picture) return nullptr;
    picture->borderLeft = picture->borderRight = picture->borderTop = picture->borderBottom = GLOW + 8;
    drawn = picture;
    return picture;
}

}  // namespace HighlightFrame
