// rummy-theme-art-writer FOLDER: paints every picture of the game's own themes
// (ThemeArtCatalogue) into FOLDER/<theme id>/<file>, for the theme records of the theme
// table. Run by hand (the build target theme_art) when a painter changes; the pictures
// it writes are the resources under resources/Themes.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/assets.h"
#include "services/theme_table.h"
#include "shell/theme_art_catalogue.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: rummy-theme-art-writer FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    int failures = 0;
    for (const ThemeArtCatalogue::Entry& entry : ThemeArtCatalogue::Entries()) {
        const ThemeConfiguration* theme = ThemeTable::GetConfigurationForTheme(entry.themeId);
        if (!theme) {
            std::fprintf(stderr, "rummy-theme-art-writer: no theme \"%s\" in the theme table\n", entry.themeId.c_str());
            ++failures;
            continue;
        }
        std::error_code error;
        std::filesystem::create_directories(folder / entry.themeId, error);
        const std::string path = (folder / entry.themeId / entry.file).string();
        if (!entry.paint(*theme).SavePng(path)) {
            std::fprintf(stderr, "rummy-theme-art-writer: cannot write %s\n", path.c_str());
            ++failures;
        }
    }
    // Frees the fonts the card backs' initials were written in.
    Engine::Assets::Clear();
    return failures == 0 ? 0 : 1;
}
