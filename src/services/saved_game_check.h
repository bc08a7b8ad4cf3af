#pragma once
// The consistency check of a board read back from the store: the seat arrays match the
// player count, the board is not a computer player's trial board, every table meld has
// an identifier of its own, and every card of the deck is present exactly once across
// the deck, the discard pile, the hands and the table melds (powerup jokers aside). A
// game that fails it is not resumed.
#include <string>
#include <vector>

namespace Vantrel {
class RummyBoard;
}

class SavedGameCheck {
public:
    /// Every problem found, in a readable sentence each; empty for a consistent board.
    static std::vector<std::string> Problems(const Vantrel::RummyBoard& board);
    static bool IsConsistent(const Vantrel::RummyBoard& board) { return Problems(board).empty(); }
};
