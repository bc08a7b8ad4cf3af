#pragma once
// A line (or wrapped lines) of text drawn in its object's rectangle with a font
// resource at a pixel size. The text is rendered to a texture when it changes.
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
    /// The size of the rendered text in pixels (0 before the first render).
    Vector2 RenderedSize();
    /// Whether the text is rendered as it stands now, so that a draw renders nothing.
    bool IsRendered() const;

    void Draw(Renderer& renderer, const DrawState& state) override;

private:
    void Render();
    // The width the text wraps at (0: one line).
    int WrapWidth() const;

    std::string text;
    std::string font = "Fonts/DejaVuSans";
    int fontSize = 32;
    TextAlignment alignment = TextAlignment::Center;
    bool wrap = false;
    bool dirty = true;
    int renderedWrapWidth = 0;
    PicturePtr rendered;
};

}  // namespace Engine
