#pragma once
// MenuPictures: the pictures of the main menu that are more than a panel, painted in
// memory by the game's own code and kept with the app's resources (painted once per
// app): the mode pictures (a hand of cards that tells the modes apart: a run for
// Standard, three queens for three players, four kings for the four hands of Contract),
// the faces of the mode cards in each mode's colour, and the star rows and faces of the
// difficulty cards.
#include "engine/math_types.h"
#include "engine/picture.h"
#include "rules/rummy_enums.h"

namespace MenuPictures {

/// The hand of cards of a mode, about 370 x 240 pixels.
Engine::PicturePtr ModeFan(Vantrel::GameMode mode);
/// Starts painting the modes' hands on worker threads (their texts' ink is rendered
/// first, here); ModeFan takes what they painted, the same pixels as its own.
void PrepareModeFans();
/// The face of a mode card of `size` in the mode's colour with a gold rim.
Engine::PicturePtr ModeCardBase(Vantrel::GameMode mode, Engine::Vector2 size);
/// The colour of a mode's card.
Engine::Color ModeColor(Vantrel::GameMode mode);
/// One to four filled stars out of four, for the difficulties Easy to Expert.
Engine::PicturePtr DifficultyStars(Vantrel::Difficulty difficulty);
/// The face of a difficulty card of `size`, lit with a bright rim while `chosen`.
Engine::PicturePtr DifficultyCardBase(Vantrel::Difficulty difficulty, Engine::Vector2 size, bool chosen);

}  // namespace MenuPictures
