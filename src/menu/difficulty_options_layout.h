#pragma once
// The boxes of the difficulty picker of the main menu: the mode whose results it shows
// (its name over its picture) on the left, and under a title the four difficulty cards,
// Easy to Expert; and the boxes inside each difficulty card: its name, its stars, the
// bar of the win share with the victories and losses, or a note while never played,
// and the mark of the chosen difficulty. The picker's panel is painted by its builder,
// in the felt of the dialogs with their frame.
#include "dialogs/dialog_look.h"
#include "widgets/layout_table.h"
#include "widgets/palette.h"

namespace DifficultyOptionsLayout {

enum class Id { Panel, ModeName, ModePicture, Title, Cards, Slot0, Slot1, Slot2, Slot3 };

/// The slots of the cards Easy, Medium, Hard and Expert.
inline constexpr Id kSlots[4] = {Id::Slot0, Id::Slot1, Id::Slot2, Id::Slot3};

inline const LayoutTable<Id> kTable = {
    {Id::Panel, Id::Panel, PartKind::Group, "Difficulty", {0, 0, 1600, 290}},
    {Id::ModeName, Id::Panel, PartKind::Label, "Mode name", {-650, 112, 270, 40}, "", 30, DialogLook::kText},
    {Id::ModePicture, Id::Panel, PartKind::Group, "Mode picture", {-650, -22, 260, 170}},
    {Id::Title, Id::Panel, PartKind::Label, "Title", {140, 112, 1260, 44}, "Computer difficulty", 36,
     DialogLook::kGold},
    {Id::Cards, Id::Panel, PartKind::Group, "Cards", {140, -28, 1270, 210}},
    {Id::Slot0, Id::Cards, PartKind::Group, "Slot Easy", {-477, 0, 300, 200}},
    {Id::Slot1, Id::Cards, PartKind::Group, "Slot Medium", {-159, 0, 300, 200}},
    {Id::Slot2, Id::Cards, PartKind::Group, "Slot Hard", {159, 0, 300, 200}},
    {Id::Slot3, Id::Cards, PartKind::Group, "Slot Expert", {477, 0, 300, 200}},
};

enum class CardId { Card, Name, Stars, Chosen, StatsLayer, Bar, Won, Lost, NeverPlayedLayer, NeverPlayed };


inline const LayoutTable<CardId> kCardTable = {
    {CardId::Card, CardId::Card, PartKind::Group, "Difficulty card", {0, 0, 300, 200}},
    {CardId::Name, CardId::Card, PartKind::Label, "Name", {0, 66, 240, 44}, "", 34, DialogLook::kText},
    {CardId::Stars, CardId::Card, PartKind::Group, "Stars", {0, 26, 144, 36}},
    {CardId::Chosen, CardId::Card, PartKind::Label, "Chosen", {118, 70, 44, 44}, "\u2714", 32, DialogLook::kGold},
    {CardId::StatsLayer, CardId::Card, PartKind::Group, "Statistics", {0, -50, 270, 84}},
    {CardId::Bar, CardId::StatsLayer, PartKind::Panel, "Win bar", {0, 18, 240, 16}, "", 0, DialogLook::kBarTrack},
    {CardId::Won, CardId::StatsLayer, PartKind::Label, "Won", {-65, -18, 130, 34}, "", 26, Palette::kWonText},
    {CardId::Lost, CardId::StatsLayer, PartKind::Label, "Lost", {65, -18, 130, 34}, "", 26, Palette::kLostText},
    {CardId::NeverPlayedLayer, CardId::Card, PartKind::Group, "Never played", {0, -50, 270, 84}},
    {CardId::NeverPlayed, CardId::NeverPlayedLayer, PartKind::Label, "Never played note", {0, 0, 270, 40},
     "Not played yet", 26, DialogLook::kMutedText},
};

}  // namespace DifficultyOptionsLayout
