/*
 * Describes each notice as a table of parts, from which its dialog's objects are built. A row
 * gives the part's id, the id of the part it sits in, its kind, name and box, and where needed its
 * text, type size and colour. The row that names itself as parent is the root, and each parent is
 * listed before its children. A box holds the centre, measured from the parent's centre with y
 * upwards, then width and height. Dialogs fetch parts by Id, so a new part needs both an enum
 * entry and a row.
 */
#pragma once
// The boxes of the notices: the round-over banner, the contract of the round, the
// level-up, the joker powerup's introduction, the discard pile's inspection and the
// contract introduction.
#include "dialogs/dialog_look.h"
#include "widgets/layout_table.h"

namespace RoundOverLayout {

// Title and Hint sit inside Banner, so moving the banner carries both along. Within its height of
// 220 (-110 to 110) the title takes -10 to 70 and the hint -75 to -35.
enum class Id { Banner, Title, Hint };

/// The banner passes from the left to the right, resting in the middle.
inline constexpr float kTravel = 1500;
inline constexpr float kMoveSeconds = 0.6f;
inline constexpr float kFadeSeconds = 0.4f;
/// Seconds it rests before it leaves by itself (a tap sends it on earlier).
inline constexpr float kRestSeconds = 2.5f;

// The banner is one quiet button: a tap only hurries it on.
inline const LayoutTable<Id> kTable = {
    {Id::Banner, Id::Banner, PartKind::QuietButton, "RoundOverNotification", {0, 60, 960, 220}, "", 0,
     DialogLook::kNotice},
    {Id::Title, Id::Banner, PartKind::Label, "Title", {0, 30, 900, 80}, "Hand Over", 72, DialogLook::kGold},
    {Id::Hint, Id::Banner, PartKind::Label, "Hint", {0, -55, 900, 40}, "Tap to see the scores",
     DialogLook::kSmallSize, DialogLook::kMutedText},
};

}  // namespace RoundOverLayout

namespace ContractRoundLayout {

// RankLabel and SeriesLabel are children of their rows and have the same 860 by 70 size, so each
// text is centred on its band and follows it when the row moves. The rows span -5 to 65 and -90 to
// -20, which leaves 15 between them.
enum class Id { Panel, Title, Subtitle, RankRow, RankLabel, SeriesRow, SeriesLabel, Hint };

// The whole panel is the notice's close control.
inline const LayoutTable<Id> kTable = {
    {Id::Panel, Id::Panel, PartKind::Button, "Panel", {0, 40, 1000, 480}, "", 0, DialogLook::kContract},
    {Id::Title, Id::Panel, PartKind::Label, "Title", {0, 170, 900, 70}, "Hand 1 of 4", DialogLook::kTitleSize,
     DialogLook::kGold},
    {Id::Subtitle, Id::Panel, PartKind::Label, "Subtitle", {0, 105, 900, 40}, "This hand's contract",
     DialogLook::kTextSize, DialogLook::kMutedText},
    {Id::RankRow, Id::Panel, PartKind::Panel, "Rank row", {0, 30, 860, 70}, "", 0, DialogLook::kFelt},
    {Id::RankLabel, Id::RankRow, PartKind::Label, "Rank", {0, 0, 860, 70}, "", DialogLook::kTextSize + 4,
     DialogLook::kText},
    {Id::SeriesRow, Id::Panel, PartKind::Panel, "Series row", {0, -55, 860, 70}, "", 0, DialogLook::kFelt},
    {Id::SeriesLabel, Id::SeriesRow, PartKind::Label, "Series", {0, 0, 860, 70}, "", DialogLook::kTextSize + 4,
     DialogLook::kText},
    {Id::Hint, Id::Panel, PartKind::Label, "Hint", {0, -175, 900, 36}, "Tap to play", DialogLook::kSmallSize,
     DialogLook::kMutedText},
};

}  // namespace ContractRoundLayout

namespace LevelUpLayout {

// Coin and Prize share the Coins group, so the pair can be moved as one.
enum class Id { Panel, Title, Badge, Level, Text, Coins, Coin, Prize, ContinueButton };

// Level has the same box as Badge, which centres the number on the disc. In the Coins group the
// coin ends at -48 (-70 + 22) and the prize begins at -40 (40 - 80), so a wider prize box would
// soon run into the coin.
inline const LayoutTable<Id> kTable = {
    {Id::Panel, Id::Panel, PartKind::Panel, "Panel", {0, 0, 820, 640}, "", 0, DialogLook::kFelt},
    {Id::Title, Id::Panel, PartKind::Label, "Title", {0, 245, 700, 70}, "Level Up!", DialogLook::kTitleSize,
     DialogLook::kGold},
    {Id::Badge, Id::Panel, PartKind::Group, "Badge", {0, 70, 220, 220}},
    {Id::Level, Id::Badge, PartKind::Label, "Level", {0, 0, 220, 220}, "", 110, DialogLook::kGold},
    {Id::Text, Id::Panel, PartKind::Label, "Text", {0, -85, 700, 44}, "You reached a new level",
     DialogLook::kTextSize, DialogLook::kText},
    {Id::Coins, Id::Panel, PartKind::Group, "Coins", {0, -145, 400, 50}},
    {Id::Coin, Id::Coins, PartKind::Group, "Coin", {-70, 0, 44, 44}},
    {Id::Prize, Id::Coins, PartKind::Label, "Coin prize", {40, 0, 160, 50}, "", DialogLook::kTextSize + 6,
     DialogLook::kGold},
    {Id::ContinueButton, Id::Panel, PartKind::Button, "Button Continue", {0, -245, 320, 96}, "Continue",
     DialogLook::kButtonTextSize, Palette::kMainButton},
};

}  // namespace LevelUpLayout

namespace JokerIntroLayout {

enum class Id { Panel, Title, Card, Text, ContinueButton };

// The height of the Card box, 252, sets the scale of the card put there; its width is not
// consulted, so a change of height must leave room for the card's width too. The card box ends at
// x -240 and the text begins at -230.
inline const LayoutTable<Id> kTable = {
    {Id::Panel, Id::Panel, PartKind::Panel, "Panel", {0, 0, 1100, 620}, "", 0, DialogLook::kFelt},
    {Id::Title, Id::Panel, PartKind::Label, "Title", {0, 240, 900, 70}, "Joker Powerup", DialogLook::kTitleSize,
     DialogLook::kGold},
    {Id::Card, Id::Panel, PartKind::Group, "Card", {-330, 30, 180, 252}},
    {Id::Text, Id::Panel, PartKind::WrappedLabel, "Text", {120, 20, 700, 300},
     "Short of a card? Tap the joker button to add a joker to your hand. It stands for any card you need. "
     "One joker powerup per hand, while you hold at most one joker.",
     DialogLook::kTextSize, DialogLook::kText},
    {Id::ContinueButton, Id::Panel, PartKind::Button, "Button Got it", {0, -235, 320, 96}, "Got it",
     DialogLook::kButtonTextSize, Palette::kMainButton},
};

}  // namespace JokerIntroLayout

namespace DiscardInspectLayout {

enum class Id { Panel, Title, CardBox, Fan, ContinueButton };

inline constexpr float kCardScale = 0.9f;
inline constexpr float kCardSpacing = 70;

// Fan lies inside CardBox with 20 to spare on either side (1600 of 1640). The card box spans y
// -130 to 150, between the title's lower edge at 188 and the button's upper edge at -162.
inline const LayoutTable<Id> kTable = {
    {Id::Panel, Id::Panel, PartKind::Panel, "Panel", {0, 0, 1760, 560}, "", 0, DialogLook::kFelt},
    {Id::Title, Id::Panel, PartKind::Label, "Title", {0, 220, 1000, 64}, "Discard pile, oldest first",
     DialogLook::kTitleSize, DialogLook::kGold},
    {Id::CardBox, Id::Panel, PartKind::Panel, "Card box", {0, 10, 1640, 280}, "", 0, DialogLook::kHeaderBand},
    {Id::Fan, Id::CardBox, PartKind::Group, "Fan", {0, 0, 1600, 280}},
    {Id::ContinueButton, Id::Panel, PartKind::Button, "Button Continue", {0, -210, 320, 96}, "Continue",
     DialogLook::kButtonTextSize, Palette::kMainButton},
};

}  // namespace DiscardInspectLayout

namespace ContractIntroLayout {

// Hand1 to Hand4 are only the bands; their texts have no ids here and take their places from the
// kRow boxes below.
enum class Id { Panel, Title, Lead, Hand1, Hand2, Hand3, Hand4, Rules, ContinueButton };

/// Inside each hand's row: its name on the left, its one or two requirements beside.
inline const Engine::Box kRowHand{-510, 0, 200, 44};
// Two requirements share a row of height 96: the first spans y 0 to 40, the second -42 to -2, so
// both stay within -48 to 48. They begin at x -390, 20 to the right of the hand's name, which ends
// at -410.
inline const Engine::Box kRowFirst{-40, 20, 700, 40};
inline const Engine::Box kRowSecond{-40, -22, 700, 40};
// A single requirement is centred in height, level with the hand's name.
inline const Engine::Box kRowOnly{-40, 0, 700, 40};

// The hand rows step down by 112 (210, 98, -14, -126) and are 96 high, so 16 stays free between
// them, and their colours alternate. The last row ends at -174, the rules span -313 to -203 and
// the button begins at -342; a taller row has to be made up for in all the boxes below it.
inline const LayoutTable<Id> kTable = {
    {Id::Panel, Id::Panel, PartKind::Panel, "Panel", {0, 0, 1400, 900}, "", 0, DialogLook::kFelt},
    {Id::Title, Id::Panel, PartKind::Label, "Title", {0, 385, 1200, 70}, "Contract Rummy", DialogLook::kTitleSize,
     DialogLook::kGold},
    {Id::Lead, Id::Panel, PartKind::Label, "Lead", {0, 310, 1240, 44},
     "Four hands, each with its own contract, the melds you must lay:", DialogLook::kTextSize, DialogLook::kText},
    {Id::Hand1, Id::Panel, PartKind::Panel, "Hand 1", {0, 210, 1240, 96}, "", 0, DialogLook::kHeaderBand},
    {Id::Hand2, Id::Panel, PartKind::Panel, "Hand 2", {0, 98, 1240, 96}, "", 0, DialogLook::kContract},
    {Id::Hand3, Id::Panel, PartKind::Panel, "Hand 3", {0, -14, 1240, 96}, "", 0, DialogLook::kHeaderBand},
    {Id::Hand4, Id::Panel, PartKind::Panel, "Hand 4", {0, -126, 1240, 96}, "", 0, DialogLook::kContract},
    {Id::Rules, Id::Panel, PartKind::WrappedLabel, "Rules", {0, -258, 1240, 110},
     "A Rank Meld is a set of one rank, a Series Meld a run in one suit. Until your contract is met you lay off "
     "only on your own melds. Only the cards left in your hand count: the lowest total after four hands wins.",
     DialogLook::kSmallSize, DialogLook::kMutedText},
    {Id::ContinueButton, Id::Panel, PartKind::Button, "Button Let's play", {0, -390, 320, 96}, "Let's play",
     DialogLook::kButtonTextSize, Palette::kMainButton},
};

}  // namespace ContractIntroLayout
