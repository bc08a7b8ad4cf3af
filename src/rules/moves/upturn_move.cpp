/*
 * Builds upturn records; the card constructor moves the pointer in and sets player None.
 */
#include "rules/moves/upturn_move.h"

namespace Vantrel {

UpturnMove::UpturnMove() : Move(Vantrel::MoveType::Upturn, Vantrel::PlayerId::One) {}

UpturnMove::UpturnMove(std::shared_ptr<CardLibrary::PlayingCard> c)
    : Move(Vantrel::MoveType::Upturn, Vantrel::PlayerId::None), card(std::move(c)) {}

}  // namespace Vantrel
