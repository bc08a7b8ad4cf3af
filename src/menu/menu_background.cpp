#include "menu/menu_background.h"

#include <optional>
#include <string>

#include "engine/assets.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "services/notification_manager.h"
#include "services/settings_access_layer.h"
#include "services/theme_configuration.h"
#include "services/theme_table.h"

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

Engine::PicturePtr MenuBackground::ThemePicture() {
    const ThemeConfiguration* theme =
        ThemeTable::GetConfigurationForTheme(Vantrel::SettingsAccessLayer::GetTheme());
    const std::optional<std::string> path = theme ? theme->GetImagePath("background") : std::nullopt;
    return path ? Engine::Assets::LoadPicture(*path) : nullptr;
}

void MenuBackground::UpdateCurrentTheme() {
    Engine::PicturePtr picture = ThemePicture();
    image->SetPicture(picture);
    image->SetEnabled(picture != nullptr);
}

void MenuBackground::LateUpdate() {
    auto* canvas = Object()->GetComponentInParent<Engine::Canvas>();
    if (canvas && canvas->Object() != Object() && Object()->Size() != canvas->Object()->Size()) {
        Object()->SetSize(canvas->Object()->Size());
    }
}
