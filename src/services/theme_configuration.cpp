/*
 * Derives usable values from a theme's raw fields: a colour limited to byte range and resource
 * paths inside the theme's folder.
 */
#include "services/theme_configuration.h"

#include <algorithm>

namespace {

// Clamps before narrowing: 300 becomes 255, where the cast alone would give 44.
std::uint8_t Channel(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

}  // namespace

ThemeColor ThemeConfiguration::Color() const {
    return ThemeColor{Channel(color[0]), Channel(color[1]), Channel(color[2]), 255};
}

std::optional<std::string> ThemeConfiguration::GetImagePath(const std::string& imageName) const {
    auto found = images.find(imageName);
    if (found == images.end()) return std::nullopt;
    return "Themes/" + id + "/" + found->second;
}

std::string ThemeConfiguration::GetPrefabPath(const ThemePrefabConfiguration& prefab) const {
    return "Themes/" + id + "/" + prefab.file;
}
