#pragma once
// DialogPictures: the pictures of the dialogs that are more than a panel, painted in
// memory by the game's own code at the size they are shown and kept with the app's
// resources (painted once per app): discs and badges, the suit tiles of the suit
// choice and the result cups of the game-over screen.
#include <string>

#include "cards/card_enums.h"
#include "engine/math_types.h"
#include "engine/picture.h"

class DialogPictures {
public:
    /// A disc of `diameter` pixels, ringed in `ring` (none when its opacity is 0).
    static Engine::PicturePtr Disc(float diameter, Engine::Color fill, Engine::Color ring = Engine::Color::Clear());
    /// The symbol of a suit on a white tile, in the suit's colour.
    static Engine::PicturePtr SuitTile(CardLibrary::PlayingCardSuit suit, float size);
    /// A trophy cup in a metal colour with `mark` (a digit, or empty) on it.
    static Engine::PicturePtr Cup(float size, Engine::Color metal, const std::string& mark);
    /// Whether that cup is painted already, so that Cup answers without painting.
    static bool IsCupPainted(float size, Engine::Color metal, const std::string& mark);
};
