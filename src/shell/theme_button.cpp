#include "shell/theme_button.h"

#include <algorithm>

#include "dialogs/dialog_look.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/text_label.h"
#include "services/settings_access_layer.h"
#include "services/theme_table.h"
#include "shell/theme_manager.h"
#include "widgets/picture_cache.h"
#include "widgets/widget_factory.h"

namespace {

// Below this luminance a colour is lifted towards white until it reaches it.
constexpr float kAccentLuminance = 0.3f;
// The share of the theme's colour in a panel's shade.
constexpr float kPanelShade = 0.34f;

float Luminance(Engine::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

Engine::Color ColourOf(const ThemeConfiguration& theme) {
    const ThemeColor colour = theme.Color();
    return Engine::Color::FromBytes(colour.r, colour.g, colour.b);
}

}  // namespace

Engine::Color ThemeButton::AccentColor(const ThemeConfiguration& theme) {
    Engine::Color accent = ColourOf(theme);
    for (int step = 0; step < 10 && Luminance(accent) < kAccentLuminance; ++step) {
        accent = {accent.r + (1 - accent.r) * 0.12f, accent.g + (1 - accent.g) * 0.12f,
                  accent.b + (1 - accent.b) * 0.12f, 1};
    }
    return accent;
}

Engine::Color ThemeButton::PanelColor(const ThemeConfiguration& theme) {
    const Engine::Color colour = ColourOf(theme);
    return {colour.r * kPanelShade, colour.g * kPanelShade, colour.b * kPanelShade, 0.97f};
}

void ThemeButton::Awake() { Listen(); }

void ThemeButton::Start() {
    Listen();
    UpdateCurrentTheme();
}

void ThemeButton::OnDestroy() {
    listener.Cancel();
    listenerRegistered = false;
}

void ThemeButton::Listen() {
    ThemeManager* manager = ThemeManager::Instance();
    if (listenerRegistered || !manager) return;
    listener = manager->ThemeUpdated.Subscribe([this] { UpdateCurrentTheme(); });
    listenerRegistered = true;
}

void ThemeButton::UpdateCurrentTheme() {
    ThemeManager* manager = ThemeManager::Instance();
    const ThemeConfiguration theme =
        manager ? manager->Theme() : ThemeTable::ConfigurationOrFallback(Vantrel::SettingsAccessLayer::GetTheme());
    Engine::GameObject* object = Object();
    if (role == Role::Panel) {
        DialogLook::Frame(object, PanelColor(theme), AccentColor(theme));
        return;
    }
    const Engine::Color accent = AccentColor(theme);
    if (auto* image = object->GetComponent<Engine::Image>()) {
        image->SetPicture(PictureCache::RoundedRectangle(object->Size(), accent));
    }
    if (Engine::GameObject* caption = object->FindChild("Caption")) {
        if (auto* label = caption->GetComponent<Engine::TextLabel>()) label->SetColor(WidgetFactory::InkFor(accent));
    }
}
