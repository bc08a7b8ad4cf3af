#pragma once
// The boxes of the in-game menu: a column of buttons under a title (sounds with their
// icon, the game speed, the four-colour deck, the themes, the instructions, the
// statistics, forfeit, the main menu) and the button back to the game.
#include "widgets/layout_table.h"
#include "widgets/palette.h"

namespace GameMenuLayout {

enum class Id {
    Panel, Title,
    SoundButton, SoundIcon, SpeedButton, FourColourButton, ThemesButton, InstructionsButton, StatisticsButton,
    ForfeitButton, MainMenuButton, CloseButton,
};

/// The buttons that wear the theme's accent (ThemeButton); forfeit and the way back keep
/// their own colours.
inline constexpr Id kThemedButtons[] = {Id::SoundButton,       Id::SpeedButton,      Id::FourColourButton,
                                         Id::ThemesButton,      Id::InstructionsButton, Id::StatisticsButton,
                                         Id::MainMenuButton};

inline const LayoutTable<Id> kTable = {
    {Id::Panel, Id::Panel, PartKind::Panel, "Panel", {0, 0, 720, 1040}, "", 0, Palette::kDialog},
    {Id::Title, Id::Panel, PartKind::Label, "Title", {0, 462, 640, 70}, "Menu", 52, Palette::kGold},
    {Id::SoundButton, Id::Panel, PartKind::Button, "Button Sounds", {0, 365, 560, 84}, "Sounds on", 34,
     Palette::kOtherButton},
    {Id::SoundIcon, Id::SoundButton, PartKind::Group, "Sound icon", {-225, 0, 48, 48}},
    {Id::SpeedButton, Id::Panel, PartKind::Button, "Button Speed", {0, 270, 560, 84}, "Speed: Normal", 34,
     Palette::kOtherButton},
    {Id::FourColourButton, Id::Panel, PartKind::Button, "Button Four colours", {0, 175, 560, 84},
     "Four-colour deck: off", 34, Palette::kOtherButton},
    {Id::ThemesButton, Id::Panel, PartKind::Button, "Button Themes", {0, 80, 560, 84}, "Themes", 34,
     Palette::kOtherButton},
    {Id::InstructionsButton, Id::Panel, PartKind::Button, "Button Instructions", {0, -15, 560, 84}, "How to play",
     34, Palette::kOtherButton},
    {Id::StatisticsButton, Id::Panel, PartKind::Button, "Button Statistics", {0, -110, 560, 84}, "Statistics", 34,
     Palette::kOtherButton},
    {Id::ForfeitButton, Id::Panel, PartKind::Button, "Button Forfeit", {0, -205, 560, 84}, "Forfeit game", 34,
     Palette::kWarningButton},
    {Id::MainMenuButton, Id::Panel, PartKind::Button, "Button Main menu", {0, -300, 560, 84}, "Main menu", 34,
     Palette::kOtherButton},
    {Id::CloseButton, Id::Panel, PartKind::Button, "Button Back to game", {0, -432, 560, 96}, "Back to game", 38,
     Palette::kMainButton},
};

}  // namespace GameMenuLayout
