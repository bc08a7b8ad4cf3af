#pragma once
// TableBoardCheck: compares the table with the board: every card of every hand, of the
// deck, of the discard pile and of every meld must have its card object in the place the
// board says, face up or down as it should lie. The autoplay run and the tests of whole
// games ask it after every move the table has shown.
#include <string>

namespace Vantrel {
class RummyBoard;
}
class GameView;

class TableBoardCheck {
public:
    /// The first disagreement between the view and the board, in words; empty when the
    /// table shows the board exactly. Cards of the person's hand may lie in the melding
    /// area, where the person put them.
    static std::string Disagreement(GameView& view, const Vantrel::RummyBoard& board);
};
