#pragma once
// PowerupMove: using a powerup; for Joker the card is the extra joker (2, Jokers) given
// to the player, made by the caller.
#include <memory>
#include <string>

#include "cards/playing_card.h"
#include "rules/moves/move.h"

namespace Vantrel {

class PowerupMove : public Move {
public:
    /// Type Powerup, seat One, PowerupType None, no card; used when reading a stored game.
    PowerupMove();
    /// Type Powerup; the card is set afterwards by the caller.
    PowerupMove(Vantrel::PlayerId player, Vantrel::PowerupType type);

    Vantrel::PowerupType PowerupType() const { return powerupType; }
    void SetPowerupType(Vantrel::PowerupType value) { powerupType = value; }
    const std::shared_ptr<CardLibrary::PlayingCard>& Card() const { return card; }
    void SetCard(std::shared_ptr<CardLibrary::PlayingCard> value) { card = std::move(value); }

    /// "[PowerupMove: Type={0}, Card={1}]" with the member name and the card's ToString().
    std::string ToString() const override;

private:
    /// Kind of powerup.
    Vantrel::PowerupType powerupType = Vantrel::PowerupType::None;
    /// The card the powerup gives.
    std::shared_ptr<CardLibrary::PlayingCard> card;
};

}  // namespace Vantrel
