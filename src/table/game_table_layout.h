#pragma once
// Where everything of the game table lies, in reference pixels of the 1920 x 1080 play
// area (origin at the centre, y up): the hands, meld tables and score panels of every
// seat, the deck and the discard pile, the melding area with its buttons, the joker
// choice, the line of status text and the places the scene keeps for its own buttons.
// The table's builder places its objects by these boxes, and tests and scripted players
// find the same places here.
#include <vector>

#include "engine/math_types.h"
#include "widgets/layout_table.h"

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

/// The fixed parts of the table; the seats' parts are in ForPlayers.
enum class TablePart {
    Table,
    DeckPlace,
    DiscardPlace,
    MeldDiscardTarget,
    Status,
    MeldingArea,
    DiscardButton,
    CommitButton,
    RecallButton,
    UndoButton,
    JokerArea,
    JokerCaption,
    JokerFan,
    RemainderFan,
    PossibilitiesFan,
    HintButton,
    JokerButton,
};

/// Every fixed box of the table, named once: the builder places its objects by it and
/// tests find the same places. HintButton and JokerButton are places the table keeps
/// free for the scene's own buttons.
const LayoutTable<TablePart>& Parts();
/// A part's box in the play area.
inline Box Placed(TablePart part) { return Parts().PlacedBox(part); }

// The boxes by their old names, read from the table.
inline const Box& kDeck = Parts().Part(TablePart::DeckPlace).box;
inline const Box& kDiscard = Parts().Part(TablePart::DiscardPlace).box;
/// The drop target of a discard in melding mode, over the discard pile.
inline const Box& kMeldDiscardTarget = Parts().Part(TablePart::MeldDiscardTarget).box;
inline const Box& kStatus = Parts().Part(TablePart::Status).box;
inline const Box& kMeldingArea = Parts().Part(TablePart::MeldingArea).box;
inline const Box& kDiscardButton = Parts().Part(TablePart::DiscardButton).box;
inline const Box& kCommitButton = Parts().Part(TablePart::CommitButton).box;
inline const Box& kRecallButton = Parts().Part(TablePart::RecallButton).box;
inline const Box& kUndoButton = Parts().Part(TablePart::UndoButton).box;
inline const Box& kJokerArea = Parts().Part(TablePart::JokerArea).box;
/// Inside the joker area.
inline const Box& kJokerCaption = Parts().Part(TablePart::JokerCaption).box;
inline const Box& kJokerFan = Parts().Part(TablePart::JokerFan).box;
inline const Box& kRemainderFan = Parts().Part(TablePart::RemainderFan).box;
inline const Box& kPossibilitiesFan = Parts().Part(TablePart::PossibilitiesFan).box;
inline const Box& kHintButton = Parts().Part(TablePart::HintButton).box;
inline const Box& kJokerButton = Parts().Part(TablePart::JokerButton).box;

constexpr int kStatusFontSize = 26;
constexpr int kButtonFontSize = 28;
constexpr float kMeldingCardScale = 0.75f;
constexpr float kMeldingSpacing = 48;
constexpr float kJokerCardScale = 0.75f;

// Meld tables: meld views start this size and shrink to fit; their cards at this scale.
inline const Engine::Vector2 kMeldViewSize{330, 140};
constexpr float kMeldCardScale = 0.5f;
constexpr float kMeldCardSpacing = 32;
inline const Engine::Vector2 kMeldHighlightPadding{24, 24};

// The person's hand highlight is wider than the hand's cards by this much.
constexpr float kHandHighlightPadding = 60;
constexpr float kHandHighlightHeight = 270;

}  // namespace GameTableLayout
