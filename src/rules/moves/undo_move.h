#pragma once
// UndoMove: taking back the melds of the player.
#include "rules/moves/move.h"

namespace Vantrel {

class UndoMove : public Move {
public:
    /// Type Undo, seat One; used when reading a stored game.
    UndoMove();
    explicit UndoMove(Vantrel::PlayerId player);
};

}  // namespace Vantrel
