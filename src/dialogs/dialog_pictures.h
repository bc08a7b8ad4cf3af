#pragma once
// DialogPictures: the pictures the dialogs draw their furniture with, painted in memory
// by the game's own code at the size they are shown (so the software renderer copies
// them without stretching): framed panels, buttons, bars, badges, the suit symbols of
// the suit choice and the result pictures of the game-over screen. Each picture is
// painted once, on first use; the cache lives as long as the templates that hold it.
#include <map>
#include <string>
#include <tuple>

#include "cards/card_enums.h"
#include "engine/math_types.h"
#include "engine/picture.h"

class DialogPictures {
public:
    /// A rounded rectangle of `size` filled with `fill`, with an inner frame of `border`
    /// (none when its opacity is 0).
    Engine::PicturePtr Panel(Engine::Vector2 size, Engine::Color fill, Engine::Color border = Engine::Color::Clear(),
                             float radius = 22);
    /// A disc of `diameter` pixels, optionally ringed.
    Engine::PicturePtr Disc(float diameter, Engine::Color fill, Engine::Color ring = Engine::Color::Clear());
    /// The symbol of a suit on a white tile, in the suit's colour.
    Engine::PicturePtr SuitTile(CardLibrary::PlayingCardSuit suit, float size);
    /// A trophy cup in a metal colour, with `mark` (a digit, or empty) on it.
    Engine::PicturePtr Cup(float size, Engine::Color metal, const std::string& mark);

private:
    using Key = std::tuple<std::string, int, int, std::uint64_t, std::uint64_t>;
    static std::uint64_t ColorKey(Engine::Color color);
    std::map<Key, Engine::PicturePtr> pictures;
};
