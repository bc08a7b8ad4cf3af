#pragma once
// Paints the framed, double-headed portrait of a jack, queen or king: a panel with a
// gold-lined frame, the bust of the figure with its headgear in the upper half and the
// same turned about in the lower half, and the large letter and suit beside each head.
#include "cards/card_enums.h"
#include "engine/math_types.h"

namespace Engine {
class PixelCanvas;
}

namespace CourtPortraitPainter {

/// rank 11 (jack), 12 (queen) or 13 (king) inside the panel (x, y, w, h).
void Paint(Engine::PixelCanvas& canvas, CardLibrary::PlayingCardSuit suit, int rank, Engine::Color ink, float x, float y,
           float w, float h);

}  // namespace CourtPortraitPainter
