/*
 * Holds the introduction as data: a table of parts, each placed inside its parent, and two arrays
 * that tell IntroDialog which parts are its pages and dots. IntroDialog::Template makes the
 * objects from the table, then looks them up by Id to add the slide, the clipping and the example
 * cards. Boxes give a centre relative to the parent's centre, then width and height, with y
 * growing upwards.
 */
#pragma once
// The boxes of the game's introduction: five pages in one window that clips them as they
// slide, each with its title, its text and, on the first two, example melds; a dot per
// page under them, the current one lit; and the line that says how to turn the page.
#include "dialogs/dialog_look.h"
#include "widgets/layout_table.h"

namespace IntroLayout {

// Panel has the value 0, which matters for the arrays at the end: an entry left out there becomes
// Panel.
enum class Id {
    Panel,
    Window,
    Page1, Title1, Text1, SetExample, RunExample, SetCaption, RunCaption,
    Page2, Title2, Text2, JokerExample, JokerCaption,
    Page3, Title3, Text3,
    Page4, Title4, Text4,
    Page5, Title5, Text5,
    Dots, Dot1, Dot2, Dot3, Dot4, Dot5,
    Hint,
};

// A new page needs its Ids, its table rows and an entry in both kPages and kDots. Raising the
// count alone still compiles, but the missing entries become Panel, and IntroDialog would then
// hide and show the whole panel as if it were a page.
inline constexpr int kPageCount = 5;
/// The example melds' cards, as on the table's meld tables but larger.
inline constexpr float kCardScale = 0.7f;
// Used with kCardScale for every example fan. The run of four cards has three gaps, 240 before any
// scaling, and its anchor is 520 wide.
inline constexpr float kCardSpacing = 80;
/// The faces of the examples.
inline constexpr const char* kSetCards = "7H,7S,7D";
// Four cards, so that the example also shows a run may be longer than the minimum of three.
inline constexpr const char* kRunCards = "4C,5C,6C,7C";
// The caption of page 2 names the card the joker replaces, here the 9D between 8D and 10D. Change
// the two together.
inline constexpr const char* kJokerCards = "8D,0J,10D";
/// Seconds a page takes to slide into its place.
inline constexpr float kSlideSeconds = 0.35f;

// A page's text alone takes the page; above examples it takes the upper half.
inline constexpr Engine::Box kTitle{0, 265, 1200, 70};
// Spans y from -160 to 220, just below the title, whose lower edge is at 230.
inline constexpr Engine::Box kText{0, 30, 1160, 380};
// Spans y from 25 to 225. The example anchors below reach from -255 to -25 and their captions from
// -300 to -260, so nothing overlaps and all of it stays inside the window, which ends at -320.
inline constexpr Engine::Box kTextAboveExamples{0, 125, 1160, 200};

// Each row gives its own Id, then its parent's; Panel names itself and is the root. Titles, texts
// and examples hang under their page, so switching the page off hides them all. The dots and the
// hint hang outside Window, so they stay put while pages slide. The white of the dots is only a
// start value, which ShowPage replaces with the lit or unlit colour.
inline const LayoutTable<Id> kTable = {
    {Id::Panel, Id::Panel, PartKind::Panel, "Panel", {0, 0, 1400, 860}, "", 0, DialogLook::kFelt},
    {Id::Window, Id::Panel, PartKind::Group, "Pages", {0, 45, 1320, 640}},

    {Id::Page1, Id::Window, PartKind::Group, "Page 1", {0, 0, 1320, 640}},
    {Id::Title1, Id::Page1, PartKind::Label, "Title", kTitle, "Welcome to Rummy", DialogLook::kTitleSize,
     DialogLook::kGold},
    {Id::Text1, Id::Page1, PartKind::WrappedLabel, "Text", kTextAboveExamples,
     "Build melds from the cards in your hand: a set of three or four cards of one rank, or a run of three or "
     "more cards in a row of one suit. An ace counts low or high, but a run never goes round the corner.",
     DialogLook::kTextSize, DialogLook::kText},
    {Id::SetExample, Id::Page1, PartKind::Group, "Set example", {-300, -140, 460, 230}},
    {Id::RunExample, Id::Page1, PartKind::Group, "Run example", {300, -140, 520, 230}},
    {Id::SetCaption, Id::Page1, PartKind::Label, "Caption", {-300, -280, 460, 40}, "A set", DialogLook::kSmallSize,
     DialogLook::kMutedText},
    {Id::RunCaption, Id::Page1, PartKind::Label, "Caption", {300, -280, 520, 40}, "A run", DialogLook::kSmallSize,
     DialogLook::kMutedText},

    {Id::Page2, Id::Window, PartKind::Group, "Page 2", {0, 0, 1320, 640}},
    {Id::Title2, Id::Page2, PartKind::Label, "Title", kTitle, "Jokers", DialogLook::kTitleSize, DialogLook::kGold},
    {Id::Text2, Id::Page2, PartKind::WrappedLabel, "Text", kTextAboveExamples,
     "A joker stands for any card a meld needs; when it could be more than one, you choose. A joker on the "
     "table can be won back: lay the card it stands for onto that meld and the joker comes to your hand.",
     DialogLook::kTextSize, DialogLook::kText},
    {Id::JokerExample, Id::Page2, PartKind::Group, "Joker example", {0, -140, 520, 230}},
    {Id::JokerCaption, Id::Page2, PartKind::Label, "Caption", {0, -280, 900, 40}, "The joker stands for the 9D",
     DialogLook::kSmallSize, DialogLook::kMutedText},

    {Id::Page3, Id::Window, PartKind::Group, "Page 3", {0, 0, 1320, 640}},
    {Id::Title3, Id::Page3, PartKind::Label, "Title", kTitle, "Your turn", DialogLook::kTitleSize,
     DialogLook::kGold},
    {Id::Text3, Id::Page3, PartKind::WrappedLabel, "Text", kText,
     "First draw a card: tap or drag the top card of the deck or of the discard pile.\n\n"
     "Then lay down what you can: tap or drag cards into the melding area and tap Meld. A card that fits a "
     "meld already on the table, yours or your opponent's, can be laid off onto it: drag it there.",
     DialogLook::kTextSize, DialogLook::kText},

    {Id::Page4, Id::Window, PartKind::Group, "Page 4", {0, 0, 1320, 640}},
    {Id::Title4, Id::Page4, PartKind::Label, "Title", kTitle, "Ending your turn", DialogLook::kTitleSize,
     DialogLook::kGold},
    {Id::Text4, Id::Page4, PartKind::WrappedLabel, "Text", kText,
     "Your turn ends with a discard: drop a card on the discard pile, or put it alone in the melding area and "
     "tap Discard. A card you took from the discard pile stays with you for this turn.\n\n"
     "The hand is over when a player has laid down or discarded the last card.",
     DialogLook::kTextSize, DialogLook::kText},

    {Id::Page5, Id::Window, PartKind::Group, "Page 5", {0, 0, 1320, 640}},
    {Id::Title5, Id::Page5, PartKind::Label, "Title", kTitle, "Scoring", DialogLook::kTitleSize,
     DialogLook::kGold},
    {Id::Text5, Id::Page5, PartKind::WrappedLabel, "Text", kText,
     "After each hand the points of your melds count for you, and the cards still in your hand count against "
     "you. The first player to reach 250 points wins the game.\n\n"
     "Not sure what to do? Tap Hint and the game suggests a move. Tap once more to start your first game.",
     DialogLook::kTextSize, DialogLook::kText},

    {Id::Dots, Id::Panel, PartKind::Group, "Dots", {0, -320, 300, 30}},
    {Id::Dot1, Id::Dots, PartKind::Panel, "Dot 1", {-120, 0, 24, 24}, "", 0, Engine::Color::White()},
    {Id::Dot2, Id::Dots, PartKind::Panel, "Dot 2", {-60, 0, 24, 24}, "", 0, Engine::Color::White()},
    {Id::Dot3, Id::Dots, PartKind::Panel, "Dot 3", {0, 0, 24, 24}, "", 0, Engine::Color::White()},
    {Id::Dot4, Id::Dots, PartKind::Panel, "Dot 4", {60, 0, 24, 24}, "", 0, Engine::Color::White()},
    {Id::Dot5, Id::Dots, PartKind::Panel, "Dot 5", {120, 0, 24, 24}, "", 0, Engine::Color::White()},
    {Id::Hint, Id::Panel, PartKind::Label, "Hint", {0, -375, 1000, 44}, "Tap for the next page, or swipe",
     DialogLook::kSmallSize, DialogLook::kMutedText},
};

// Reading order, which IntroDialog follows by index. Page5 has to stay last, because its text says
// that one more tap starts the game.
inline constexpr Id kPages[kPageCount] = {Id::Page1, Id::Page2, Id::Page3, Id::Page4, Id::Page5};
// Runs parallel to kPages: the dot at an index lights up for the page at that index.
inline constexpr Id kDots[kPageCount] = {Id::Dot1, Id::Dot2, Id::Dot3, Id::Dot4, Id::Dot5};

}  // namespace IntroLayout
