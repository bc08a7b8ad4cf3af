#pragma once
// MeldMove: laying a new meld, or laying cards off onto a meld on the table when the
// meld has the type Layoff (`layoffId` names the target meld, -1 for "board, find one").
#include <memory>
#include <string>

#include "rules/moves/move.h"
#include "rules/rummy_meld.h"

namespace Vantrel {

class MeldMove : public Move {
public:
    /// Type Meld, seat One, no meld, layoffId 0, not completed; used when reading a
    /// stored game.
    MeldMove();
    /// Type Meld; layoffId -1, completedContract false.
    MeldMove(Vantrel::PlayerId player, std::shared_ptr<RummyMeld> m);

    const std::shared_ptr<RummyMeld>& Meld() const { return meld; }
    void SetMeld(std::shared_ptr<RummyMeld> value) { meld = std::move(value); }
    int LayoffId() const { return layoffId; }
    void SetLayoffId(int value) { layoffId = value; }
    bool CompletedContract() const { return completedContract; }
    void SetCompletedContract(bool value) { completedContract = value; }

    /// True when `other` is a MeldMove whose meld equals this one's (RummyMeld::Equals);
    /// two moves without a meld are equal, one without a meld equals none with one.
    bool Equals(const Move& other) const override;
    /// "[MeldMove: LayoffId={0}, Meld={1}]".
    std::string ToString() const override;

private:
    /// The meld to lay, or the layoff cards.
    std::shared_ptr<RummyMeld> meld;
    /// uniqueId of the target meld of a layoff; -1 when the board is to find it.
    int layoffId = 0;
    /// Set by the board when this move fulfils the player's contract.
    bool completedContract = false;
};

}  // namespace Vantrel
