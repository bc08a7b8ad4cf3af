#pragma once
// A picture drawn over its object's rectangle, tinted by its colour and the opacity
// of the groups above it; sliced pictures keep their corners. Without a picture it
// draws a plain rectangle of its colour.
#include "engine/graphic.h"
#include "engine/picture.h"

namespace Engine {

class Image : public Graphic {
public:
    Image() = default;
    explicit Image(PicturePtr picture, Color color = Color::White()) : picture(std::move(picture)) { this->color = color; }

    const PicturePtr& GetPicture() const { return picture; }
    void SetPicture(PicturePtr value) { picture = std::move(value); }
    bool Sliced() const { return sliced; }
    void SetSliced(bool value) { sliced = value; }
    /// Sizes the object's rectangle to the picture's natural size.
    void SetNativeSize();
    /// Whether the image draws at all (the colour's opacity aside).
    bool Visible() const { return Enabled(); }

    void Draw(Renderer& renderer, const DrawState& state) override;

private:
    PicturePtr picture;
    bool sliced = false;
};

}  // namespace Engine
