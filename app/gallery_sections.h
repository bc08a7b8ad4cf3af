#pragma once
// The sections of the gallery, each brought to life on the objects its layout table
// made by its own function (each in a file of its own name).
#include "engine/game_object.h"
#include "gallery_layout.h"
#include "widgets/widget_factory.h"

class ShadowLight;

namespace GallerySections {

/// What every section builds with (only while the scene is built).
struct Context {
    Engine::GameObject* canvas = nullptr;
    LayoutObjects<GalleryLayout::Id> objects;
    ShadowLight* light = nullptr;  // set by BuildShadows
};

/// The light the shadows fall from, over the shadow box (drawn under everything).
void BuildShadows(Context& context);
/// Gives a rounded panel a drop shadow in the shadow box. Only the panels that move
/// (the dialog and the notice) cast one: every shadow costs the software renderer a
/// blend over the panel's whole area.
void AddShadow(const Context& context, Engine::GameObject* caster);

/// A row of buttons, each playing one of the game's sounds.
void BuildSoundButtons(const Context& context);
/// A panel with a pie chart of three shares.
void BuildPieChart(const Context& context);
/// A panel with a particle effect.
void BuildParty(const Context& context);
/// A fan of cards of every suit and the jokers; cards can be dragged and dropped.
void BuildCardFan(const Context& context);
/// A dialog that enters and leaves with Pop, a notice that bumps across, and the
/// buttons that bring them back.
void BuildDialogAndNotice(const Context& context);

}  // namespace GallerySections
