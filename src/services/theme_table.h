#pragma once
// The class-wide table of themes, read once from the text resource "Themes/ThemeConfig"
// (a JSON array of theme records). Lookups by identifier serve the currency manager
// (theme prices) and the theme screens; applying a theme to a screen is not its job.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/theme_configuration.h"

class ThemeTable {
public:
    static constexpr const char* RESOURCE = "Themes/ThemeConfig";

    /// Loads the table once. A record with a repeated identifier is an error that ends
    /// the loading (the records before it stay); a resource that is missing or not a JSON
    /// array leaves the table empty. Both are logged.
    static void Initialize();
    /// Whether Initialize (or Load) ran.
    static bool IsLoaded();
    /// A new list of all loaded records, in resource order (loads first when needed).
    static std::vector<ThemeConfiguration> Themes();
    /// The record with that identifier, or nullptr (loads first when needed). The pointer
    /// stays valid until the table is reset.
    static const ThemeConfiguration* GetConfigurationForTheme(const std::string& themeId);
    /// The record to show for `themeId`: its own, else the default theme's, else the
    /// first of the table, else a plain record in the default theme's name (no table at
    /// all). Each step down is logged as a warning.
    static ThemeConfiguration ConfigurationOrFallback(const std::string& themeId);

    /// Parses a theme table text. Unknown keys are ignored; a record of the wrong shape
    /// is skipped with a warning. Nullopt, with the reason, when the text is no JSON array.
    static std::optional<std::vector<ThemeConfiguration>> ParseThemes(const std::string& text, std::string& error);
    /// Replaces the table with `themes` (tests and tools), by the same rules as loading.
    static void Load(const std::vector<ThemeConfiguration>& themes);
    /// Forgets the table; the next use reads the resource again.
    static void Reset();
};
