#pragma once
// MenuBackground: the picture behind the main menu: the current theme's background,
// stretched over the whole canvas whatever its shape (a wide screen's canvas is wider
// than the reference), and the theme's new background as soon as another theme is
// chosen. The picture is fitted once to the screen's pixels, so that a frame draws it at
// its own size; the main menu's head start decodes and fits it on a worker thread while
// the loading scene shows. Without a picture it draws nothing and the app's felt colour
// shows.
#include "engine/component.h"
#include "engine/picture.h"
#include "platform/subscription.h"

namespace Engine {
class Image;
}

class MenuBackground : public Engine::Component {
public:
    /// The current theme's background picture stretched to the screen's pixels (kept
    /// with the app's resources until another theme or screen size needs another), or
    /// null when the theme has none or it cannot be read (logged).
    static Engine::PicturePtr ThemePicture();
    /// Starts decoding the current theme's background picture and fitting it to the
    /// screen on a worker thread, straight into the texture it is drawn from (made here),
    /// so that ThemePicture takes it ready: the same pixels as its own. Nothing when it is
    /// kept already, being made, or the theme has no file.
    static void PrepareThemePicture();
    /// Shows the current theme's background picture (or nothing without one).
    void UpdateCurrentTheme();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Keeps the picture over the whole canvas, fitted anew when the screen's pixels
    /// change.
    void LateUpdate() override;

private:
    Engine::Image* image = nullptr;
    Platform::Subscription themeUpdates;
    // The screen size in pixels the shown picture was asked for.
    int fittedWidth = 0;
    int fittedHeight = 0;
};
