#pragma once
// ThemeButton: a button or surface of a screen that wears the current theme's colours
// (ThemeShades): a button is painted in the theme's accent (its caption in an ink that
// reads on it), a panel in the theme's felt framed in the accent, a dialog's panel in the
// felt framed in gold, a level bar's track in the theme's track shade. It follows the
// active theme manager's ThemeUpdated; on a screen without a manager (the main menu) it
// follows the theme setting itself.
#include "engine/component.h"
#include "engine/math_types.h"
#include "platform/subscription.h"

class ThemeConfiguration;

class ThemeButton : public Engine::Component {
public:
    enum class Role { Button, Panel, Dialog, Track };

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
    /// Listens to the active manager, once; with `orSetting`, to the theme setting when
    /// there is no manager.
    void Listen(bool orSetting);

    // Whether the manager's ThemeUpdated (or the setting's notification) reaches
    // UpdateCurrentTheme (the handle below).
    bool listenerRegistered = false;
    Platform::Subscription listener;
};
