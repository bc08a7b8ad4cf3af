/*
 * Paints an object in the shades of the current theme, once at Start and again at each theme
 * change. Two sources can announce a change: an active theme manager, or the stored setting on a
 * screen that has none. Listen subscribes to the first one it finds and keeps it, so the order of
 * Awake before Start decides which source wins.
 */
#include "shell/theme_button.h"

#include "dialogs/dialog_look.h"
#include "dialogs/theme_shades.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/text_label.h"
#include "services/notification_manager.h"
#include "services/settings_access_layer.h"
#include "services/theme_table.h"
#include "shell/theme_manager.h"
#include "widgets/picture_cache.h"
#include "widgets/widget_factory.h"

Engine::Color ThemeButton::AccentColor(const ThemeConfiguration& theme) { return ThemeShades::Of(theme).accent; }

Engine::Color ThemeButton::PanelColor(const ThemeConfiguration& theme) { return ThemeShades::Of(theme).felt; }

// Asks for a manager only. Falling back to the setting here would register the listener, and Start
// could then no longer attach to a manager that appears in between.
void ThemeButton::Awake() { Listen(false); }

void ThemeButton::Start() {
    Listen(true);
    // The subscription reports later changes only, so the first painting is done by hand.
    UpdateCurrentTheme();
}

void ThemeButton::OnDestroy() {
    listener.Cancel();
    listenerRegistered = false;
}

void ThemeButton::Listen(bool orSetting) {
    if (listenerRegistered) return;
    if (ThemeManager* manager = ThemeManager::Instance()) {
        listener = manager->ThemeUpdated.Subscribe([this] { UpdateCurrentTheme(); });
        listenerRegistered = true;
    } else if (orSetting) {
        listener = NotificationManager::Subscribe(Vantrel::SettingsAccessLayer::THEME_NOTIFICATION,
                                                  [this](const Notification&) { UpdateCurrentTheme(); });
        listenerRegistered = true;
    }
}

void ThemeButton::UpdateCurrentTheme() {
    ThemeManager* manager = ThemeManager::Instance();
    // A manager's own theme is preferred, so the button matches the backdrop that manager has put
    // up.
    const ThemeConfiguration theme =
        manager ? manager->Theme() : ThemeTable::ConfigurationOrFallback(Vantrel::SettingsAccessLayer::GetTheme());
    const ThemeShades shades = ThemeShades::Of(theme);
    Engine::GameObject* object = Object();
    switch (role) {
        case Role::Panel: DialogLook::Frame(object, shades.felt, shades.accent); return;
        case Role::Dialog: DialogLook::Frame(object, shades.felt); return;
        case Role::Track:
            if (auto* image = object->GetComponent<Engine::Image>()) {
                image->SetPicture(PictureCache::RoundedRectangle(object->Size(), shades.track));
                image->SetSliced(true);
            }
            return;
        case Role::Button: break;
    }
    const Engine::Color accent = shades.accent;
    if (auto* image = object->GetComponent<Engine::Image>()) {
        image->SetPicture(PictureCache::RoundedRectangle(object->Size(), accent));
        image->SetSliced(true);
    }
    // The caption is optional: without a child of that name, or without a label on it, only the
    // button's face is painted.
    if (Engine::GameObject* caption = object->FindChild("Caption")) {
        if (auto* label = caption->GetComponent<Engine::TextLabel>()) label->SetColor(WidgetFactory::InkFor(accent));
    }
}
