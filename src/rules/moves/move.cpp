/*
 * Stores kind and seat for the derived records, and supplies the text and identity comparison they
 * inherit without an override.
 */
#include "rules/moves/move.h"

namespace Vantrel {

Move::Move(Vantrel::MoveType t, Vantrel::PlayerId p) : moveType(t), player(p) {}

std::string Move::ToString() const {
    return "[Move: MoveType=" + EnumName(moveType) + ", Player=" + EnumName(player) + "]";
}

bool Move::Equals(const Move& other) const { return this == &other; }

}  // namespace Vantrel
