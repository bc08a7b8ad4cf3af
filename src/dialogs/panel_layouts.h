#pragma once
// The boxes of the table's panels: a player's panel (PlayerInfo) in its two arrangements,
// in the Contract mode without its meld row (its figures, the score, the melded points and
// the deadwood, are sized to fill their boxes when the panel is arranged: the sizes here
// are the fallback; the score keeps its place beside the goal only while a goal is shown,
// else it stands under the name); the person's header with level bar and balances
// (PlayerInfoNode); and the joker powerup button with its count (JokerButton). Each
// table's root is placed where its maker is told.
#include "dialogs/dialog_look.h"
#include "widgets/layout_table.h"

namespace PlayerInfoLayout {

enum class Id { Frame, Current, Background, Name, Score, Goal, MeldCaption, Meld, DeadwoodCaption, Deadwood };

/// The panel in columns: the melded points and the deadwood side by side, each under its
/// caption.
inline const LayoutTable<Id> kTable = {
    {Id::Frame, Id::Frame, PartKind::Group, "PlayerInfo", {0, 0, 396, 196}},
    {Id::Current, Id::Frame, PartKind::Panel, "Current", {0, 0, 396, 196}, "", 0, DialogLook::kCurrentFrame},
    {Id::Background, Id::Frame, PartKind::Panel, "Background", {0, 0, 380, 180}, "", 0, DialogLook::kFelt},
    {Id::Name, Id::Frame, PartKind::Label, "Name", {0, 58, 340, 40}, "", DialogLook::kTextSize, DialogLook::kText},
    {Id::Score, Id::Frame, PartKind::Label, "Score", {-45, 10, 170, 52}, "0", 50, DialogLook::kGold},
    {Id::Goal, Id::Frame, PartKind::Label, "Goal", {100, 8, 110, 40}, "", DialogLook::kSmallSize,
     DialogLook::kMutedText},
    {Id::MeldCaption, Id::Frame, PartKind::Label, "Meld caption", {-95, -31, 170, 24}, "Melded", 24,
     DialogLook::kMutedText},
    {Id::Meld, Id::Frame, PartKind::Label, "Meld", {-95, -64, 170, 36}, "0", DialogLook::kSmallSize + 2,
     DialogLook::kText},
    {Id::DeadwoodCaption, Id::Frame, PartKind::Label, "Deadwood caption", {95, -31, 170, 24}, "Deadwood", 24,
     DialogLook::kMutedText},
    {Id::Deadwood, Id::Frame, PartKind::Label, "Deadwood", {95, -64, 170, 36}, "0", DialogLook::kSmallSize + 2,
     DialogLook::kText},
};

/// The Contract mode's panel: melded points do not count there, so the deadwood takes
/// the middle of the lower row and there is no meld row.
inline const LayoutTable<Id> kContractTable = {
    {Id::Frame, Id::Frame, PartKind::Group, "PlayerInfo", {0, 0, 396, 196}},
    {Id::Current, Id::Frame, PartKind::Panel, "Current", {0, 0, 396, 196}, "", 0, DialogLook::kCurrentFrame},
    {Id::Background, Id::Frame, PartKind::Panel, "Background", {0, 0, 380, 180}, "", 0, DialogLook::kFelt},
    {Id::Name, Id::Frame, PartKind::Label, "Name", {0, 58, 340, 40}, "", DialogLook::kTextSize, DialogLook::kText},
    {Id::Score, Id::Frame, PartKind::Label, "Score", {-45, 10, 170, 52}, "0", 50, DialogLook::kGold},
    {Id::Goal, Id::Frame, PartKind::Label, "Goal", {100, 8, 110, 40}, "", DialogLook::kSmallSize,
     DialogLook::kMutedText},
    {Id::DeadwoodCaption, Id::Frame, PartKind::Label, "Deadwood caption", {0, -31, 300, 24}, "Deadwood", 24,
     DialogLook::kMutedText},
    {Id::Deadwood, Id::Frame, PartKind::Label, "Deadwood", {0, -64, 300, 36}, "0", DialogLook::kSmallSize + 2,
     DialogLook::kText},
};

/// The panel where the screen shows it small (a phone's screen): each caption stands on a
/// line of its own beside its figure, in type half as large again as the columns' captions,
/// and the panel takes the height its place on the table leaves (the places are wider than
/// the columns' panel, so the panel's scale stays). The captions' sizes are the largest
/// they take: the longest caption fits its box at the size set when the panel is arranged.
inline const LayoutTable<Id> kRowsTable = {
    {Id::Frame, Id::Frame, PartKind::Group, "PlayerInfo", {0, 0, 396, 213}},
    {Id::Current, Id::Frame, PartKind::Panel, "Current", {0, 0, 396, 213}, "", 0, DialogLook::kCurrentFrame},
    {Id::Background, Id::Frame, PartKind::Panel, "Background", {0, 0, 380, 197}, "", 0, DialogLook::kFelt},
    {Id::Name, Id::Frame, PartKind::Label, "Name", {0, 70.5f, 340, 40}, "", DialogLook::kTextSize, DialogLook::kText},
    {Id::Score, Id::Frame, PartKind::Label, "Score", {-45, 27.5f, 170, 42}, "0", 50, DialogLook::kGold},
    {Id::Goal, Id::Frame, PartKind::Label, "Goal", {100, 26.5f, 110, 40}, "", 30, DialogLook::kMutedText},
    {Id::MeldCaption, Id::Frame, PartKind::Label, "Meld caption", {-60, -18.5f, 220, 44}, "Melded", 38,
     DialogLook::kMutedText},
    {Id::Meld, Id::Frame, PartKind::Label, "Meld", {115, -18.5f, 110, 44}, "0", DialogLook::kSmallSize + 2,
     DialogLook::kText},
    {Id::DeadwoodCaption, Id::Frame, PartKind::Label, "Deadwood caption", {-60, -64.5f, 220, 44}, "Deadwood", 38,
     DialogLook::kMutedText},
    {Id::Deadwood, Id::Frame, PartKind::Label, "Deadwood", {115, -64.5f, 110, 44}, "0", DialogLook::kSmallSize + 2,
     DialogLook::kText},
};

/// The Contract mode's panel where the screen shows it small: its one row in the middle of
/// the lower half.
inline const LayoutTable<Id> kContractRowsTable = {
    {Id::Frame, Id::Frame, PartKind::Group, "PlayerInfo", {0, 0, 396, 213}},
    {Id::Current, Id::Frame, PartKind::Panel, "Current", {0, 0, 396, 213}, "", 0, DialogLook::kCurrentFrame},
    {Id::Background, Id::Frame, PartKind::Panel, "Background", {0, 0, 380, 197}, "", 0, DialogLook::kFelt},
    {Id::Name, Id::Frame, PartKind::Label, "Name", {0, 70.5f, 340, 40}, "", DialogLook::kTextSize, DialogLook::kText},
    {Id::Score, Id::Frame, PartKind::Label, "Score", {-45, 27.5f, 170, 42}, "0", 50, DialogLook::kGold},
    {Id::Goal, Id::Frame, PartKind::Label, "Goal", {100, 26.5f, 110, 40}, "", 30, DialogLook::kMutedText},
    {Id::DeadwoodCaption, Id::Frame, PartKind::Label, "Deadwood caption", {-60, -41.5f, 220, 44}, "Deadwood", 38,
     DialogLook::kMutedText},
    {Id::Deadwood, Id::Frame, PartKind::Label, "Deadwood", {115, -41.5f, 110, 44}, "0", DialogLook::kSmallSize + 2,
     DialogLook::kText},
};

}  // namespace PlayerInfoLayout

namespace PlayerHeaderLayout {

enum class Id { Frame, Name, Level, Bar, Loading, Coins, Coin, CoinBalance, Chips, Chip, ChipBalance };

inline const LayoutTable<Id> kTable = {
    {Id::Frame, Id::Frame, PartKind::Panel, "Player header", {0, 0, 560, 120}, "", 0, DialogLook::kFelt},
    {Id::Name, Id::Frame, PartKind::Label, "Name", {-60, 28, 380, 44}, "", DialogLook::kTextSize, DialogLook::kText},
    {Id::Level, Id::Frame, PartKind::Label, "Level", {190, 28, 160, 40}, "", DialogLook::kSmallSize,
     DialogLook::kGold},
    {Id::Bar, Id::Frame, PartKind::Panel, "Bar", {0, -22, 520, 26}, "", 0, DialogLook::kBarTrack},
    {Id::Loading, Id::Frame, PartKind::Panel, "Loading", {0, 0, 560, 120}, "", 0, Engine::Color{0, 0, 0, 0.45f}},
};

/// The header of the game table, with its balances: drawn at full size in the narrow
/// place left of the person's hand, three rows in large type (name and level, the bar,
/// chips and coins), so that it reads at phone size. Chips come first: the coins show
/// only once the coin currency is unlocked.
inline const LayoutTable<Id> kBalancesTable = {
    {Id::Frame, Id::Frame, PartKind::Panel, "Player header", {0, 0, 310, 170}, "", 0, DialogLook::kFelt},
    {Id::Name, Id::Frame, PartKind::Label, "Name", {-55, 47, 170, 44}, "", DialogLook::kTextSize, DialogLook::kText},
    {Id::Level, Id::Frame, PartKind::Label, "Level", {85, 47, 120, 40}, "", 26, DialogLook::kGold},
    {Id::Bar, Id::Frame, PartKind::Panel, "Bar", {0, 4, 286, 22}, "", 0, DialogLook::kBarTrack},
    {Id::Chips, Id::Frame, PartKind::Group, "Chips", {-72, -45, 140, 48}},
    {Id::Chip, Id::Chips, PartKind::Group, "Chip", {-48, 0, 36, 36}},
    {Id::ChipBalance, Id::Chips, PartKind::Label, "Chip balance", {20, 0, 96, 44}, "0", 30, DialogLook::kText},
    {Id::Coins, Id::Frame, PartKind::Group, "Coins", {72, -45, 140, 48}},
    {Id::Coin, Id::Coins, PartKind::Group, "Coin", {-48, 0, 36, 36}},
    {Id::CoinBalance, Id::Coins, PartKind::Label, "Coin balance", {20, 0, 96, 44}, "0", 30, DialogLook::kText},
    {Id::Loading, Id::Frame, PartKind::Panel, "Loading", {0, 0, 310, 170}, "", 0, Engine::Color{0, 0, 0, 0.45f}},
};

}  // namespace PlayerHeaderLayout

namespace JokerButtonLayout {

enum class Id { Button, Star, Caption, Badge, Count };

inline const LayoutTable<Id> kTable = {
    {Id::Button, Id::Button, PartKind::Button, "Joker powerup", {0, 0, 150, 150}, "", 0, Palette::kMainButton},
    {Id::Star, Id::Button, PartKind::Label, "Star", {0, 14, 150, 70}, "\u2605", 60, DialogLook::kButtonText},
    {Id::Caption, Id::Button, PartKind::Label, "Joker", {0, -36, 150, 30}, "JOKER", 24, DialogLook::kButtonText},
    {Id::Badge, Id::Button, PartKind::Group, "Badge", {45, 45, 60, 60}},
    {Id::Count, Id::Badge, PartKind::Label, "Count", {0, 0, 60, 60}, "0", DialogLook::kSmallSize, DialogLook::kText},
};

}  // namespace JokerButtonLayout
