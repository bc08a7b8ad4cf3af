/*
 * Builds meld records and compares them by their meld alone: player, layoffId and
 * completedContract play no part in equality.
 */
#include "rules/moves/meld_move.h"

namespace Vantrel {

MeldMove::MeldMove() : Move(Vantrel::MoveType::Meld, Vantrel::PlayerId::One) {}

MeldMove::MeldMove(Vantrel::PlayerId player, std::shared_ptr<RummyMeld> m)
    : Move(Vantrel::MoveType::Meld, player), meld(std::move(m)), layoffId(-1), completedContract(false) {}

bool MeldMove::Equals(const Move& other) const {
    auto otherMeldMove = dynamic_cast<const MeldMove*>(&other);
    if (!otherMeldMove) return false;
    // Equal here only when both melds are missing; returning now also keeps the dereference below
    // off a null pointer.
    if (!meld || !otherMeldMove->meld) return !meld && !otherMeldMove->meld;
    return meld->Equals(*otherMeldMove->meld);
}

std::string MeldMove::ToString() const {
    return "[MeldMove: LayoffId=" + std::to_string(layoffId) + ", Meld=" + (meld ? meld->ToString() : "") + "]";
}

}  // namespace Vantrel
