#pragma once
// The gallery: one screen that shows the game's card views and effects at work. A fan
// of cards of every suit and the jokers that can be dragged and dropped, a dialog
// that enters and leaves with Pop, a notice that bumps across, a pie chart, drop
// shadows, a particle effect, and buttons that play the game's sounds.
#include "engine/scene_manager.h"

class GalleryScene {
public:
    static constexpr const char* kSceneName = "Gallery";

    /// Makes the scene known to the scene manager.
    static void Register(Engine::SceneManager& scenes);
    /// Builds the scene's objects (the scene manager calls it when the scene loads).
    static void Build();
};
