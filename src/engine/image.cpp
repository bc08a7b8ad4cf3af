/*
 * Draws a filled box, a sliced picture or a stretched picture over the object's rectangle,
 * depending on what is set.
 */
#include "engine/image.h"

#include "engine/game_object.h"
#include "engine/renderer.h"

namespace Engine {

void Image::SetNativeSize() {
    // Ignored without a picture or before the image is attached to an object.
    if (picture && Object()) Object()->SetSize({static_cast<float>(picture->width), static_cast<float>(picture->height)});
}

void Image::Draw(Renderer& renderer, const DrawState& state) {
    auto rect = Object()->Rect();
    Color c = color;
    // Applied to a copy, so group opacity does not build up in the stored colour.
    c.a *= state.alpha;
    if (!picture) {
        renderer.FillRect(state.world, rect.Left(), rect.Bottom(), rect.width, rect.height, c);
    } else if (sliced) {
        renderer.DrawSliced(*picture, state.world, rect.Left(), rect.Bottom(), rect.width, rect.height, c);
    } else {
        renderer.DrawPicture(*picture, state.world, rect.Left(), rect.Bottom(), rect.width, rect.height, c);
    }
}

}  // namespace Engine
