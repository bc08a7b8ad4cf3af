#pragma once
// The boxes of the in-game menu: a column of buttons under a title (sounds with their
// icon, the game speed, the four-colour deck, the instructions, the statistics, forfeit, the main menu) and
// the button back to the game.
#include "widgets/layout_table.h"
#include "widgets/palette.h"

namespace GameMenuLayout {

enum class Id {
    Panel, Title,
    SoundButton, SoundIcon, SpeedButton, FourColourButton, InstructionsButton, StatisticsButton, ForfeitButton, MainMenuButton,
    CloseButton,
};

inline const LayoutTable<Id> kTable = {
    {Id::Panel, Id::Panel, PartKind::Panel, "Panel", {0, 0, 720, 980}, "", 0, Palette::kDialog},
    {Id::Title, Id::Panel, PartKind::Label, "Title", {0, 425, 640, 70}, "Menu", 52, Palette::kText},
    {Id::SoundButton, Id::Panel, PartKind::Button, "Button Sounds", {0, 315, 560, 88}, "Sounds on", 34,
     Palette::kOtherButton},
    {Id::SoundIcon, Id::SoundButton, PartKind::Group, "Sound icon", {-225, 0, 48, 48}},
    {Id::SpeedButton, Id::Panel, PartKind::Button, "Button Speed", {0, 215, 560, 88}, "Speed: Normal", 34,
     Palette::kOtherButton},
    {Id::FourColourButton, Id::Panel, PartKind::Button, "Button Four colours", {0, 115, 560, 88},
     "Four-colour deck: off", 34, Palette::kOtherButton},
    {Id::InstructionsButton, Id::Panel, PartKind::Button, "Button Instructions", {0, 15, 560, 88}, "How to play",
     34, Palette::kOtherButton},
    {Id::StatisticsButton, Id::Panel, PartKind::Button, "Button Statistics", {0, -85, 560, 88}, "Statistics", 34,
     Palette::kOtherButton},
    {Id::ForfeitButton, Id::Panel, PartKind::Button, "Button Forfeit", {0, -185, 560, 88}, "Forfeit game", 34,
     Palette::kWarningButton},
    {Id::MainMenuButton, Id::Panel, PartKind::Button, "Button Main menu", {0, -285, 560, 88}, "Main menu", 34,
     Palette::kOtherButton},
    {Id::CloseButton, Id::Panel, PartKind::Button, "Button Back to game", {0, -410, 560, 96}, "Back to game", 38,
     Palette::kMainButton},
};

}  // namespace GameMenuLayout
