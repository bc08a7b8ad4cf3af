#pragma once
// Paints a joker's face: "JOKER" down the corners and a jester's cap with bells under a
// star in the middle. The deck's two jokers are red (rank 0) and black (rank 1); the
// powerup joker (rank 2) is purple and gold with a plus badge.
namespace Engine {
class PixelCanvas;
}

namespace JokerPainter {

void Paint(Engine::PixelCanvas& canvas, int jokerRank);

}  // namespace JokerPainter
