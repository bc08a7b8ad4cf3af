#pragma once
// The look the game's dialogs share beyond the kit's palette (widgets/palette.h): the felt of their panels
// with a gold frame, the paper and ink of the score sheet, the level bar, the result
// cups and the notices' banners; bold captions; and the card fans of the choices (the
// titles are dressed by the dialogs' template, widgets/dialog_template.h).
#include <string>

#include "engine/game_object.h"
#include "engine/math_types.h"
#include "engine/text_label.h"
#include "widgets/layout_table.h"
#include "widgets/palette.h"
#include "widgets/widget_factory.h"

struct ThemeShades;

namespace DialogLook {

inline constexpr Engine::Color kFelt{0.07f, 0.24f, 0.16f, 0.97f};
inline constexpr Engine::Color kFrame{0.86f, 0.7f, 0.32f, 1};
inline constexpr Engine::Color kText{0.97f, 0.95f, 0.88f, 1};
inline constexpr Engine::Color kMutedText{0.78f, 0.83f, 0.76f, 1};
inline constexpr Engine::Color kGold = Palette::kGold;
/// The score sheet's paper, its ink, the stripe of every other row and its two bands.
inline constexpr Engine::Color kPaper{0.97f, 0.94f, 0.85f, 1};
inline constexpr Engine::Color kInk{0.16f, 0.14f, 0.1f, 1};
inline constexpr Engine::Color kStripe{0.91f, 0.87f, 0.75f, 1};
inline constexpr Engine::Color kHeaderBand{0.12f, 0.36f, 0.24f, 1};
inline constexpr Engine::Color kTotalBand{0.86f, 0.7f, 0.32f, 1};
/// The dark ink on gold (the buttons are the palette's main button colour).
inline constexpr Engine::Color kButtonText{0.15f, 0.09f, 0.02f, 1};
/// The level bar's track and fill.
inline constexpr Engine::Color kBarTrack{0.04f, 0.12f, 0.08f, 1};
inline constexpr Engine::Color kBarFill{0.35f, 0.8f, 0.4f, 1};
inline constexpr Engine::Color kWonCup{0.98f, 0.78f, 0.22f, 1};
inline constexpr Engine::Color kLostCup{0.62f, 0.66f, 0.7f, 1};
inline constexpr Engine::Color kNotice{0.55f, 0.12f, 0.14f, 1};
inline constexpr Engine::Color kContract{0.1f, 0.2f, 0.4f, 1};
inline constexpr Engine::Color kChip{0.75f, 0.15f, 0.2f, 1};
/// The frame lit around the current player's panel.
inline constexpr Engine::Color kCurrentFrame{1.0f, 0.86f, 0.35f, 1};

inline constexpr const char* kBoldFont = WidgetFactory::kBoldFont;
inline constexpr int kTitleSize = 52;
inline constexpr int kTextSize = 34;
inline constexpr int kSmallSize = 28;
inline constexpr int kButtonTextSize = 36;
inline constexpr float kFrameWidth = 4;

/// Dresses a dialog's panel: painted anew in `fill` with the gold frame at its edge, the
/// captions of its buttons in the bold face.
void Finish(Engine::GameObject* panel, Engine::Color fill);
/// Paints the panel anew in `fill` with the gold frame (or `frame`) at its edge.
void Frame(Engine::GameObject* panel, Engine::Color fill, Engine::Color frame = kFrame, float radius = 22);
/// Paints one part of a layout (a panel or a label of `kind`) in `color` when that differs
/// from the one it was made in.
void Repaint(Engine::GameObject* part, PartKind kind, Engine::Color madeIn, Engine::Color color);
/// Paints the themed surfaces of a layout built by BuildLayout in the theme's shades: each
/// panel and label whose colour names a themed surface (ThemeShades::Themed) but the
/// root, which the dialog finishes itself (Finish, Frame).
template <typename Id>
void WearTheme(const LayoutTable<Id>& table, const LayoutObjects<Id>& objects, const ThemeShades& shades);
/// Dresses a dialog built from `table` in the current theme: its panel (the root) in the
/// theme's felt with the gold frame and bold captions (Finish), its other themed surfaces
/// as WearTheme paints them.
template <typename Id>
void FinishInTheme(const LayoutTable<Id>& table, const LayoutObjects<Id>& objects);
/// Sets the label in the bold face and returns it.
Engine::TextLabel* Bold(Engine::TextLabel* label);
/// Gives the anchor a card fan that lays its cards out around its centre, shrinking the
/// spacing to fit the anchor's box.
void AddFan(Engine::GameObject* anchor, float cardScale, float spacing);

}  // namespace DialogLook

#include "dialogs/theme_shades.h"

template <typename Id>
void DialogLook::WearTheme(const LayoutTable<Id>& table, const LayoutObjects<Id>& objects, const ThemeShades& shades) {
    for (const LayoutPart<Id>& part : table.Parts()) {
        if (part.id == table.Root().id) continue;
        Repaint(objects[part.id], part.kind, part.color, shades.Themed(part.color));
    }
}

template <typename Id>
void DialogLook::FinishInTheme(const LayoutTable<Id>& table, const LayoutObjects<Id>& objects) {
    const ThemeShades shades = ThemeShades::Current();
    WearTheme(table, objects, shades);
    Finish(objects.Root(), shades.felt);
}
