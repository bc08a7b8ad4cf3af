/*
 * Builds a deal either blank, to be filled through the setters, or complete from a deck, a dealer
 * and a mode.
 */
#include "rules/moves/deal_move.h"

namespace Vantrel {

int DealMove::HandCountForVariant(GameMode variant) { return variant == GameMode::ThreePlayers ? 7 : 10; }

DealMove::DealMove()
    : Move(Vantrel::MoveType::Deal, Vantrel::PlayerId::One), deck(std::make_shared<CardLibrary::CardCollection>()) {}

// The deck is copied, so dealing from `c` afterwards leaves this one whole.
DealMove::DealMove(const CardLibrary::CardCollection& c, Vantrel::PlayerId player, GameMode variant)
    : Move(Vantrel::MoveType::Deal, player),
      dealer(player),
      deck(c.CopyTogether()),
      handCount(HandCountForVariant(variant)) {}

}  // namespace Vantrel
