#pragma once
// MenuBackground: the picture behind the main menu: the current theme's background,
// over the whole canvas whatever its shape (a wide screen's canvas is wider than the
// reference), and the theme's new background as soon as another theme is chosen. Without
// a picture it draws nothing and the app's felt colour shows.
#include "engine/component.h"
#include "engine/picture.h"
#include "platform/subscription.h"

namespace Engine {
class Image;
}

class MenuBackground : public Engine::Component {
public:
    /// The current theme's background picture (loaded once and kept with the app's
    /// resources), or null when the theme has none.
    static Engine::PicturePtr ThemePicture();
    /// Shows the current theme's background picture (or nothing without one).
    void UpdateCurrentTheme();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Engine::Image* image = nullptr;
    Platform::Subscription themeUpdates;
};
