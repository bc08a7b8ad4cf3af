#pragma once
// ThemeCardBack: the card back of the current theme, drawn by the game from the
// theme's record (Themes/ThemeConfig) and served as the picture resource
// "Theme/CardBack", so that every lookup of that path (the theme manager's picture
// lookup, the card factory) answers the back of the chosen theme.
#include <string>

#include "engine/picture.h"

class ThemeCardBack {
public:
    static constexpr const char* RESOURCE = "Theme/CardBack";

    /// Draws the back of the theme the user chose (the "Western" look when the table
    /// has no record of it, the first record's colours when even that is missing) and
    /// serves it as RESOURCE. Null without a renderer.
    static Engine::PicturePtr Serve();
    /// The same for a theme by identifier.
    static Engine::PicturePtr Serve(const std::string& themeId);
    /// The identifier whose back is served now; empty before the first Serve.
    static std::string ServedTheme();

    /// The picture lookup of the theme pictures: a new copy of the current theme's
    /// picture of that name (its record's file in the theme folder). When the theme, its
    /// record's name or its file is missing: a warning and a new copy of RESOURCE, served
    /// first when it is not served yet or the theme setting changed. Null without a
    /// renderer.
    static Engine::PicturePtr GetSpriteForImage(const std::string& element);
};
