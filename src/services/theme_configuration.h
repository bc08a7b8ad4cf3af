#pragma once
// One theme of the theme table: its identifier (also its resource folder under
// "Themes/"), display name, colour, layout anchors, pictures, decoration objects and
// price. A plain record read from the "Themes/ThemeConfig" resource.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// A decoration object of a theme; "type" and "position" are passed on uninterpreted.
struct ThemePrefabConfiguration {
    std::string file;
    std::string type;
    std::string position;
};

struct ThemeColor {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    friend bool operator==(const ThemeColor&, const ThemeColor&) = default;
};

struct ThemeVector2 {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const ThemeVector2&, const ThemeVector2&) = default;
};

class ThemeConfiguration {
public:
    /// Fields as the resource names them.
    std::string id;
    std::string name;
    std::array<int, 3> color{255, 255, 255};
    std::array<float, 2> pivot{0.5f, 0.5f};
    std::array<float, 2> anchorMin{0.0f, 0.0f};
    std::array<float, 2> anchorMax{1.0f, 1.0f};
    /// Picture name ("cardBack", "icon") to the file name inside the theme folder.
    std::map<std::string, std::string> images;
    std::vector<ThemePrefabConfiguration> prefabs;
    /// The price; 0 means free.
    int cost = 0;
    /// The balance the price is paid in.
    std::string currency;
    /// The theme's identifier in the online catalogue.
    std::string playFabId;

    const std::string& Id() const { return id; }
    const std::string& Name() const { return name; }
    int Cost() const { return cost; }
    const std::string& Currency() const { return currency; }
    const std::string& PlayFabId() const { return playFabId; }
    const std::vector<ThemePrefabConfiguration>& Prefabs() const { return prefabs; }
    /// The colour with opacity 255.
    ThemeColor Color() const;
    ThemeVector2 Pivot() const { return {pivot[0], pivot[1]}; }
    ThemeVector2 AnchorMin() const { return {anchorMin[0], anchorMin[1]}; }
    ThemeVector2 AnchorMax() const { return {anchorMax[0], anchorMax[1]}; }

    /// "Themes/" + id + "/" + file of the picture; nullopt when the theme has none of
    /// that name.
    std::optional<std::string> GetImagePath(const std::string& imageName) const;
    /// "Themes/" + id + "/" + the decoration's file.
    std::string GetPrefabPath(const ThemePrefabConfiguration& prefab) const;
};
