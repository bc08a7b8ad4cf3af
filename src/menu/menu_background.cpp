#include "menu/menu_background.h"

#include <SDL.h>
#include <SDL_image.h>

#include <optional>
#include <string>

#include "engine/assets.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/screen.h"
#include "engine/screen_fit.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "services/notification_manager.h"
#include "services/settings_access_layer.h"
#include "services/theme_configuration.h"
#include "services/theme_table.h"

namespace {

// The one fitted background kept with the app's resources; its name is the theme
// picture's path.
constexpr const char* kPicturePath = "Menu/Background";

std::optional<std::string> ThemePicturePath() {
    const ThemeConfiguration* theme = ThemeTable::GetConfigurationForTheme(Vantrel::SettingsAccessLayer::GetTheme());
    return theme ? theme->GetImagePath("background") : std::nullopt;
}

Engine::PicturePtr KeptPicture(const std::string& path, int width, int height) {
    Engine::PicturePtr kept = Engine::Assets::CachedPicture(kPicturePath);
    return kept && kept->name == path && kept->width == width && kept->height == height ? kept : nullptr;
}

// What the picture being prepared (the assets' preparation under kPicturePath) shows.
struct PreparedFit {
    std::string path;
    int width = 0;
    int height = 0;
};

std::optional<PreparedFit>& PreparedSlot() {
    static std::optional<PreparedFit> prepared;
    return prepared;
}

/// The picture of `path` at that size prepared ahead; null when none was prepared or the
/// worker could not make it (the caller then makes it and logs why).
Engine::PicturePtr TakePrepared(const std::string& path, int width, int height) {
    auto& slot = PreparedSlot();
    if (!slot) return nullptr;
    // Whatever was prepared is used now or never (a theme chosen since makes it stale).
    const bool asked = slot->path == path && slot->width == width && slot->height == height;
    slot.reset();
    Engine::PicturePtr prepared = Engine::Assets::TakePreparedPicture(kPicturePath);
    return asked ? prepared : nullptr;
}

/// The picture of `path` decoded and fitted here; null when it cannot be (logged).
Engine::PicturePtr MadeHere(const std::string& path, int width, int height) {
    const std::string file = Platform::Resources::Locate(path);
    if (file.empty()) {
        Platform::Log::Error("Picture resource \"" + path + "\" not found under " + Platform::Resources::Root());
        return nullptr;
    }
    Engine::ScreenFit::Pixels made = Engine::ScreenFit::DecodeAndFit(file, width, height, Engine::ScreenFit::Shape::Stretch);
    if (!made.source) {
        Platform::Log::Error("Picture resource \"" + path + "\" could not be read: " + IMG_GetError());
        return nullptr;
    }
    if (!made.fitted) {
        Platform::Log::Error("The background \"" + path + "\" could not be fitted: " + SDL_GetError());
        return nullptr;
    }
    return Engine::Assets::OpaquePictureFromSurface(made.fitted.get(), path);
}

}  // namespace

Engine::PicturePtr MenuBackground::ThemePicture() {
    const std::optional<std::string> path = ThemePicturePath();
    const int width = Engine::Screen::Width(), height = Engine::Screen::Height();
    if (!path || width <= 0 || height <= 0) return nullptr;
    if (Engine::PicturePtr kept = KeptPicture(*path, width, height)) return kept;
    Engine::PicturePtr picture = TakePrepared(*path, width, height);
    if (!picture) picture = MadeHere(*path, width, height);
    // The picture of another theme or size goes with its last holder.
    if (picture) Engine::Assets::RegisterPicture(kPicturePath, picture);
    return picture;
}

void MenuBackground::PrepareThemePicture() {
    const std::optional<std::string> path = ThemePicturePath();
    // A missing file is left to ThemePicture, which logs it.
    const std::string file = path ? Platform::Resources::Locate(*path) : "";
    const int width = Engine::Screen::Width(), height = Engine::Screen::Height();
    if (file.empty() || width <= 0 || height <= 0 || KeptPicture(*path, width, height)) return;
    auto& slot = PreparedSlot();
    if (slot && slot->path == *path && slot->width == width && slot->height == height) return;
    // The worker decodes the file while the picture's texture is made here, then fits the
    // picture straight into the texture's pixels. Without a thread ThemePicture makes it.
    const bool started = Engine::Assets::PreparePicture(
        kPicturePath, *path, width, height, Engine::Assets::Blending::Opaque,
        [file](const Engine::Assets::PixelTarget& target) {
            Engine::OwnedSurface source(IMG_Load(file.c_str()));
            return source && Engine::ScreenFit::FitInto(source.get(), target(), Engine::ScreenFit::Shape::Stretch);
        });
    slot = started ? std::optional<PreparedFit>(PreparedFit{*path, width, height}) : std::nullopt;
}

void MenuBackground::Awake() {
    image = Object()->AddComponent<Engine::Image>();
    image->SetRaycastTarget(false);
    UpdateCurrentTheme();
}

void MenuBackground::OnEnable() {
    themeUpdates = NotificationManager::Subscribe(Vantrel::SettingsAccessLayer::THEME_NOTIFICATION,
                                                  [this](const Notification&) { UpdateCurrentTheme(); });
}

void MenuBackground::OnDisable() { themeUpdates.Cancel(); }

void MenuBackground::UpdateCurrentTheme() {
    Engine::PicturePtr picture = ThemePicture();
    fittedWidth = Engine::Screen::Width();
    fittedHeight = Engine::Screen::Height();
    image->SetPicture(picture);
    image->SetEnabled(picture != nullptr);
}

void MenuBackground::LateUpdate() {
    auto* canvas = Object()->GetComponentInParent<Engine::Canvas>();
    if (canvas && canvas->Object() != Object() && Object()->Size() != canvas->Object()->Size()) {
        Object()->SetSize(canvas->Object()->Size());
    }
    if (Engine::Screen::Width() != fittedWidth || Engine::Screen::Height() != fittedHeight) UpdateCurrentTheme();
}
