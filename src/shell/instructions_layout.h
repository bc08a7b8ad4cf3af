/*
 * Describes the instructions dialog as data: an enum of parts and a table that gives each part its
 * parent, kind, name, box, caption and colour. InstructionsDialog::Template builds the objects
 * from it and looks them up by Id to attach scrolling and clicks.
 */
#pragma once
// The boxes of the instructions: a title, a row of four tabs with a mark under the
// chosen one, the scrolling page of text, and the close button.
#include "widgets/layout_table.h"
#include "widgets/palette.h"

namespace InstructionsLayout {

// The table and the template's lookups share these names, so a new part needs an entry here and a
// row below.
enum class Id {
    Panel, Title,
    OverviewTab, GamePlayTab, ScoringTab, CreditsTab,
    OverviewMark, GamePlayMark, ScoringMark, CreditsMark,
    Viewport, Content,
    CloseButton,
};

// Boxes are centre and size, relative to the parent. The tabs stand 330 apart and are 300 wide,
// which leaves gaps of 30. Content starts as large as Viewport, and that height becomes the least
// height of a page.
inline const LayoutTable<Id> kTable = {
    {Id::Panel, Id::Panel, PartKind::Panel, "Panel", {0, 0, 1500, 960}, "", 0, Palette::kDialog},
    {Id::Title, Id::Panel, PartKind::Label, "Title", {0, 425, 1300, 70}, "How to play", 50, Palette::kGold},
    {Id::OverviewTab, Id::Panel, PartKind::Button, "Tab Overview", {-495, 330, 300, 76}, "Overview", 30,
     Palette::kOtherButton},
    {Id::GamePlayTab, Id::Panel, PartKind::Button, "Tab Game play", {-165, 330, 300, 76}, "Game play", 30,
     Palette::kOtherButton},
    {Id::ScoringTab, Id::Panel, PartKind::Button, "Tab Scoring", {165, 330, 300, 76}, "Scoring", 30,
     Palette::kOtherButton},
    {Id::CreditsTab, Id::Panel, PartKind::Button, "Tab Credits", {495, 330, 300, 76}, "Credits", 30,
     Palette::kOtherButton},
    {Id::OverviewMark, Id::Panel, PartKind::Panel, "Mark Overview", {-495, 284, 260, 8}, "", 0, Palette::kMainButton},
    {Id::GamePlayMark, Id::Panel, PartKind::Panel, "Mark Game play", {-165, 284, 260, 8}, "", 0, Palette::kMainButton},
    {Id::ScoringMark, Id::Panel, PartKind::Panel, "Mark Scoring", {165, 284, 260, 8}, "", 0, Palette::kMainButton},
    {Id::CreditsMark, Id::Panel, PartKind::Panel, "Mark Credits", {495, 284, 260, 8}, "", 0, Palette::kMainButton},
    {Id::Viewport, Id::Panel, PartKind::Group, "Page view", {0, -40, 1380, 620}},
    {Id::Content, Id::Viewport, PartKind::Group, "Page content", {0, 0, 1380, 620}},
    {Id::CloseButton, Id::Panel, PartKind::Button, "Button Close", {0, -410, 360, 90}, "Close", 36,
     Palette::kMainButton},
};

}  // namespace InstructionsLayout
