#pragma once
// Every box of the gallery, named once: the scene builds its objects from this table
// and the screenshot check looks for their drawing in the same places. Reference
// pixels of the 1920 x 1080 canvas, origin at the centre, y up; a box's centre is
// relative to the centre of the part it sits in.
#include "widgets/layout_table.h"

namespace GalleryLayout {

constexpr float kReferenceWidth = 1920;
constexpr float kReferenceHeight = 1080;

// The gallery's colours.
inline constexpr Engine::Color kPanelColor{0.09f, 0.3f, 0.2f, 1};
inline constexpr Engine::Color kDialogColor{0.16f, 0.22f, 0.42f, 1};
inline constexpr Engine::Color kButtonColor{0.85f, 0.62f, 0.18f, 1};
inline constexpr Engine::Color kNoticeColor{0.55f, 0.12f, 0.14f, 1};
inline constexpr Engine::Color kPieColors[3] = {
    {0.2f, 0.75f, 0.35f, 1}, {0.95f, 0.75f, 0.2f, 1}, {0.85f, 0.25f, 0.25f, 1}};
constexpr float kPiePercents[3] = {45, 30, 25};
inline constexpr Engine::Color kWhite{1, 1, 1, 1};

enum class Id {
    Screen,
    Shadows,
    Title,
    SoundTap, SoundFlip, SoundSlide, SoundDeal, SoundKnock, SoundGin, SoundWon, SoundLevelUp,
    PiePanel, PieCaption, Pie, PieLegendWon, PieLegendLost, PieLegendForfeit,
    PartyPanel, PartyCaption, Particles,
    PlayArea, Fan, FanCaption,
    Dialog, DialogTitle, DialogText, DialogClose,
    Notice, NoticeText,
    DialogButton, NoticeButton,
};

// Shadows come first, so that everything that casts one is drawn above them; the
// dialog and the notice come late, over the rest, and their buttons last.
inline const LayoutTable<Id> kTable = {
    {Id::Screen, Id::Screen, PartKind::Group, "Gallery screen", {0, 0, kReferenceWidth, kReferenceHeight}},
    {Id::Shadows, Id::Screen, PartKind::Group, "Shadows", {0, 0, kReferenceWidth, kReferenceHeight}},
    {Id::Title, Id::Screen, PartKind::Label, "Title", {0, 492, 1200, 60}, "Rummy: cards and effects", 44, kWhite},
    // Buttons that play the game's sounds: each plays its own sound, not the tap.
    {Id::SoundTap, Id::Screen, PartKind::QuietButton, "Button Tap", {-637, 405, 172, 62}, "Tap", 24, kButtonColor},
    {Id::SoundFlip, Id::Screen, PartKind::QuietButton, "Button Flip", {-455, 405, 172, 62}, "Flip", 24, kButtonColor},
    {Id::SoundSlide, Id::Screen, PartKind::QuietButton, "Button Slide", {-273, 405, 172, 62}, "Slide", 24, kButtonColor},
    {Id::SoundDeal, Id::Screen, PartKind::QuietButton, "Button Deal", {-91, 405, 172, 62}, "Deal", 24, kButtonColor},
    {Id::SoundKnock, Id::Screen, PartKind::QuietButton, "Button Knock", {91, 405, 172, 62}, "Knock", 24, kButtonColor},
    {Id::SoundGin, Id::Screen, PartKind::QuietButton, "Button Gin", {273, 405, 172, 62}, "Gin", 24, kButtonColor},
    {Id::SoundWon, Id::Screen, PartKind::QuietButton, "Button Won", {455, 405, 172, 62}, "Won", 24, kButtonColor},
    {Id::SoundLevelUp, Id::Screen, PartKind::QuietButton, "Button Level up", {637, 405, 172, 62}, "Level up", 24,
     kButtonColor},
    // The pie chart with its legend (the legend's texts come from the shares).
    {Id::PiePanel, Id::Screen, PartKind::Panel, "Pie chart panel", {-660, 120, 420, 370}, "", 0, kPanelColor},
    {Id::PieCaption, Id::PiePanel, PartKind::Label, "Caption", {0, 155, 420, 40}, "PieChart", 28, kWhite},
    {Id::Pie, Id::PiePanel, PartKind::Group, "Pie chart", {-95, -25, 230, 230}},
    {Id::PieLegendWon, Id::PiePanel, PartKind::Label, "Legend Won", {125, 60, 150, 36}, "", 24, kPieColors[0]},
    {Id::PieLegendLost, Id::PiePanel, PartKind::Label, "Legend Lost", {125, 5, 150, 36}, "", 24, kPieColors[1]},
    {Id::PieLegendForfeit, Id::PiePanel, PartKind::Label, "Legend Forfeit", {125, -50, 150, 36}, "", 24,
     kPieColors[2]},
    // The particles rise in the panel's area under its caption.
    {Id::PartyPanel, Id::Screen, PartKind::Panel, "Party panel", {660, 120, 420, 370}, "", 0, kPanelColor},
    {Id::PartyCaption, Id::PartyPanel, PartKind::Label, "Caption", {0, 155, 420, 40}, "Party", 28, kWhite},
    {Id::Particles, Id::PartyPanel, PartKind::Group, "Particles", {0, -30, 380, 290}},
    // The fan and its cards share the play area, whose coordinates are the screen's.
    {Id::PlayArea, Id::Screen, PartKind::Group, "Card play area", {0, 0, kReferenceWidth, kReferenceHeight}},
    {Id::Fan, Id::PlayArea, PartKind::Group, "Card fan", {0, -355, 1400, 240}},
    {Id::FanCaption, Id::Screen, PartKind::Label, "Fan caption", {0, -210, 1400, 36},
     "Drag a card to another place in the fan; tap one to flip it.", 24, kWhite},
    {Id::Dialog, Id::Screen, PartKind::Panel, "Dialog", {0, 120, 580, 370}, "", 0, kDialogColor},
    {Id::DialogTitle, Id::Dialog, PartKind::Label, "Title", {0, 130, 580, 50}, "Pop", 36, kWhite},
    {Id::DialogText, Id::Dialog, PartKind::WrappedLabel, "Text", {0, 25, 500, 130},
     "This dialog slid in with Pop. Close it and it slides out again; \"Dialog\" brings it back.", 26, kWhite},
    {Id::DialogClose, Id::Dialog, PartKind::Button, "Button Close", {0, -120, 172, 62}, "Close", 24, kButtonColor},
    {Id::Notice, Id::Screen, PartKind::Panel, "Notice", {0, -140, 640, 84}, "", 0, kNoticeColor},
    {Id::NoticeText, Id::Notice, PartKind::Label, "Text", {0, 0, 640, 84}, "Bump: a notice passes by", 30, kWhite},
    {Id::DialogButton, Id::Screen, PartKind::Button, "Button Dialog", {-800, -140, 172, 62}, "Dialog", 24,
     kButtonColor},
    {Id::NoticeButton, Id::Screen, PartKind::Button, "Button Notice", {-610, -140, 172, 62}, "Notice", 24,
     kButtonColor},
};

/// The size of a card's picture, and the spacing of the fan's cards.
inline constexpr Engine::Vector2 kCardSize{160, 224};
constexpr float kFanSpacing = 78;

}  // namespace GalleryLayout
