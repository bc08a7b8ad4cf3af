#pragma once
// TablePictures: the game table's own furniture, painted in memory by the game: panels
// (rounded, filled, with an optional outline) for the meld tables, the melding area,
// the piles' places, the buttons and the score bubbles. Each picture is painted at the
// size it is shown, so the renderer copies it without stretching; the cache paints each
// one once while the table is built, and the images then keep them.
#include <map>
#include <tuple>

#include "engine/math_types.h"
#include "engine/picture.h"

class TablePictures {
public:
    /// A rounded panel of `size` pixels in `fill`, with an outline of `outlineWidth`
    /// pixels in `outline` (none when 0).
    Engine::PicturePtr Panel(Engine::Vector2 size, Engine::Color fill, Engine::Color outline = Engine::Color::Clear(),
                             float outlineWidth = 0, float radius = 18);

private:
    using Key = std::tuple<int, int, unsigned, unsigned, int, int>;
    std::map<Key, Engine::PicturePtr> panels;
};
