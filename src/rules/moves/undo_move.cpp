/*
 * Passes the kind Undo and the seat to the base; the record adds no data.
 */
#include "rules/moves/undo_move.h"

namespace Vantrel {

UndoMove::UndoMove() : Move(Vantrel::MoveType::Undo, Vantrel::PlayerId::One) {}

UndoMove::UndoMove(Vantrel::PlayerId player) : Move(Vantrel::MoveType::Undo, player) {}

}  // namespace Vantrel
