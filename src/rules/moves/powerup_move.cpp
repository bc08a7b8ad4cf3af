/*
 * Builds powerup records and their text; both constructors leave the card null, and the text then
 * shows nothing after "Card=".
 */
#include "rules/moves/powerup_move.h"

namespace Vantrel {

PowerupMove::PowerupMove() : Move(Vantrel::MoveType::Powerup, Vantrel::PlayerId::One) {}

PowerupMove::PowerupMove(Vantrel::PlayerId player, Vantrel::PowerupType type)
    : Move(Vantrel::MoveType::Powerup, player), powerupType(type) {}

std::string PowerupMove::ToString() const {
    return "[PowerupMove: Type=" + EnumName(powerupType) + ", Card=" + (card ? card->ToString() : std::string()) +
           "]";
}

}  // namespace Vantrel
