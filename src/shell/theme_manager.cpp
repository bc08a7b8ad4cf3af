#include "shell/theme_manager.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/app.h"
#include "engine/assets.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/screen.h"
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

/// The part of a `width` x `height` picture that covers a screen of the given shape:
/// all of one side, the middle of the other.
SDL_Rect CoverCrop(int width, int height, int screenWidth, int screenHeight) {
    const double scale = std::max(static_cast<double>(screenWidth) / width, static_cast<double>(screenHeight) / height);
    const int w = std::clamp(static_cast<int>(std::lround(screenWidth / scale)), 1, width);
    const int h = std::clamp(static_cast<int>(std::lround(screenHeight / scale)), 1, height);
    return {(width - w) / 2, (height - h) / 2, w, h};
}

}  // namespace

ThemeManager* ThemeManager::Instance() { return InstanceSlot(); }

ThemeManager* ThemeManager::Place(GameObject* canvas, ThemePosition position) {
    GameObject* object = GameObject::Create("ThemeManager", canvas);
    object->SetAsFirstSibling();
    auto* manager = object->AddComponent<ThemeManager>();
    manager->position = position;
    return manager;
}

Engine::Color ThemeManager::ThemeColor() const { return ColourOf(theme); }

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
    if (Engine::App* app = Engine::App::Current()) app->SetClearsScreen(false);
}

void ThemeManager::OnDisable() {
    if (Engine::App* app = Engine::App::Current()) app->SetClearsScreen(true);
}

void ThemeManager::OnDestroy() {
    themeSubscription.Cancel();
    if (InstanceSlot() == this) InstanceSlot() = nullptr;
}

void ThemeManager::LateUpdate() { CoverScreen(); }

void ThemeManager::SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

void ThemeManager::UpdateCurrentTheme() {
    theme = ThemeTable::ConfigurationOrFallback(Vantrel::SettingsAccessLayer::GetTheme());
    backgroundSource = BackgroundFor(theme, backgroundName);
    fittedWidth = fittedHeight = 0;
    backgroundImage->SetPicture(nullptr);
    PlaceDecorations();
    CoverScreen();
    ThemeUpdated.Invoke();
}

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
    std::snprintf(plainName, sizeof plainName, "Theme/PlainSurface/%d,%d,%d", colour.r, colour.g, colour.b);
    name = plainName;
    return SurfacePtr(ThemeArtPainter::PaintSurface(ThemeArtPainter::Surface::Plain, ColourOf(record),
                                                    ThemeArtCatalogue::kSurfaceWidth, ThemeArtCatalogue::kSurfaceHeight)
                          .ToSurface());
}

void ThemeManager::PlaceDecorations() {
    for (GameObject* effect : activeEffects) GameObject::Destroy(effect);
    activeEffects.clear();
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
}

void ThemeManager::CoverScreen() {
    GameObject* canvas = Object()->Parent();
    const Vector2 area = canvas ? canvas->Size() : Vector2{1920, 1080};
    Object()->SetSize(area);
    effectsArea->SetSize(area);
    backgroundImage->Object()->SetSize(area);
    const int width = Engine::Screen::Width(), height = Engine::Screen::Height();
    if (!backgroundSource || width <= 0 || height <= 0 || (width == fittedWidth && height == fittedHeight)) return;
    fittedWidth = width;
    fittedHeight = height;
    // Cut to the screen's shape and stretched once, here, rather than at every frame.
    SurfacePtr source(SDL_ConvertSurfaceFormat(backgroundSource.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    SurfacePtr fitted(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!source || !fitted) return;
    const SDL_Rect crop = CoverCrop(source->w, source->h, width, height);
    if (SDL_SoftStretchLinear(source.get(), &crop, fitted.get(), nullptr) != 0) {
        Platform::Log::Error("The background \"" + backgroundName + "\" could not be fitted: " + SDL_GetError());
        return;
    }
    Engine::PicturePtr picture = Engine::Assets::OpaquePictureFromSurface(fitted.get(), backgroundName);
    backgroundImage->SetPicture(picture);
    // Without a picture (no renderer) the image is a plain rectangle of the colour.
    backgroundImage->SetColor(picture ? Engine::Color::White() : ThemeColor());
}
