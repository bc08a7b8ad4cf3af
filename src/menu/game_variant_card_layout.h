#pragma once
// The boxes of a mode card of the main menu: the mode's name and what it is, its
// picture, and three layers of which one is shown: the results in the mode, a note
// for a mode never played, or the game in progress to resume (its scores on a banner
// over the results); at the bottom the
// action the tap takes ("Play" or "Resume").
#include "dialogs/dialog_look.h"
#include "widgets/layout_table.h"
#include "widgets/palette.h"

namespace GameVariantCardLayout {

enum class Id {
    Card, Title, Subtitle, Picture,
    StatsLayer, Won, Lost,
    NeverPlayedLayer, NeverPlayed,
    ResumeLayer, ResumeBanner, SavedGame, Player, Opponent,
    Action, ActionCaption,
};


/// The size of every mode card.
inline constexpr float kWidth = 480;
inline constexpr float kHeight = 480;

inline const LayoutTable<Id> kTable = {
    {Id::Card, Id::Card, PartKind::Group, "Mode card", {0, 0, kWidth, kHeight}},
    {Id::Title, Id::Card, PartKind::Label, "Title", {0, 198, 440, 56}, "", 44, DialogLook::kText},
    {Id::Subtitle, Id::Card, PartKind::Label, "Subtitle", {0, 153, 440, 34}, "", 25, DialogLook::kMutedText},
    {Id::Picture, Id::Card, PartKind::Group, "Picture", {0, 38, 300, 190}},
    {Id::StatsLayer, Id::Card, PartKind::Group, "Statistics", {0, -95, 440, 60}},
    {Id::Won, Id::StatsLayer, PartKind::Label, "Won", {-105, 0, 210, 44}, "", 32, Palette::kWonText},
    {Id::Lost, Id::StatsLayer, PartKind::Label, "Lost", {105, 0, 210, 44}, "", 32, Palette::kLostText},
    {Id::NeverPlayedLayer, Id::Card, PartKind::Group, "Never played", {0, -95, 440, 60}},
    {Id::NeverPlayed, Id::NeverPlayedLayer, PartKind::Label, "Never played note", {0, 0, 440, 44},
     "Not played yet", 30, DialogLook::kMutedText},
    {Id::ResumeLayer, Id::Card, PartKind::Group, "Resume", {0, -95, 440, 90}},
    {Id::ResumeBanner, Id::ResumeLayer, PartKind::Panel, "Banner", {0, 24, 340, 40}, "", 0, DialogLook::kGold},
    {Id::SavedGame, Id::ResumeBanner, PartKind::Label, "Game in progress", {0, 0, 340, 40}, "Game in progress", 24,
     DialogLook::kButtonText},
    {Id::Player, Id::ResumeLayer, PartKind::Label, "Player", {-105, -24, 210, 40}, "", 28, Palette::kWonText},
    {Id::Opponent, Id::ResumeLayer, PartKind::Label, "Opponent", {105, -24, 210, 40}, "", 28, Palette::kLostText},
    {Id::Action, Id::Card, PartKind::Panel, "Action", {0, -190, 250, 64}, "", 0, Palette::kMainButton},
    {Id::ActionCaption, Id::Action, PartKind::Label, "Action caption", {0, 0, 250, 64}, "Play", 34,
     DialogLook::kButtonText},
};

}  // namespace GameVariantCardLayout
