#pragma once
// ThemeManager: the component that dresses a screen in the chosen theme. A scene places
// it first under its canvas (Place), so that it draws below everything else there: the
// theme's background picture over the whole visible screen, whatever its shape, and
// the theme's decorations at their edges (ThemeDecoration). It follows the theme
// setting at once ("Settings.ThemeUpdated") and then raises ThemeUpdated, to which
// parts of the screen that take the theme's colour (ThemeButton) answer. A theme that
// is not in the table shows the default theme; a theme without a background picture
// gets a plain surface painted in its colour; a decoration whose picture or kind is
// missing is left out. Each is logged. The manager that woke last is the active one.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/math_types.h"
#include "engine/picture.h"
#include "engine/screen_fit.h"
#include "platform/subscription.h"
#include "services/theme_configuration.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

/// Where a theme manager sits.
enum class ThemePosition { None = -1, Main = 0, Game = 1 };

class ThemeManager : public Engine::Component {
public:
    /// An SDL surface that the manager owns (also while a worker thread makes it).
    using SurfacePtr = Engine::OwnedSurface;

    /// The active manager, or null.
    static ThemeManager* Instance();
    /// Makes a manager for a screen as the first child of `canvas` (an object with an
    /// Engine::Canvas) and applies the current theme at once.
    static ThemeManager* Place(Engine::GameObject* canvas, ThemePosition position);

    /// The picture name of the table surface in a theme's "images".
    static constexpr const char* BACKGROUND_IMAGE = "background";

    /// Raised after a theme has been applied (also the first time).
    Engine::Event ThemeUpdated;

    // Template values: where the manager sits; the background picture it fills (the
    // theme's picture cut to the screen's shape and stretched once to its pixels, so that
    // drawing it is a plain copy).
    ThemePosition position = ThemePosition::None;
    Engine::Image* backgroundImage = nullptr;

    /// The record of the theme shown now (the fallback's when the chosen one is missing).
    const ThemeConfiguration& Theme() const { return theme; }
    /// The theme's colour, opaque.
    Engine::Color ThemeColor() const;
    /// The decoration objects shown now, in the order of the theme's record.
    const std::vector<Engine::GameObject*>& ActiveEffects() const { return activeEffects; }

    /// Keeps the still decorations from showing under `area`, a part of the screen with a
    /// see-through fill (the table's melding area): while it is shown, a still decoration
    /// that it overlaps on the screen fades out (ThemeDecoration::SetCovered).
    void KeepDecorationsClearOf(Engine::GameObject* area);

    /// Shows the theme of the setting: background, decorations; then ThemeUpdated.
    void UpdateCurrentTheme();
    /// Starts decoding the background picture of the theme of the setting and fitting it
    /// to the screen on a worker thread (neither touches the renderer), so that the next
    /// manager to show that picture on a screen of this size takes it ready instead of
    /// making it in its first frame. Nothing for a theme without a background file.
    static void PrepareBackground();
    /// Waits for the background started by PrepareBackground and makes its picture here
    /// (the renderer's texture is made on the main thread), so that the next manager only
    /// shows it. Nothing when none was started.
    static void FinishBackground();
    /// Loads the decoration pictures of the theme of the setting into the app's resources,
    /// where the next manager finds them.
    static void PrepareDecorations();

    void Awake() override;
    /// While enabled the background covers the whole screen: the app need not clear it.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Keeps the background over the whole visible screen (which may change size).
    void LateUpdate() override;

private:
    /// The pixels of the theme's background picture, or of a plain surface painted in its
    /// colour when it has none (logged); `name` says which.
    SurfacePtr BackgroundFor(const ThemeConfiguration& record, std::string& name) const;
    /// Takes the prepared background when it is the picture of `record` (false when there
    /// is none, or it could not be made).
    bool TakePreparedBackground(const ThemeConfiguration& record);
    void PlaceDecorations();
    /// Covers each still decoration that an area kept clear lies over now; `atOnce`
    /// without a fade (decorations just placed).
    void CoverDecorations(bool atOnce);
    /// Sizes the manager and its decorations' area to the visible screen and, when the
    /// screen's pixels changed, fits the background to them anew.
    void CoverScreen();

    ThemeConfiguration theme;
    // The background's own pixels (kept to fit them to a screen that changes size), their
    // name, and the screen size in pixels the shown picture was fitted to.
    SurfacePtr backgroundSource;
    std::string backgroundName;
    // The background fitted ahead (PrepareBackground) to a screen of this size, until
    // the first fit takes it.
    SurfacePtr preparedFit;
    // The picture made of it ahead (FinishBackground), which the first fit then shows.
    Engine::PicturePtr preparedPicture;
    int preparedWidth = 0;
    int preparedHeight = 0;
    int fittedWidth = 0;
    int fittedHeight = 0;
    std::vector<Engine::GameObject*> activeEffects;
    // The areas the still decorations keep clear of (they may go before the manager).
    std::vector<std::weak_ptr<Engine::GameObject>> clearAreas;
    // The decorations' parent, sized to the visible screen.
    Engine::GameObject* effectsArea = nullptr;
    Platform::Subscription themeSubscription;
};
