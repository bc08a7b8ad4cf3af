#pragma once
// WildCardMapping: the record of what a joker stands for inside a meld (the joker object,
// the rank and suit it takes, and the card whose addition caused an automatic mapping).
#include <memory>

#include "cards/card_enums.h"
#include "cards/playing_card.h"

namespace CardLibrary {

class WildCardMapping {
public:
    /// All fields empty (null cards, rank 0, Clubs); used when reading a saved game.
    WildCardMapping() = default;
    /// `card` = wildCard, `rank` = cardRank, `suit` = cardSuit, no trigger card.
    WildCardMapping(std::shared_ptr<PlayingCard> wildCard, int cardRank, PlayingCardSuit cardSuit);
    /// The same four values, referring to the same card objects.
    WildCardMapping(const WildCardMapping& toCopy) = default;
    WildCardMapping& operator=(const WildCardMapping& toCopy) = default;

    const std::shared_ptr<PlayingCard>& Card() const { return card; }
    void SetCard(std::shared_ptr<PlayingCard> value) { card = std::move(value); }
    int Rank() const { return rank; }
    void SetRank(int value) { rank = value; }
    PlayingCardSuit Suit() const { return suit; }
    void SetSuit(PlayingCardSuit value) { suit = value; }
    const std::shared_ptr<PlayingCard>& TriggerCard() const { return triggerCard; }
    void SetTriggerCard(std::shared_ptr<PlayingCard> value) { triggerCard = std::move(value); }

private:
    /// The mapped joker: the very card object of the meld.
    std::shared_ptr<PlayingCard> card;
    /// The rank the joker stands for.
    int rank = 0;
    /// The suit the joker stands for.
    PlayingCardSuit suit = PlayingCardSuit::Clubs;
    /// The card whose addition caused an automatic run mapping; null otherwise. No rule reads it.
    std::shared_ptr<PlayingCard> triggerCard;
};

}  // namespace CardLibrary
