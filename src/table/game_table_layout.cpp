/*
 * Holds the numbers of the table's layout and hands them out by reference. Parts gives the fixed
 * parts and ForPlayers the seats. Each table is a static inside its function, built on the first
 * call and kept until the program ends. The references in the header depend on this: they are
 * bound during static initialisation, and calling Parts there makes sure the table exists first.
 */
#include "table/game_table_layout.h"

namespace GameTableLayout {

const LayoutTable<TablePart>& Parts() {
    using P = TablePart;
    // A row gives the part, its parent, kind, name and box, then text and font size where it has
    // any. Table is its own parent, as the root. JokerCaption is the one row placed inside another
    // part, so its box is relative to JokerArea.
    static const LayoutTable<TablePart> table{
        {P::Table, P::Table, PartKind::Group, "GameView", {0, 0, kReferenceWidth, kReferenceHeight}},
        // Piles, on the left, with the line of status above them.
        {P::DeckPlace, P::Table, PartKind::Panel, "DeckPlace", {-830, 40, 200, 280}},
        {P::DiscardPlace, P::Table, PartKind::Panel, "DiscardPlace", {-640, 40, 200, 280}},
        {P::MeldDiscardTarget, P::Table, PartKind::Group, "MeldDiscardTarget", {-640, 40, 220, 300}},
        {P::Status, P::Table, PartKind::WrappedLabel, "Status", {-735, 250, 400, 44}, "", kStatusFontSize},
        // The melding area, on the right, with its buttons.
        {P::MeldingArea, P::Table, PartKind::Panel, "MeldingArea", {720, 40, 370, 300}},
        {P::DiscardButton, P::Table, PartKind::QuietButton, "DiscardButton", {720, 232, 200, 60}, "Discard",
         kButtonFontSize},
        {P::CommitButton, P::Table, PartKind::QuietButton, "CommitButton", {632, -150, 170, 62}, "Meld",
         kButtonFontSize},
        {P::RecallButton, P::Table, PartKind::QuietButton, "RecallButton", {808, -150, 170, 62}, "Recall",
         kButtonFontSize},
        {P::UndoButton, P::Table, PartKind::QuietButton, "UndoButton", {720, -228, 200, 56}, "Undo melds",
         kButtonFontSize},
        // The joker choice, over the person's meld table.
        {P::JokerArea, P::Table, PartKind::Panel, "JokerSelection", {-20, -110, 1000, 300}},
        {P::JokerCaption, P::JokerArea, PartKind::Label, "JokerCaption", {0, 120, 900, 40},
         "Tap the card the joker stands for", 28},
        {P::JokerFan, P::Table, PartKind::Group, "JokerFan", {-400, -130, 200, 200}},
        {P::RemainderFan, P::Table, PartKind::Group, "RemainderFan", {-120, -130, 320, 200}},
        {P::PossibilitiesFan, P::Table, PartKind::Group, "PossibilitiesFan", {280, -130, 420, 200}},
        // Kept free for the scene's hint and joker powerup buttons, right of the hand.
        {P::HintButton, P::Table, PartKind::Group, "HintButton", {840, -330, 180, 64}},
        {P::JokerButton, P::Table, PartKind::Group, "JokerButton", {840, -420, 180, 64}},
    };
    return table;
}

const TableLayout& ForPlayers(int playerCount) {
    // Each seat lists hand, card scale, spacing, meld table, panel and deal location, in the order
    // of SeatLayout's fields. Seat 0 has the same values in both layouts.
    static const TableLayout two{{
                                     {{0, -400, 1400, 250}, 1.0f, 100, {-20, -110, 1000, 260}, {-800, -430, 260, 160}, {0, -250}},
                                     {{0, 440, 900, 160}, 0.6f, 42, {-20, 200, 1000, 260}, {-620, 440, 260, 140}, {0, 330}},
                                 },
                                 {860, 490, 150, 60}};
    // The opponents' meld tables share the strip one opponent has at a table of two: they span x
    // from -517 to -27 and from -13 to 477, within -520 to 480.
    static const TableLayout three{{
                                       {{0, -400, 1400, 250}, 1.0f, 100, {-20, -110, 1000, 260}, {-800, -430, 260, 160}, {0, -250}},
                                       {{-420, 440, 560, 160}, 0.55f, 34, {-272, 200, 490, 260}, {-820, 440, 240, 140}, {-420, 330}},
                                       {{420, 440, 560, 160}, 0.55f, 34, {232, 200, 490, 260}, {820, 440, 240, 140}, {420, 330}},
                                   },
                                   {0, 505, 150, 50}};
    // Other counts are not refused: 1 gives the table of two and 4 the table of three.
    return playerCount >= 3 ? three : two;
}

}  // namespace GameTableLayout
