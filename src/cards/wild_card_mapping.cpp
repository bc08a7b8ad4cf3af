/*
 * Takes over the caller's card pointer by move and leaves the trigger card null.
 */
#include "cards/wild_card_mapping.h"

namespace CardLibrary {

WildCardMapping::WildCardMapping(std::shared_ptr<PlayingCard> wildCard, int cardRank, PlayingCardSuit cardSuit)
    : card(std::move(wildCard)), rank(cardRank), suit(cardSuit) {}

}  // namespace CardLibrary
