#pragma once
// ThemeButton: a button or panel of a screen that wears the current theme's colours: a
// button is painted in the theme's accent (its caption in an ink that reads on it), a
// panel in a deep shade of the theme framed in the accent. It follows the active theme
// manager's ThemeUpdated (or, without a manager, shows the theme of the setting once).
#include "engine/component.h"
#include "engine/math_types.h"
#include "platform/subscription.h"

class ThemeConfiguration;

class ThemeButton : public Engine::Component {
public:
    enum class Role { Button, Panel };

    // Template value: what the object is.
    Role role = Role::Button;

    /// The theme's colour made light enough to carry text and stand out on a deep panel.
    static Engine::Color AccentColor(const ThemeConfiguration& theme);
    /// The deep shade of the theme that panels are filled with.
    static Engine::Color PanelColor(const ThemeConfiguration& theme);

    /// Paints the object in the colours of the theme shown now.
    void UpdateCurrentTheme();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Listen();

    // Whether the manager's ThemeUpdated reaches UpdateCurrentTheme (the handle below).
    bool listenerRegistered = false;
    Platform::Subscription listener;
};
