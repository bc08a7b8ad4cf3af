#pragma once
// The boxes of the three choice dialogs: where the joker goes (RankMeldSelection),
// which suit it takes (SuitMeldSelection) and which meld takes a layoff
// (LayoffMeldSelection). Each offers its choices side by side, a button under each.
#include "dialogs/dialog_look.h"
#include "widgets/layout_table.h"

namespace RankMeldSelectionLayout {

enum class Id { Panel, Title, Middle, Choice1, Choice2, Choice3, Button1, Button2, Button3 };

/// The cards of a placement, a little smaller than on the table.
inline constexpr float kCardScale = 0.85f;
inline constexpr float kCardSpacing = 100;

// Two choices lie left and right; a third one sits between them, on its own tray, which
// holds its cards and leaves its button below clear (as the layoff choice's trays do).
inline const LayoutTable<Id> kTable = {
    {Id::Panel, Id::Panel, PartKind::Panel, "Panel", {0, 0, 1500, 640}, "", 0, DialogLook::kFelt},
    {Id::Title, Id::Panel, PartKind::Label, "Title", {0, 255, 1300, 64}, "Where does the joker go?",
     DialogLook::kTitleSize, DialogLook::kGold},
    {Id::Middle, Id::Panel, PartKind::Panel, "Middle", {0, 30, 440, 280}, "", 0, DialogLook::kHeaderBand},
    {Id::Choice1, Id::Panel, PartKind::Group, "Choice 1", {-470, 30, 420, 260}},
    {Id::Choice2, Id::Panel, PartKind::Group, "Choice 2", {470, 30, 420, 260}},
    {Id::Choice3, Id::Panel, PartKind::Group, "Choice 3", {0, 30, 420, 260}},
    {Id::Button1, Id::Panel, PartKind::Button, "Button Choose 1", {-470, -215, 320, 96}, "Choose",
     DialogLook::kButtonTextSize, Palette::kMainButton},
    {Id::Button2, Id::Panel, PartKind::Button, "Button Choose 2", {470, -215, 320, 96}, "Choose",
     DialogLook::kButtonTextSize, Palette::kMainButton},
    {Id::Button3, Id::Panel, PartKind::Button, "Button Choose 3", {0, -215, 320, 96}, "Choose",
     DialogLook::kButtonTextSize, Palette::kMainButton},
};

}  // namespace RankMeldSelectionLayout

namespace SuitMeldSelectionLayout {

enum class Id { Panel, Title, Suit1, Suit2, Hint };

inline constexpr float kTileSize = 260;

// Each suit is a white tile that is its own button.
inline const LayoutTable<Id> kTable = {
    {Id::Panel, Id::Panel, PartKind::Panel, "Panel", {0, 0, 1000, 600}, "", 0, DialogLook::kFelt},
    {Id::Title, Id::Panel, PartKind::Label, "Title", {0, 225, 900, 64}, "Which suit does the joker take?",
     DialogLook::kTitleSize, DialogLook::kGold},
    {Id::Suit1, Id::Panel, PartKind::Button, "Suit 1", {-220, -10, kTileSize, kTileSize}, "", 0,
     Engine::Color::White()},
    {Id::Suit2, Id::Panel, PartKind::Button, "Suit 2", {220, -10, kTileSize, kTileSize}, "", 0,
     Engine::Color::White()},
    {Id::Hint, Id::Panel, PartKind::Label, "Hint", {0, -220, 900, 44}, "Tap a suit", DialogLook::kSmallSize,
     DialogLook::kMutedText},
};

}  // namespace SuitMeldSelectionLayout

namespace LayoffMeldSelectionLayout {

enum class Id { Panel, Title, Tray1, Tray2, Meld1, Meld2, Button1, Button2, CancelButton };

/// Whole melds show, so their cards are smaller and closer.
inline constexpr float kCardScale = 0.75f;
inline constexpr float kCardSpacing = 56;

inline const LayoutTable<Id> kTable = {
    {Id::Panel, Id::Panel, PartKind::Panel, "Panel", {0, 0, 1500, 640}, "", 0, DialogLook::kFelt},
    {Id::Title, Id::Panel, PartKind::Label, "Title", {0, 255, 1300, 64}, "Lay off on which meld?",
     DialogLook::kTitleSize, DialogLook::kGold},
    {Id::Tray1, Id::Panel, PartKind::Panel, "Tray 1", {-360, 30, 680, 280}, "", 0, DialogLook::kHeaderBand},
    {Id::Tray2, Id::Panel, PartKind::Panel, "Tray 2", {360, 30, 680, 280}, "", 0, DialogLook::kHeaderBand},
    {Id::Meld1, Id::Panel, PartKind::Group, "Meld 1", {-360, 30, 660, 260}},
    {Id::Meld2, Id::Panel, PartKind::Group, "Meld 2", {360, 30, 660, 260}},
    {Id::Button1, Id::Panel, PartKind::Button, "Button This meld 1", {-360, -215, 320, 96}, "This meld",
     DialogLook::kButtonTextSize, Palette::kMainButton},
    {Id::Button2, Id::Panel, PartKind::Button, "Button This meld 2", {360, -215, 320, 96}, "This meld",
     DialogLook::kButtonTextSize, Palette::kMainButton},
    // Between the two: back to the melding area without laying off.
    {Id::CancelButton, Id::Panel, PartKind::Button, "Button Cancel", {0, -215, 200, 96}, "Cancel",
     DialogLook::kButtonTextSize, Palette::kOtherButton},
};

}  // namespace LayoffMeldSelectionLayout
