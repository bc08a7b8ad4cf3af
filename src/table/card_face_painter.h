#pragma once
// Paints the face of one card onto a transparent canvas of the card's size: the corner
// index (rank and suit, the lower one upside down), then the pips of an ace or a number
// card, the framed portrait of a court card, or a joker.
#include "cards/card_enums.h"
#include "engine/math_types.h"

namespace Engine {
class PixelCanvas;
}

namespace CardFacePainter {

/// The fonts the faces use (DejaVu, from the resources or the system).
inline constexpr const char* INDEX_FONT = "Fonts/DejaVuSansCondensed-Bold";
inline constexpr const char* SYMBOL_FONT = "Fonts/DejaVuSans";
inline constexpr const char* COURT_FONT = "Fonts/DejaVuSerif-Bold";

/// The filled suit symbol in UTF-8 ("♠"); empty for jokers and no suit.
const char* SuitSymbol(CardLibrary::PlayingCardSuit suit);
/// "A", "2" ... "10", "J", "Q", "K"; empty outside 1..13.
const char* RankText(int rank);

/// A face of rank 1..13 of a suit, in the suit's ink.
void PaintSuitFace(Engine::PixelCanvas& canvas, CardLibrary::PlayingCardSuit suit, int rank, Engine::Color ink);

}  // namespace CardFacePainter
