#pragma once
// PlayerScoreView: what the table view tells a seat's score panel. The panels are built
// beside the table (by the dialogs of the game); the table only reports the numbers.
class PlayerScoreView {
public:
    virtual ~PlayerScoreView() = default;
    /// The points of the cards the seat laid on the table in this hand.
    virtual void SetMeld(int points) = 0;
    /// The value of the cards the seat holds.
    virtual void SetDeadwood(int points) = 0;
    /// The seat's total for the game.
    virtual void UpdateScore(int score) = 0;
};
