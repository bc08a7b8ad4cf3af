#pragma once
// The boxes of the question asked when a new game would replace the saved one: a
// title, a line of explanation, and three buttons: resume the saved game, start the
// new one, or go back to the menu. The panel is painted by the builder, in the
// dialogs' colour with their frame.
#include "widgets/layout_table.h"
#include "widgets/palette.h"

namespace GameInProgressLayout {

enum class Id { Panel, Title, Message, ResumeButton, NewButton, CancelButton };

inline const LayoutTable<Id> kTable = {
    {Id::Panel, Id::Panel, PartKind::Group, "Panel", {0, 0, 1040, 500}},
    {Id::Title, Id::Panel, PartKind::Label, "Title", {0, 165, 940, 70}, "You have a game in progress", 48,
     Palette::kGold},
    {Id::Message, Id::Panel, PartKind::WrappedLabel, "Message", {0, 40, 900, 120},
     "Resume it where you left off, or start a new game: the new game takes the place of the saved one.", 32,
     Palette::kQuietText},
    {Id::ResumeButton, Id::Panel, PartKind::Button, "Button Resume", {-320, -150, 290, 96}, "Resume", 36,
     Palette::kMainButton},
    {Id::NewButton, Id::Panel, PartKind::Button, "Button New game", {0, -150, 290, 96}, "New game", 36,
     Palette::kWarningButton},
    {Id::CancelButton, Id::Panel, PartKind::Button, "Button Cancel", {320, -150, 290, 96}, "Cancel", 36,
     Palette::kOtherButton},
};

}  // namespace GameInProgressLayout
