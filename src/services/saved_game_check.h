#pragma once
// The check that a board read back from the store is one the game can play on: the seat
// arrays match the player count, the board is not a computer player's trial board, every
// card of the deck is present exactly once across the deck, the discard pile, the hands
// and the table melds (powerup jokers aside), every table meld is a valid set or run of
// its own identifier with each joker placed, no card off the table keeps a place in a
// meld, and the stage fits the board: who is to move, how many cards each hand holds,
// and the discard pile. A game that fails it is not resumed.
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
