/*
 * Paints the card back of a theme, registers it under RESOURCE and remembers the theme with a weak
 * handle to the picture. GetSpriteForImage tries the theme's own picture first and otherwise falls
 * through to this back, using the remembered pair to tell whether it must be painted again.
 */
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

}  // namespace

Engine::PicturePtr ThemeCardBack::Serve() { return Serve(Vantrel::SettingsAccessLayer::GetTheme()); }

Engine::PicturePtr ThemeCardBack::Serve(const std::string& themeId) {
    Engine::PicturePtr back = CardBackPainter::Paint(ThemeTable::ConfigurationOrFallback(themeId), RESOURCE);
    // A failed painting leaves the registered picture and the remembered theme as they were.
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
        // Reached both when the record has no path for the element and when the file does not
        // load.
        Platform::Log::Warning("Theme \"" + themeId + "\" has no picture \"" + element + "\"; using " + RESOURCE);
    } else {
        Platform::Log::Warning("No theme \"" + themeId + "\" in the theme table; using " + RESOURCE);
    }
    const Served& served = Current();
    // Locking keeps the picture alive until it has been copied.
    Engine::PicturePtr back = served.picture.lock();
    if (!back || served.themeId != Vantrel::SettingsAccessLayer::GetTheme()) back = Serve();
    return back ? back->Copy() : nullptr;
}
