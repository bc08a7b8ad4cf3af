#pragma once
// The boxes of the forfeit question: a panel with a title, a line of explanation and
// two buttons, Forfeit on the left and Keep playing on the right.
#include "widgets/layout_table.h"
#include "widgets/palette.h"

namespace ForfeitAlertLayout {

enum class Id { Panel, Title, Message, ForfeitButton, CancelButton };

inline const LayoutTable<Id> kTable = {
    {Id::Panel, Id::Panel, PartKind::Panel, "Panel", {0, 0, 900, 480}, "", 0, Palette::kDialog},
    {Id::Title, Id::Panel, PartKind::Label, "Title", {0, 150, 800, 70}, "Forfeit this game?", 50, Palette::kGold},
    {Id::Message, Id::Panel, PartKind::WrappedLabel, "Message", {0, 30, 780, 120},
     "The game ends now and counts as a loss.", 32, Palette::kQuietText},
    {Id::ForfeitButton, Id::Panel, PartKind::Button, "Button Forfeit", {-200, -150, 320, 96}, "Forfeit", 36,
     Palette::kWarningButton},
    {Id::CancelButton, Id::Panel, PartKind::Button, "Button Keep playing", {200, -150, 320, 96}, "Keep playing", 36,
     Palette::kMainButton},
};

}  // namespace ForfeitAlertLayout
