#pragma once
// The boxes of the main menu at the 1920 x 1080 reference: the person's header (name,
// level, level bar, balances) top left, the game's name in the middle, the statistics
// and themes buttons top right; the place of the screen shown (the strip of mode cards
// with the Contract card beside it, or the first-time screen), the difficulty picker
// below the strip, and the loading and connecting lines.
#include "dialogs/dialog_look.h"
#include "widgets/layout_table.h"
#include "widgets/palette.h"

namespace MainMenuLayout {

enum class Id {
    Root, Header, Logo, StatisticsButton, ThemesButton,
    ScrollSurface, FirstTimePlace, DifficultyPlace,
    Loading, Connecting,
};

inline const LayoutTable<Id> kTable = {
    {Id::Root, Id::Root, PartKind::Group, "Main menu", {0, 0, 1920, 1080}},
    {Id::Header, Id::Root, PartKind::Group, "Player header", {-650, 448, 560, 176}},
    {Id::Logo, Id::Root, PartKind::Label, "Logo", {0, 460, 560, 110}, "Rummy", 96, DialogLook::kGold},
    {Id::StatisticsButton, Id::Root, PartKind::Button, "Button Statistics", {540, 460, 280, 84}, "Statistics", 34,
     Palette::kOtherButton},
    {Id::ThemesButton, Id::Root, PartKind::Button, "Button Themes", {820, 460, 240, 84}, "Themes", 34,
     Palette::kOtherButton},
    {Id::ScrollSurface, Id::Root, PartKind::Group, "Scroll surface", {0, 70, 1840, 520}},
    {Id::FirstTimePlace, Id::Root, PartKind::Group, "First time place", {0, -50, 1240, 640}},
    {Id::DifficultyPlace, Id::Root, PartKind::Group, "Difficulty place", {0, -365, 1600, 290}},
    {Id::Loading, Id::Root, PartKind::Label, "Loading", {0, 70, 800, 100}, "Loading...", 56, DialogLook::kText},
    {Id::Connecting, Id::Root, PartKind::Label, "Connecting", {0, -525, 600, 30}, "Connecting...", 22,
     DialogLook::kMutedText},
};

}  // namespace MainMenuLayout
