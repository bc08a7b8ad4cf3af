#include "dialogs/theme_shades.h"

#include <algorithm>
#include <cmath>

#include "dialogs/dialog_look.h"
#include "services/settings_access_layer.h"
#include "services/theme_configuration.h"
#include "services/theme_table.h"
#include "widgets/palette.h"

namespace {

using Engine::Color;

// Lightness (HSL) and the most saturation of each shade: the Felt theme's colour at these
// gives the screens' original felt, bands, track and quiet text.
constexpr float kFeltLightness = 0.155f;
constexpr float kBandLightness = 0.24f;
constexpr float kTrackLightness = 0.075f;
constexpr float kMutedLightness = 0.8f;
constexpr float kSurfaceSaturation = 0.55f;
constexpr float kMutedSaturation = 0.16f;
// The felt is opaque: a dialog over the table shows no ghost of the cards below it.
constexpr float kFeltOpacity = 1;
// Below this luminance the accent is lifted towards white until it reaches it.
constexpr float kAccentLuminance = 0.3f;

struct Hsl {
    float h = 0;  // 0..6 (sixths of the circle)
    float s = 0;
    float l = 0;
};

Hsl ToHsl(Color c) {
    const float high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
    Hsl hsl;
    hsl.l = (high + low) / 2;
    const float chroma = high - low;
    if (chroma <= 0) return hsl;
    hsl.s = chroma / (1 - std::abs(2 * hsl.l - 1));
    if (high == c.r) {
        hsl.h = std::fmod((c.g - c.b) / chroma + 6, 6.f);
    } else if (high == c.g) {
        hsl.h = (c.b - c.r) / chroma + 2;
    } else {
        hsl.h = (c.r - c.g) / chroma + 4;
    }
    return hsl;
}

Color FromHsl(Hsl hsl, float alpha = 1) {
    const float chroma = (1 - std::abs(2 * hsl.l - 1)) * hsl.s;
    const float x = chroma * (1 - std::abs(std::fmod(hsl.h, 2.f) - 1));
    const float m = hsl.l - chroma / 2;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hsl.h) % 6) {
        case 0: r = chroma, g = x; break;
        case 1: r = x, g = chroma; break;
        case 2: g = chroma, b = x; break;
        case 3: g = x, b = chroma; break;
        case 4: r = x, b = chroma; break;
        default: r = chroma, b = x; break;
    }
    return {r + m, g + m, b + m, alpha};
}

/// The hue of `colour` at a lightness, with at most `saturation`.
Color Shade(Color colour, float lightness, float saturation, float alpha = 1) {
    Hsl hsl = ToHsl(colour);
    hsl.l = lightness;
    hsl.s = std::min(hsl.s, saturation);
    return FromHsl(hsl, alpha);
}

float Luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

Color Accent(Color colour) {
    Color accent = colour;
    for (int step = 0; step < 10 && Luminance(accent) < kAccentLuminance; ++step) {
        accent = {accent.r + (1 - accent.r) * 0.12f, accent.g + (1 - accent.g) * 0.12f,
                  accent.b + (1 - accent.b) * 0.12f, 1};
    }
    return accent;
}

}  // namespace

ThemeShades ThemeShades::Of(const ThemeConfiguration& theme) {
    const ThemeColor bytes = theme.Color();
    const Color colour = Color::FromBytes(bytes.r, bytes.g, bytes.b);
    ThemeShades shades;
    shades.felt = Shade(colour, kFeltLightness, kSurfaceSaturation, kFeltOpacity);
    shades.band = Shade(colour, kBandLightness, kSurfaceSaturation);
    shades.track = Shade(colour, kTrackLightness, kSurfaceSaturation);
    shades.mutedText = Shade(colour, kMutedLightness, kMutedSaturation);
    shades.accent = Accent(colour);
    return shades;
}

ThemeShades ThemeShades::Current() {
    return Of(ThemeTable::ConfigurationOrFallback(Vantrel::SettingsAccessLayer::GetTheme()));
}

Color ThemeShades::Themed(Color layoutColor) const {
    // The felt-green surfaces of the layouts, and the panels of the menus' dialogs.
    if (layoutColor == DialogLook::kFelt || layoutColor == Palette::kDialog) return felt;
    if (layoutColor == DialogLook::kHeaderBand || layoutColor == Palette::kPanel) return band;
    if (layoutColor == DialogLook::kBarTrack) return track;
    if (layoutColor == DialogLook::kMutedText) return mutedText;
    return layoutColor;
}
