/*
 * The card constructor takes its pointer by value and moves it in, with player None instead of
 * seat One.
 */
#include "rules/moves/hand_score_move.h"

namespace Vantrel {

HandScoreMove::HandScoreMove() : Move(Vantrel::MoveType::HandScore, Vantrel::PlayerId::One) {}

HandScoreMove::HandScoreMove(std::shared_ptr<CardLibrary::PlayingCard> c)
    : Move(Vantrel::MoveType::HandScore, Vantrel::PlayerId::None), card(std::move(c)) {}

}  // namespace Vantrel
