#pragma once
// The boxes of the themes screen: a title over the coin balance, four theme cards in a
// row, a line for what a tap could not do (too few coins) and the button back.
#include "widgets/layout_table.h"
#include "widgets/palette.h"

namespace ThemesLayout {

enum class Id { Panel, Title, Balance, Card0, Card1, Card2, Card3, Message, CloseButton };

/// The theme cards' slots, in the order of the theme table.
inline constexpr Id kCardSlots[] = {Id::Card0, Id::Card1, Id::Card2, Id::Card3};

inline const LayoutTable<Id> kTable = {
    {Id::Panel, Id::Panel, PartKind::Panel, "Panel", {0, 0, 1640, 860}, "", 0, Palette::kDialog},
    {Id::Title, Id::Panel, PartKind::Label, "Title", {0, 370, 900, 70}, "Themes", 52, Palette::kGold},
    {Id::Balance, Id::Panel, PartKind::Label, "Balance", {0, 305, 900, 50}, "", 34, Palette::kQuietText},
    {Id::Card0, Id::Panel, PartKind::Group, "Theme card 1", {-600, -10, 360, 500}},
    {Id::Card1, Id::Panel, PartKind::Group, "Theme card 2", {-200, -10, 360, 500}},
    {Id::Card2, Id::Panel, PartKind::Group, "Theme card 3", {200, -10, 360, 500}},
    {Id::Card3, Id::Panel, PartKind::Group, "Theme card 4", {600, -10, 360, 500}},
    {Id::Message, Id::Panel, PartKind::Label, "Message", {0, -305, 1200, 50}, "", 32, Palette::kQuietText},
    {Id::CloseButton, Id::Panel, PartKind::Button, "Button Done", {0, -375, 520, 90}, "Done", 38,
     Palette::kMainButton},
};

}  // namespace ThemesLayout
