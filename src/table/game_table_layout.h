#pragma once
// Where everything of the game table lies, in reference pixels of the 1920 x 1080 play
// area (origin at the centre, y up): the hands, meld tables and score panels of every
// seat, the deck and the discard pile, the melding area with its buttons, the joker
// choice, the line of status text and the places the scene keeps for its own buttons.
// The table's builder places its objects by these boxes, and tests and scripted players
// find the same places here.
#include <vector>

#include "engine/math_types.h"

namespace GameTableLayout {

constexpr float kReferenceWidth = 1920;
constexpr float kReferenceHeight = 1080;

using Engine::Box;

/// One seat: its hand (a fan of `cardScale` cards `spacing` apart), its meld table,
/// the place of its score panel and where its dealt cards come from.
struct SeatLayout {
    Box hand;
    float cardScale;
    float spacing;
    Box meldTable;
    Box panel;
    Engine::Vector2 dealLocation;
};

struct TableLayout {
    std::vector<SeatLayout> seats;
    /// The scene's in-game menu button.
    Box menuButton;
};

/// The layout of a table of two or of three seats (seat 0 is the person, at the bottom;
/// with three seats the second opponent sits on the other side of the top).
const TableLayout& ForPlayers(int playerCount);

// The card art's size at scale 1.
inline const Engine::Vector2 kCardSize{160, 224};

// Piles, on the left.
constexpr Box kDeck{-830, 40, 200, 280};
constexpr Box kDiscard{-640, 40, 200, 280};
/// The drop target of a discard in melding mode, over the discard pile.
constexpr Box kMeldDiscardTarget{-640, 40, 220, 300};
constexpr Box kStatus{-735, 250, 400, 44};
constexpr int kStatusFontSize = 26;

// The melding area, on the right, with its buttons.
constexpr Box kMeldingArea{720, 40, 370, 300};
constexpr float kMeldingCardScale = 0.75f;
constexpr float kMeldingSpacing = 48;
constexpr Box kDiscardButton{720, 232, 200, 60};
constexpr Box kCommitButton{632, -150, 170, 62};
constexpr Box kRecallButton{808, -150, 170, 62};
constexpr Box kUndoButton{720, -228, 200, 56};
constexpr int kButtonFontSize = 28;

// The joker choice, over the person's meld table.
constexpr Box kJokerArea{-20, -110, 1000, 300};
constexpr Box kJokerCaption{-20, 10, 900, 40};
constexpr Box kJokerFan{-400, -130, 200, 200};
constexpr Box kRemainderFan{-120, -130, 320, 200};
constexpr Box kPossibilitiesFan{280, -130, 420, 200};
constexpr float kJokerCardScale = 0.75f;

// Meld tables: meld views start this size and shrink to fit; their cards at this scale.
inline const Engine::Vector2 kMeldViewSize{330, 140};
constexpr float kMeldCardScale = 0.5f;
constexpr float kMeldCardSpacing = 32;
inline const Engine::Vector2 kMeldHighlightPadding{24, 24};

// The person's hand highlight is wider than the hand's cards by this much.
constexpr float kHandHighlightPadding = 60;
constexpr float kHandHighlightHeight = 270;

// Places kept for the scene's own buttons (hint and joker powerup), right of the hand.
constexpr Box kHintButton{840, -330, 180, 64};
constexpr Box kJokerButton{840, -420, 180, 64};

}  // namespace GameTableLayout
