#pragma once
// SwapMove: exchanging a natural card from the hand for the joker that stands for it in
// the table meld with uniqueId `meldId`.
#include <memory>
#include <string>

#include "cards/playing_card.h"
#include "rules/moves/move.h"

namespace Vantrel {

class SwapMove : public Move {
public:
    /// Type Swap, seat One, no cards, meldId 0; used when reading a stored game.
    SwapMove();
    /// Type Swap, meldId = meld; card and joker are set afterwards.
    SwapMove(Vantrel::PlayerId player, int meld);

    const std::shared_ptr<CardLibrary::PlayingCard>& Card() const { return card; }
    void SetCard(std::shared_ptr<CardLibrary::PlayingCard> value) { card = std::move(value); }
    const std::shared_ptr<CardLibrary::PlayingCard>& Joker() const { return joker; }
    void SetJoker(std::shared_ptr<CardLibrary::PlayingCard> value) { joker = std::move(value); }
    int MeldId() const { return meldId; }
    void SetMeldId(int value) { meldId = value; }

    /// "[SwapMove: Meld={0}, Card={1}]" with meldId and the card's ToString().
    std::string ToString() const override;

private:
    /// The natural card from the hand.
    std::shared_ptr<CardLibrary::PlayingCard> card;
    /// The joker on the table that stands for `card`.
    std::shared_ptr<CardLibrary::PlayingCard> joker;
    /// uniqueId of the table meld holding the joker.
    int meldId = 0;
};

}  // namespace Vantrel
