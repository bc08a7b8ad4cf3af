#pragma once
// SeatNames: what every screen of a game calls its players (the table's panels and status
// line, the score card, the game-over screen): each player's name, and where several seats
// share one (two computer opponents) that name with the seat's number, so that the
// players are told apart, and by the same words everywhere.
#include <string>
#include <vector>

namespace Vantrel {
class RummyBoard;
}

class SeatNames {
public:
    /// The names of the board's players by seat ("Me", "Computer 2", "Computer 3").
    static std::vector<std::string> Of(const Vantrel::RummyBoard& board);
};
