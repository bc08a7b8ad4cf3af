#pragma once
// ComputerMoveCheck: the simulator's referee. Before a move is applied it tells whether
// the move is legal by the board's and the meld's own queries; after it, whether every
// card of the hand is still in exactly one place, the hands have the sizes the moves
// allow and every meld on the table is valid. Answers are texts: empty means fine.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/uuid.h"
#include "rules/moves/moves.h"

namespace Vantrel {

class RummyBoard;

class ComputerMoveCheck {
public:
    /// Learns the cards of a new hand from its deal and the hand sizes after it, and
    /// tells whether the deal was whole: one 54-card deck, every card in one place, 10
    /// cards per hand with two players and 7 with three.
    std::string StartHand(const RummyBoard& board, const DealMove& deal);
    /// Forgets the hand (a resumed game); the next AfterMove takes the board as it is.
    void StartFromBoard(const RummyBoard& board);

    /// Whether `move` is a legal move for the current player of `board` now.
    std::string BeforeMove(const RummyBoard& board, const std::shared_ptr<Move>& move);
    /// Whether the board is consistent after `move` was applied (conservation of the
    /// cards, hand sizes, valid melds, the points the players' panels show, a sensible
    /// stage).
    std::string AfterMove(const RummyBoard& board, const std::shared_ptr<Move>& move);
    /// After the upturn: conservation and the discard pile.
    std::string AfterUpturn(const RummyBoard& board);

    /// A readable picture of the board for a report.
    static std::string Describe(const RummyBoard& board);

private:
    std::string CheckConservation(const RummyBoard& board) const;
    std::string CheckMelds(const RummyBoard& board) const;
    static std::string CheckPoints(const RummyBoard& board, MoveType moveType);
    std::vector<int> HandSizes(const RummyBoard& board) const;

    /// Identifiers of every card of the hand being played, as dealt (plus powerup jokers).
    std::map<Platform::Uuid, std::string> cardsOfHand;
    bool knowsHand = false;
    /// Hand sizes before the move now being checked, and the size change it must make.
    std::vector<int> sizesBefore;
    int expectedChange = 0;
    int mover = -1;
};

}  // namespace Vantrel
