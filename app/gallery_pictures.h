#pragma once
// Pictures the gallery draws its own furniture with, painted in memory: rounded
// rectangles in a colour (panels, buttons, the dialog, the notice, their shadows), a
// soft round spark and suit symbols (particles). A panel's
// picture is painted at the panel's own size, so that the software renderer copies it
// without stretching, several times faster than a nine-slice. The cache paints each
// picture once while the scene is built; the pictures then live with their images.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/math_types.h"
#include "engine/picture.h"

namespace GalleryPictures {

class PictureCache {
public:
    /// A rounded rectangle of `size` pixels filled with `color`.
    Engine::PicturePtr RoundedRectangle(Engine::Vector2 size, Engine::Color color);
    /// A white glow fading out to its rim.
    Engine::PicturePtr Spark();
    /// A white symbol ("♥") centred in a small square.
    Engine::PicturePtr Symbol(const std::string& text);

private:
    // Width, height and colour bytes.
    using Key = std::tuple<int, int, std::uint32_t>;
    static Key MakeKey(Engine::Vector2 size, Engine::Color color);
    std::map<Key, Engine::PicturePtr> pictures;
    Engine::PicturePtr spark;
    std::map<std::string, Engine::PicturePtr> symbols;
};

}  // namespace GalleryPictures
