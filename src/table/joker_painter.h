#pragma once
// Paints a joker's face: "JOKER" down the corners and a jester's cap with bells under a
// star in the middle. The deck's two jokers are red (rank 0) and black (rank 1); the
// powerup joker (rank 2) is purple and gold with a plus badge. A joker that stands for a
// card shows that card's face with the joker's mark under its index: a gold disc holding
// the joker's star in its ink.
namespace Engine {
class PixelCanvas;
}

namespace JokerPainter {

void Paint(Engine::PixelCanvas& canvas, int jokerRank);

/// The side of the mark's square picture, in card pixels.
inline constexpr int MARK_SIZE = 30;
/// Paints the mark of a joker of `jokerRank` onto a canvas of MARK_SIZE square.
void PaintMark(Engine::PixelCanvas& canvas, int jokerRank);

}  // namespace JokerPainter
