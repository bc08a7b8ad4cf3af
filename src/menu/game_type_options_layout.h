#pragma once
// The boxes of the two screens that GameTypeOptions drives: the strip of mode cards
// (a scroll view whose content holds the cards, and beside it the place of the
// Contract card; at the strip's start the three cards stand evenly spaced and centred)
// and the first-time screen (a welcome, the tutorial's picture, a line
// on what the tutorial is, and the buttons to play it or skip it). The first-time
// screen's panel is painted by its builder, in the felt of the dialogs with their frame.
#include "dialogs/dialog_look.h"
#include "menu/game_variant_card_layout.h"
#include "widgets/layout_table.h"
#include "widgets/palette.h"

namespace GameTypeOptionsLayout {

enum class Id { Root, StripFrame, ContractSlot };

/// The strip's content: the cards side by side with a margin at either end. The content
/// is a little wider than the frame, so that the strip moves under a swipe and snaps to
/// either end; the margin equals the overflow, so both cards are always whole.
inline constexpr float kCardWidth = GameVariantCardLayout::kWidth;
inline constexpr float kCardGap = 40;
inline constexpr float kContentMargin = 60;
inline constexpr float kContentHeight = 490;
/// The content width of a strip of `cards` cards.
inline constexpr float ContentWidth(int cards) {
    return 2 * kContentMargin + cards * kCardWidth + (cards > 0 ? (cards - 1) * kCardGap : 0);
}
/// The centre of the card at `index` in content of `cards` cards.
inline constexpr float SlotCentre(int index, int cards) {
    return -ContentWidth(cards) / 2 + kContentMargin + kCardWidth / 2 + index * (kCardWidth + kCardGap);
}
/// With this many cards or more each card gets kManyCardsWidth of content, at least
/// kManyCardsMinimum in all.
inline constexpr int kManyCards = 5;
inline constexpr float kManyCardsWidth = 450;
inline constexpr float kManyCardsMinimum = 1920;

inline const LayoutTable<Id> kStripTable = {
    {Id::Root, Id::Root, PartKind::Group, "Mode choice", {0, 0, 1840, 520}},
    {Id::StripFrame, Id::Root, PartKind::Group, "Strip", {-290, 0, ContentWidth(2) - kContentMargin, 500}},
    {Id::ContractSlot, Id::Root, PartKind::Group, "Contract place", {520, 0, kCardWidth, GameVariantCardLayout::kHeight}},
};

enum class FirstTimeId { Panel, Title, Picture, Message, PlayButton, SkipButton };

inline const LayoutTable<FirstTimeId> kFirstTimeTable = {
    {FirstTimeId::Panel, FirstTimeId::Panel, PartKind::Group, "First time", {0, 0, 1240, 640}},
    {FirstTimeId::Title, FirstTimeId::Panel, PartKind::Label, "Title", {0, 250, 1100, 80}, "Welcome to Rummy!", 60,
     DialogLook::kGold},
    {FirstTimeId::Picture, FirstTimeId::Panel, PartKind::Group, "Picture", {0, 70, 320, 240}},
    {FirstTimeId::Message, FirstTimeId::Panel, PartKind::WrappedLabel, "Message", {0, -115, 1040, 110},
     "New to Rummy? Play a first game against an easy computer opponent; "
     "the rules are shown before the deal.",
     32, DialogLook::kText},
    {FirstTimeId::PlayButton, FirstTimeId::Panel, PartKind::QuietButton, "Button Play tutorial",
     {-230, -245, 420, 96}, "Play the tutorial", 36, Palette::kMainButton},
    {FirstTimeId::SkipButton, FirstTimeId::Panel, PartKind::QuietButton, "Button Skip", {230, -245, 420, 96},
     "Skip the tutorial", 36, Palette::kOtherButton},
};

}  // namespace GameTypeOptionsLayout
