/*
 * Puts the current theme's background and decorations behind a canvas and tells listeners when the
 * theme changes. Work can be done ahead: PrepareBackground decodes on a worker thread,
 * FinishBackground waits for it and makes the picture, and the next manager to load a theme
 * empties that shared slot. UpdateCurrentTheme is the centre: it picks the background's source
 * pixels, rebuilds the decorations and has CoverScreen fit the source to the screen. LateUpdate
 * repeats the fitting check and the decoration cover check, so changes of size or layout are
 * followed.
 */
#include "shell/theme_manager.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <future>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/app.h"
#include "engine/assets.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/screen.h"
#include "engine/screen_fit.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "services/notification_manager.h"
#include "services/settings_access_layer.h"
#include "services/theme_table.h"
#include "shell/theme_art_catalogue.h"
#include "shell/theme_art_painter.h"
#include "shell/theme_decoration.h"

using Engine::GameObject;
using Engine::Vector2;

namespace {

ThemeManager*& InstanceSlot() {
    static ThemeManager* instance = nullptr;
    return instance;
}

Engine::Color ColourOf(const ThemeConfiguration& record) {
    const ::ThemeColor colour = record.Color();
    return Engine::Color::FromBytes(colour.r, colour.g, colour.b);
}

// A background decoded and fitted on a worker thread, until a manager takes it.
struct PreparedBackground {
    std::string path;
    int width = 0;
    int height = 0;
    // A future from std::async waits for its task when it is destroyed or replaced, so dropping
    // unfinished work blocks until the worker is done. Its get() may be called once only, which is
    // why the result moves to the field below.
    std::future<Engine::ScreenFit::Pixels> surfaces;
    // What the worker made, once FinishBackground waited for it, with the fitted pixels
    // made a picture there (null when they could not be).
    std::optional<Engine::ScreenFit::Pixels> made;
    Engine::PicturePtr picture;
};

std::optional<PreparedBackground>& PreparedSlot() {
    static std::optional<PreparedBackground> prepared;
    return prepared;
}

}  // namespace

ThemeManager* ThemeManager::Instance() { return InstanceSlot(); }

// Starts the work for the theme set now at the screen's present pixel size, and returns without
// waiting for the decoding. A manager can use the result only if its theme names the same path.
void ThemeManager::PrepareBackground() {
    const ThemeConfiguration record = ThemeTable::ConfigurationOrFallback(Vantrel::SettingsAccessLayer::GetTheme());
    const auto path = record.GetImagePath(BACKGROUND_IMAGE);
    // A missing file is left to the manager, which logs it.
    const std::string file = path ? Platform::Resources::Locate(*path) : "";
    const int width = Engine::Screen::Width(), height = Engine::Screen::Height();
    if (file.empty() || width <= 0 || height <= 0) return;
    auto& slot = PreparedSlot();
    // The same picture at the same size is already under way or done, so a repeated call costs
    // nothing.
    if (slot && slot->path == *path && slot->width == width && slot->height == height) return;
    try {
        // The lambda holds its own copies of the file name and size, so the worker never reads the
        // shared slot.
        slot = PreparedBackground{*path, width, height, std::async(std::launch::async, [file, width, height] {
                                      return Engine::ScreenFit::DecodeAndFit(file, width, height,
                                                                             Engine::ScreenFit::Shape::Cover);
                                  }),
                                  std::nullopt, nullptr};
    } catch (const std::system_error&) {
        // No thread to be had: the manager makes the background itself.
        slot.reset();
    }
}

void ThemeManager::FinishBackground() {
    auto& slot = PreparedSlot();
    // Once the result is held, the future is spent, and a second get() on it would be invalid.
    if (!slot || slot->made) return;
    slot->made = slot->surfaces.get();
    if (!slot->made->fitted) return;
    slot->picture = Engine::Assets::OpaquePictureFromSurface(slot->made->fitted.get(), slot->path);
    // The fitted pixels are freed only when a picture was made from them. Otherwise they stay, and
    // CoverScreen can try again without fitting anew.
    if (slot->picture) slot->made->fitted.reset();
}

// Loads the pictures PlaceDecorations will ask for under the same paths, applying the same tests
// of type and position. The returned pictures are not kept here.
void ThemeManager::PrepareDecorations() {
    const ThemeConfiguration record = ThemeTable::ConfigurationOrFallback(Vantrel::SettingsAccessLayer::GetTheme());
    for (const ThemePrefabConfiguration& prefab : record.Prefabs()) {
        // A missing or unknown decoration is left to the manager, which logs it.
        const std::string path = record.GetPrefabPath(prefab);
        if (ThemeDecoration::MotionFor(prefab.type) && ThemeDecoration::AnchorFor(prefab.position) &&
            !Platform::Resources::Locate(path).empty()) {
            Engine::Assets::LoadPicture(path);
        }
    }
}

// Moves the prepared work into this manager and returns true, or returns false so that the caller
// loads the background itself. If FinishBackground has not run, this waits for the worker.
bool ThemeManager::TakePreparedBackground(const ThemeConfiguration& record) {
    auto& slot = PreparedSlot();
    if (!slot) return false;
    // Whatever was prepared is used now or never (a theme chosen since makes it stale).
    PreparedBackground prepared = std::move(*slot);
    slot.reset();
    const auto path = record.GetImagePath(BACKGROUND_IMAGE);
    if (!path || *path != prepared.path) return false;
    Engine::ScreenFit::Pixels made = prepared.made ? std::move(*prepared.made) : prepared.surfaces.get();
    // Only the source is essential. With a source but no fitted pixels this still succeeds, and
    // CoverScreen does the fitting.
    if (!made.source) return false;
    backgroundSource = std::move(made.source);
    backgroundName = prepared.path;
    preparedFit = std::move(made.fitted);
    preparedPicture = std::move(prepared.picture);
    // The size the pixels were fitted for goes with them, so CoverScreen can tell whether the
    // screen has changed since.
    preparedWidth = prepared.width;
    preparedHeight = prepared.height;
    return true;
}

ThemeManager* ThemeManager::Place(GameObject* canvas, ThemePosition position) {
    GameObject* object = GameObject::Create("ThemeManager", canvas);
    object->SetAsFirstSibling();
    auto* manager = object->AddComponent<ThemeManager>();
    manager->position = position;
    return manager;
}

Engine::Color ThemeManager::ThemeColor() const { return ColourOf(theme); }

// The image and the decoration area must exist before UpdateCurrentTheme, which uses both
// unchecked. The background is created first, so it comes before the decorations among the
// children.
void ThemeManager::Awake() {
    InstanceSlot() = this;
    GameObject* background = GameObject::Create("Background", Object());
    backgroundImage = background->AddComponent<Engine::Image>();
    backgroundImage->SetRaycastTarget(false);
    effectsArea = GameObject::Create("Decorations", Object());
    themeSubscription = NotificationManager::Subscribe(Vantrel::SettingsAccessLayer::THEME_NOTIFICATION,
                                                       [this](const Notification&) { UpdateCurrentTheme(); });
    UpdateCurrentTheme();
}

void ThemeManager::OnEnable() {
    // The background spans the whole canvas, so clearing the screen is switched off while the
    // manager is enabled; OnDisable switches it on again.
    if (Engine::App* app = Engine::App::Current()) app->SetClearsScreen(false);
}

void ThemeManager::OnDisable() {
    if (Engine::App* app = Engine::App::Current()) app->SetClearsScreen(true);
}

void ThemeManager::OnDestroy() {
    themeSubscription.Cancel();
    // Another manager may have taken the slot in its own Awake; only the one still registered may
    // empty it.
    if (InstanceSlot() == this) InstanceSlot() = nullptr;
}

void ThemeManager::LateUpdate() {
    CoverScreen();
    CoverDecorations(false);
}

void ThemeManager::KeepDecorationsClearOf(GameObject* area) {
    if (!area) return;
    // Judged from the next frame on: a scene names its areas while it is being built,
    // before they take their place on the screen (or are hidden).
    clearAreas.push_back(area->Handle());
}

// Marks each still decoration as covered when its box overlaps a registered area that is active
// now. Hiding an area therefore lets the picture return. Areas are held weakly, and expired ones
// are dropped first.
void ThemeManager::CoverDecorations(bool atOnce) {
    std::erase_if(clearAreas, [](const std::weak_ptr<GameObject>& area) { return area.expired(); });
    if (clearAreas.empty()) return;
    std::vector<Engine::Box> shown;
    for (const auto& handle : clearAreas) {
        const std::shared_ptr<GameObject> area = handle.lock();
        if (area && !area->IsDestroyed() && area->ActiveInHierarchy()) shown.push_back(area->WorldBox());
    }
    for (GameObject* effect : activeEffects) {
        auto* decoration = effect->GetComponent<ThemeDecoration>();
        if (!decoration || decoration->GetMotion() != ThemeDecoration::Motion::Still) continue;
        // The box is reported even for a picture that has faded out, so it can be found uncovered
        // again.
        const Engine::Box seen = decoration->ScreenBox();
        const bool covered =
            std::any_of(shown.begin(), shown.end(), [&](const Engine::Box& box) { return seen.Overlaps(box); });
        // Unchanged states are skipped, except with `atOnce`, which must also end a fade still in
        // progress.
        if (covered != decoration->Covered() || atOnce) decoration->SetCovered(covered, atOnce);
    }
}

// Reads the setting afresh and replaces everything shown. Listeners are told last, because
// ThemeButton reads this manager's theme and must find the new one.
void ThemeManager::UpdateCurrentTheme() {
    theme = ThemeTable::ConfigurationOrFallback(Vantrel::SettingsAccessLayer::GetTheme());
    // Pixels left from the theme before must go, or CoverScreen could show them under the new one.
    preparedFit.reset();
    preparedPicture.reset();
    if (!TakePreparedBackground(theme)) backgroundSource = BackgroundFor(theme, backgroundName);
    // No usable screen has a size of zero, so this forces the next CoverScreen to fit the new
    // source even if the screen is unchanged.
    fittedWidth = fittedHeight = 0;
    backgroundImage->SetPicture(nullptr);
    PlaceDecorations();
    CoverScreen();
    ThemeUpdated.Invoke();
}

// Tries the theme's own picture first. When it is unnamed, not found or unreadable, a plain
// surface in the theme's colour is painted instead. `name` is set on both ways out to match the
// pixels returned.
ThemeManager::SurfacePtr ThemeManager::BackgroundFor(const ThemeConfiguration& record, std::string& name) const {
    if (auto path = record.GetImagePath(BACKGROUND_IMAGE)) {
        const std::string file = Platform::Resources::Locate(*path);
        if (file.empty()) {
            Platform::Log::Error("Picture resource \"" + *path + "\" not found under " + Platform::Resources::Root());
        } else {
            SurfacePtr loaded(IMG_Load(file.c_str()));
            if (loaded) {
                name = *path;
                return loaded;
            }
            Platform::Log::Error("Picture resource \"" + *path + "\" could not be read: " + IMG_GetError());
        }
    }
    Platform::Log::Warning("Theme \"" + record.Id() + "\" has no background picture; showing a plain surface");
    const ::ThemeColor colour = record.Color();
    char plainName[48];
    // The colour is part of the name, so two plain surfaces of different colours do not share one:
    // 20, 90, 60 gives "Theme/PlainSurface/20,90,60". With channels up to 255 the text takes at
    // most 30 characters.
    std::snprintf(plainName, sizeof plainName, "Theme/PlainSurface/%d,%d,%d", colour.r, colour.g, colour.b);
    name = plainName;
    return SurfacePtr(ThemeArtPainter::PaintSurface(ThemeArtPainter::Surface::Plain, ColourOf(record),
                                                    ThemeArtCatalogue::kSurfaceWidth, ThemeArtCatalogue::kSurfaceHeight)
                          .ToSurface());
}

void ThemeManager::PlaceDecorations() {
    for (GameObject* effect : activeEffects) GameObject::Destroy(effect);
    activeEffects.clear();
    // Gives the decoration area its size before Setup runs, since a decoration places itself by
    // its parent's size.
    CoverScreen();
    for (const ThemePrefabConfiguration& prefab : theme.Prefabs()) {
        const auto motion = ThemeDecoration::MotionFor(prefab.type);
        const auto anchor = ThemeDecoration::AnchorFor(prefab.position);
        if (!motion || !anchor) {
            Platform::Log::Warning("Theme \"" + theme.Id() + "\": the decoration \"" + prefab.file +
                                   "\" has an unknown type or position; left out");
            continue;
        }
        Engine::PicturePtr picture = Engine::Assets::LoadPicture(theme.GetPrefabPath(prefab));
        if (!picture) {
            Platform::Log::Warning("Theme \"" + theme.Id() + "\": no picture for the decoration \"" + prefab.file +
                                   "\"; left out");
            continue;
        }
        GameObject* object = GameObject::Create(prefab.file, effectsArea);
        object->AddComponent<ThemeDecoration>()->Setup(picture, *motion, *anchor);
        activeEffects.push_back(object);
    }
    // New decorations start fully shown, so one that stands under a covered area is hidden at once
    // rather than seen fading out.
    CoverDecorations(true);
}

// Works with two sizes: the objects take the canvas's size in its own units, while the background
// is fitted to the screen's pixels. Objects are resized at every call, but the costly fitting runs
// only when the pixel size differs from the last one.
void ThemeManager::CoverScreen() {
    GameObject* canvas = Object()->Parent();
    const Vector2 area = canvas ? canvas->Size() : Vector2{1920, 1080};
    Object()->SetSize(area);
    effectsArea->SetSize(area);
    backgroundImage->Object()->SetSize(area);
    const int width = Engine::Screen::Width(), height = Engine::Screen::Height();
    if (!backgroundSource || width <= 0 || height <= 0 || (width == fittedWidth && height == fittedHeight)) return;
    // Noted before the fitting is tried, so a failure is logged once for a size and not again at
    // every frame.
    fittedWidth = width;
    fittedHeight = height;
    // Cut to the screen's shape and stretched once, here (or ahead, on a worker thread),
    // rather than at every frame.
    const bool preparedHere = preparedWidth == width && preparedHeight == height;
    // Takes the cheapest result there is: the prepared picture, then the prepared pixels, then a
    // new fit. Pixels prepared for 1920 x 1080 on a screen now 1280 x 720 are dropped, and the
    // kept source is fitted again.
    Engine::PicturePtr picture = preparedHere ? std::move(preparedPicture) : nullptr;
    SurfacePtr fitted = preparedHere ? std::move(preparedFit) : nullptr;
    preparedPicture.reset();
    preparedFit.reset();
    if (!picture) {
        if (!fitted) {
            fitted = Engine::ScreenFit::Fit(backgroundSource.get(), width, height, Engine::ScreenFit::Shape::Cover);
        }
        if (!fitted) {
            Platform::Log::Error("The background \"" + backgroundName + "\" could not be fitted: " + SDL_GetError());
            return;
        }
        picture = Engine::Assets::OpaquePictureFromSurface(fitted.get(), backgroundName);
    }
    backgroundImage->SetPicture(picture);
    // Without a picture (no renderer) the image is a plain rectangle of the colour.
    backgroundImage->SetColor(picture ? Engine::Color::White() : ThemeColor());
}
