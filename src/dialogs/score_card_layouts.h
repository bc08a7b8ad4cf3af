#pragma once
// The boxes of the score card, of the game-over screen and of the score sheet that both
// show: the sheet is a paper card with a header band of names, one row per hand (every
// other one striped) and a band of totals; its grid is placed relative to the sheet's
// centre and built by ScoreSheet.
#include <array>

#include "dialogs/dialog_look.h"
#include "widgets/layout_table.h"

namespace ScoreSheetLayout {

inline constexpr float kWidth = 900;
inline constexpr float kHeight = 570;
inline constexpr float kBandWidth = kWidth - 24;
inline constexpr int kRows = 6;
inline constexpr float kHeaderHeight = 76;
inline constexpr float kHeaderY = kHeight / 2 - 12 - kHeaderHeight / 2;
inline constexpr float kRowHeight = 62;
inline constexpr float kFirstRowY = kHeaderY - kHeaderHeight / 2 - 8 - kRowHeight / 2;
inline constexpr float kTotalHeight = 74;
inline constexpr float kTotalY = kFirstRowY - (kRows - 0.5f) * kRowHeight - 12 - kTotalHeight / 2;
/// The hand column and the player columns' centres, by player count (2 or 3).
inline constexpr float kHandColumnX = -340;
inline constexpr float kHandColumnWidth = 160;
inline constexpr std::array<float, 2> kTwoPlayerColumns{-40, 260};
inline constexpr std::array<float, 3> kThreePlayerColumns{-110, 100, 310};
inline constexpr float kPlayerColumnWidth = 210;

}  // namespace ScoreSheetLayout

namespace ScoreCardLayout {

enum class Id { Panel, Title, Sheet, Goal, ContinueButton };

inline const LayoutTable<Id> kTable = {
    {Id::Panel, Id::Panel, PartKind::Panel, "Panel", {0, 0, 1080, 900}, "", 0, DialogLook::kFelt},
    {Id::Title, Id::Panel, PartKind::Label, "Title", {0, 380, 900, 70}, "Score Card", DialogLook::kTitleSize,
     DialogLook::kGold},
    {Id::Sheet, Id::Panel, PartKind::Panel, "Sheet", {0, 50, ScoreSheetLayout::kWidth, ScoreSheetLayout::kHeight},
     "", 0, DialogLook::kPaper},
    {Id::Goal, Id::Panel, PartKind::Label, "Goal", {0, -275, 900, 44}, "", DialogLook::kSmallSize,
     DialogLook::kMutedText},
    {Id::ContinueButton, Id::Panel, PartKind::Button, "Button Continue", {0, -370, 320, 96}, "Continue",
     DialogLook::kButtonTextSize, Palette::kMainButton},
};

}  // namespace ScoreCardLayout

namespace GameOverLayout {

enum class Id { Panel, Title, Sheet, Goal, Winner, Cup, Result, Progress, Header, Experience, ContinueButton };

// The score sheet on the left; on the right the result, and beneath it the level bar,
// the experience earned and the way out. The two result groups start hidden.
inline const LayoutTable<Id> kTable = {
    {Id::Panel, Id::Panel, PartKind::Panel, "Panel", {0, 0, 1720, 940}, "", 0, DialogLook::kFelt},
    {Id::Title, Id::Panel, PartKind::Label, "Title", {0, 400, 1200, 70}, "Game Over", DialogLook::kTitleSize,
     DialogLook::kGold},
    {Id::Sheet, Id::Panel, PartKind::Panel, "Sheet", {-380, 30, ScoreSheetLayout::kWidth, ScoreSheetLayout::kHeight},
     "", 0, DialogLook::kPaper},
    {Id::Goal, Id::Panel, PartKind::Label, "Goal", {-380, -320, 900, 44}, "", DialogLook::kSmallSize,
     DialogLook::kMutedText},
    {Id::Winner, Id::Panel, PartKind::Group, "Winner", {470, 150, 640, 420}},
    {Id::Cup, Id::Winner, PartKind::Group, "Result picture", {0, 60, 260, 260}},
    {Id::Result, Id::Winner, PartKind::Label, "Result", {0, -130, 620, 80}, "", 60, DialogLook::kGold},
    {Id::Progress, Id::Panel, PartKind::Group, "Progress", {470, -240, 640, 340}},
    {Id::Header, Id::Progress, PartKind::Group, "Header place", {0, 90, 560, 120}},
    {Id::Experience, Id::Progress, PartKind::Label, "Experience", {0, -20, 560, 56}, "", DialogLook::kTextSize + 4,
     DialogLook::kText},
    {Id::ContinueButton, Id::Progress, PartKind::QuietButton, "Button Continue", {0, -110, 320, 96}, "Continue",
     DialogLook::kButtonTextSize, Palette::kMainButton},
};

}  // namespace GameOverLayout
