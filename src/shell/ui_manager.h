#pragma once
// UIManager: the component of every scene that changes scenes and fits wide screens.
// A change of scene may fade through the manager's cover picture (TransitionToScene).
// When the manager becomes active, and again whenever the screen's size changes (a
// window resized or made full screen), it takes the screen area and, on a screen wider
// than 16:9, gives every canvas of the scene but the backgrounds the reference
// resolution of the wide-screen rule (WideScreenResolution); a screen that is no longer
// wide gives the canvases back the reference resolution they had before. The manager
// that woke last is the shared one.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math_types.h"
#include "shell/screen_cover.h"

namespace Engine {
class Canvas;
}

class UIManager : public Engine::Component {
public:
    /// The manager that woke last, or null.
    static UIManager* SharedManager();

    // Template values.
    /// Canvases whose reference resolution is never changed.
    std::vector<Engine::Canvas*> backgrounds;
    /// The picture drawn over the whole screen during an animated scene change, for the
    /// screen's size; without it every change is immediate.
    ScreenCover::PictureForScreen fadeOutTexture;
    /// Seconds the cover takes to come in over the old scene, and again to go away
    /// over the new one.
    float fadeSpeed = 0.3f;

    /// A manager for the current scene, on an object of its own, with the game's cover
    /// picture and the given background canvases (set before it wakes).
    static UIManager* Make(std::vector<Engine::Canvas*> backgrounds = {});

    /// Changes the scene. With `animated`, a shared manager and its cover picture, the
    /// cover comes in, the scene is loaded under the whole cover and the cover goes away
    /// over the new scene (SceneFade); otherwise the scene is loaded at once. A change
    /// asked for while an animated one runs is dropped. `displayAd` changes nothing
    /// here: the change itself never shows an ad.
    static void TransitionToScene(const std::string& scene, bool animated, bool displayAd);

    /// The whole screen: (0, 0, width, height) in pixels.
    static Engine::Box GetSafeArea();
    /// The reference resolution for a screen of w x h pixels: none when it is not wider
    /// than 16:9; (w, h) when w >= 1920 and 1080 <= h <= 1200; else (w * H / h, H) with
    /// H = 1200 when w >= 1920 and 1200 <= h <= 1500, otherwise 1080.
    static std::optional<Engine::Vector2> WideScreenResolution(float w, float h);
    /// Sets the reference resolution of every canvas of the scene but the backgrounds.
    void ApplyReferenceResolution(float width, float height);
    /// The screen area seen at the last fit.
    Engine::Box LastSafeArea() const { return lastSafeArea; }

    void Awake() override;
    void OnEnable() override { FitScreen(); }
    /// Fits the canvases made after the manager woke; paints the cover with the scene's
    /// first frame, not in the frame a change starts.
    void Start() override;
    void OnDestroy() override;
    /// Refits when the screen has changed since the last fit.
    void Update() override { FitScreen(); }

private:
    void FitScreen();
    std::vector<Engine::Canvas*> SceneCanvases() const;

    Engine::Box lastSafeArea;
    // The reference resolution each canvas had before the manager changed it.
    std::map<Engine::Canvas*, Engine::Vector2> originalResolutions;
};
