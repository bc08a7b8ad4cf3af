#pragma once
// GamePace: how long the table takes to show each kind of move at a game speed. These
// waits are the only pacing of a game: the driver asks for the next move only when the
// table has shown the previous one.
#include "rules/rummy_enums.h"

struct GamePace {
    /// A card's flight in the deal, the upturn, a draw, an undo, a powerup, a meld or a
    /// layoff, the waits of the deal, and the slide of any card into its place in a fan.
    float stepTime;
    /// The pause between two dealt cards.
    float dealGap;
    /// The wait after a discard.
    float discardTime;
    /// The wait after a joker swap.
    float swapTime;

    /// The extra wait when a meld's joker turns to show the card it stands for.
    static constexpr float WILD_FACE_SECONDS = 0.3f;

    static GamePace ForSpeed(Vantrel::GameSpeed speed);
    /// The time the deal of `cardsDealt` cards takes to show: a gap after each card and
    /// a step after the last card and again after the deck is laid out.
    float DealSeconds(int cardsDealt) const { return cardsDealt * dealGap + 2 * stepTime; }
};
