#pragma once
// The boxes of the statistics: a title, the mode chooser (the mode's name between the
// buttons to the previous and the next mode), one card per difficulty with its pie
// chart of victories and losses, and the close button.
#include "widgets/layout_table.h"
#include "widgets/palette.h"

namespace StatisticsLayout {

enum class Id {
    Panel, Title,
    PreviousMode, ModeName, NextMode,
    Cards,
    EasyCard, MediumCard, HardCard, ExpertCard,
    CloseButton,
};

/// The parts of one difficulty card, relative to the card's centre.
enum class CardPart { Card, Name, Pie, Stats, Won, Lost, Games, NeverPlayed };

/// The pie chart's slices of victories and losses (their counts beneath are written in
/// the lighter tints of the same colours, which read on the card).
inline const Engine::Color kWonColor{0.25f, 0.75f, 0.35f, 1};
inline const Engine::Color kLostColor{0.85f, 0.3f, 0.25f, 1};

inline const LayoutTable<Id> kTable = {
    {Id::Panel, Id::Panel, PartKind::Panel, "Panel", {0, 0, 1560, 940}, "", 0, Palette::kDialog},
    {Id::Title, Id::Panel, PartKind::Label, "Title", {0, 415, 1300, 70}, "Statistics", 50, Palette::kGold},
    {Id::PreviousMode, Id::Panel, PartKind::Button, "Button Previous mode", {-380, 320, 110, 84}, "\u25C0", 36,
     Palette::kOtherButton},
    {Id::ModeName, Id::Panel, PartKind::Label, "Mode", {0, 320, 600, 84}, "Standard", 44, Palette::kText},
    {Id::NextMode, Id::Panel, PartKind::Button, "Button Next mode", {380, 320, 110, 84}, "\u25B6", 36,
     Palette::kOtherButton},
    {Id::Cards, Id::Panel, PartKind::Group, "Cards", {0, -30, 1480, 520}},
    {Id::EasyCard, Id::Cards, PartKind::Panel, "Card Easy", {-555, 0, 340, 500}, "", 0, Palette::kPanel},
    {Id::MediumCard, Id::Cards, PartKind::Panel, "Card Medium", {-185, 0, 340, 500}, "", 0, Palette::kPanel},
    {Id::HardCard, Id::Cards, PartKind::Panel, "Card Hard", {185, 0, 340, 500}, "", 0, Palette::kPanel},
    {Id::ExpertCard, Id::Cards, PartKind::Panel, "Card Expert", {555, 0, 340, 500}, "", 0, Palette::kPanel},
    {Id::CloseButton, Id::Panel, PartKind::Button, "Button Close", {0, -395, 360, 90}, "Close", 36,
     Palette::kMainButton},
};

/// Inside every difficulty card (its name is filled in by code): the counts stand in a
/// layer of their own, shown only once the difficulty has been played, and the note in
/// the pie chart's place only before.
inline const LayoutTable<CardPart> kCardTable = {
    {CardPart::Card, CardPart::Card, PartKind::Group, "Card content", {0, 0, 340, 500}},
    {CardPart::Name, CardPart::Card, PartKind::Label, "Difficulty", {0, 205, 320, 56}, "", 36, Palette::kText},
    {CardPart::Pie, CardPart::Card, PartKind::Group, "Pie chart", {0, 45, 220, 220}},
    {CardPart::NeverPlayed, CardPart::Card, PartKind::WrappedLabel, "Never played", {0, 45, 280, 120},
     "Not played yet", 30, Palette::kQuietText},
    {CardPart::Stats, CardPart::Card, PartKind::Group, "Game stats", {0, 0, 340, 500}},
    {CardPart::Won, CardPart::Stats, PartKind::Label, "Won", {0, -115, 320, 44}, "", 30, Palette::kWonText},
    {CardPart::Lost, CardPart::Stats, PartKind::Label, "Lost", {0, -160, 320, 44}, "", 30, Palette::kLostText},
    {CardPart::Games, CardPart::Stats, PartKind::Label, "Games", {0, -205, 320, 44}, "", 28, Palette::kQuietText},
};

}  // namespace StatisticsLayout
