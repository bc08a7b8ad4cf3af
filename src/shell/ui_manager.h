#pragma once
// UIManager: the component of every scene that fits wide screens. When it becomes
// active, and again whenever the screen's size changes (a window resized or made full
// screen), it takes the screen area and, on a screen wider than 16:9, gives every
// canvas of the scene but the backgrounds the reference resolution of the wide-screen
// rule (WideScreenResolution); a screen that is no longer wide gives the canvases back
// the reference resolution they had before. The manager that woke last is the shared one.
#include <map>
#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/math_types.h"

namespace Engine {
class Canvas;
}

class UIManager : public Engine::Component {
public:
    /// The manager that woke last, or null.
    static UIManager* SharedManager();

    // Template value: canvases whose reference resolution is never changed.
    std::vector<Engine::Canvas*> backgrounds;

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
