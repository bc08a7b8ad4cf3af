#pragma once
// A line (or wrapped lines) of text drawn in its object's rectangle with a font
// resource at a pixel size. The text is rendered to a texture when it changes; where the
// screen shows it at less than half its size, it is rendered again at the size it has on
// the screen (within the room the full-size text takes there), since a texture shrunk
// that far by sampling loses the thin strokes.
#include <string>

#include "engine/graphic.h"
#include "engine/picture.h"

namespace Engine {

enum class TextAlignment { Left, Center, Right };

class TextLabel : public Graphic {
public:
    TextLabel() { raycastTarget = false; }
    TextLabel(std::string text, int fontSize, Color color = Color::White(), std::string font = "Fonts/DejaVuSans")
        : text(std::move(text)), font(std::move(font)), fontSize(fontSize) {
        this->color = color;
        raycastTarget = false;
    }

    const std::string& Text() const { return text; }
    void SetText(const std::string& value);
    const std::string& Font() const { return font; }
    void SetFont(const std::string& value);
    int FontSize() const { return fontSize; }
    void SetFontSize(int value);
    TextAlignment Alignment() const { return alignment; }
    /// Where the text sits in the rectangle; wrapped lines are aligned the same way.
    void SetAlignment(TextAlignment value);
    /// Wrap lines at the rectangle's width.
    void SetWrap(bool value);
    /// The size of the text rendered at its font size, in the object's units (0 without
    /// text); what layouts measure, whatever size the screen shows it at.
    Vector2 RenderedSize();
    /// Renders what a draw at the object's present place on the screen would draw.
    void Prepare();
    /// Whether the text is rendered as a draw at the object's present place would draw
    /// it, so that such a draw renders nothing.
    bool IsRendered() const;

    void Draw(Renderer& renderer, const DrawState& state) override;

private:
    /// The text rendered for one pixel size and wrapping width (in pixels).
    struct Rendering {
        PicturePtr picture;
        int pixelSize = 0;
        int wrapWidth = 0;
        bool current = false;
        bool Matches(int size, int width) const { return current && pixelSize == size && wrapWidth == width; }
    };
    /// Where a draw under a map of `screenScale` (screen pixels per unit of the object)
    /// renders the text: its font size and wrapping width, or where the screen shrinks it
    /// to less than half, the size and width it has on the screen.
    struct Place {
        bool onScreen;
        int pixelSize;
        int wrapWidth;
    };
    Place PlaceFor(float screenScale) const;

    // The width, in the object's units, the text wraps at (0: one line).
    int WrapWidth() const;
    // The screen pixels per unit of the object under `world`.
    static float ScreenScale(const Affine2& world);
    // The rendering a draw under `screenScale` uses, rendered when it is not current.
    const Rendering& RenderingFor(float screenScale);
    // Whether a draw under `screenScale` would render nothing.
    bool IsRenderedFor(float screenScale) const;
    void Render(Rendering& rendering, int pixelSize, int wrapWidth);
    // Renders `onScreen` for `place`: from its size down, a pixel at a time while the text
    // comes out wider (or, wrapped, taller) than the full-size text shown at `screenScale`.
    void RenderOnScreen(const Place& place, float screenScale);
    void Invalidate();

    std::string text;
    std::string font = "Fonts/DejaVuSans";
    int fontSize = 32;
    TextAlignment alignment = TextAlignment::Center;
    bool wrap = false;
    // At the font size: what layouts measure and what most screens show.
    Rendering full;
    // At the size a small screen shows it (kept while that size holds).
    Rendering onScreen;
};

}  // namespace Engine
