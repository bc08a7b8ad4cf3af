#include "table/theme_card_back.h"

#include <memory>

#include "engine/assets.h"
#include "platform/log.h"
#include "services/settings_access_layer.h"
#include "services/theme_table.h"
#include "table/card_back_painter.h"

namespace {

struct Served {
    std::string themeId;
    // Weak: the resource cache owns the picture and drops it with the renderer.
    std::weak_ptr<Engine::Picture> picture;
};
Served& Current() {
    static Served served;
    return served;
}

ThemeConfiguration RecordForTheme(const std::string& themeId) {
    if (const ThemeConfiguration* record = ThemeTable::GetConfigurationForTheme(themeId)) return *record;
    if (const ThemeConfiguration* fallback =
            ThemeTable::GetConfigurationForTheme(Vantrel::SettingsAccessLayer::DEFAULT_THEME)) {
        return *fallback;
    }
    auto themes = ThemeTable::Themes();
    if (!themes.empty()) return themes.front();
    // No theme table at all: a plain back in the default theme's name.
    ThemeConfiguration plain;
    plain.id = Vantrel::SettingsAccessLayer::DEFAULT_THEME;
    plain.name = plain.id;
    plain.color = {150, 40, 40};
    return plain;
}

}  // namespace

Engine::PicturePtr ThemeCardBack::Serve() { return Serve(Vantrel::SettingsAccessLayer::GetTheme()); }

Engine::PicturePtr ThemeCardBack::Serve(const std::string& themeId) {
    Engine::PicturePtr back = CardBackPainter::Paint(RecordForTheme(themeId), RESOURCE);
    if (!back) return nullptr;
    Engine::Assets::RegisterPicture(RESOURCE, back);
    Current() = {themeId, back};
    return back;
}

std::string ThemeCardBack::ServedTheme() { return Current().themeId; }

Engine::PicturePtr ThemeCardBack::GetSpriteForImage(const std::string& element) {
    const std::string themeId = Vantrel::SettingsAccessLayer::GetTheme();
    if (const ThemeConfiguration* record = ThemeTable::GetConfigurationForTheme(themeId)) {
        if (auto path = record->GetImagePath(element)) {
            if (Engine::PicturePtr picture = Engine::Assets::LoadPicture(*path)) return picture->Copy();
        }
        Platform::Log::Warning("Theme \"" + themeId + "\" has no picture \"" + element + "\"; using " + RESOURCE);
    } else {
        Platform::Log::Warning("No theme \"" + themeId + "\" in the theme table; using " + RESOURCE);
    }
    const Served& served = Current();
    Engine::PicturePtr back = served.picture.lock();
    if (!back || served.themeId != Vantrel::SettingsAccessLayer::GetTheme()) back = Serve();
    return back ? back->Copy() : nullptr;
}
