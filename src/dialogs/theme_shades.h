#pragma once
// ThemeShades: the colours a theme lends to the surfaces of the game's screens: the felt
// of dialogs and panels, the bands and trays inside them, the level bar's track, quiet
// text and the accent of themed buttons. Each shade keeps the hue of the theme's colour
// at a lightness of its own, so that every theme, pale or deep, gives panels that carry
// the same light text and bands that stand out on them. Under the Felt theme they are
// the colours the screens were drawn in (DialogLook's kFelt, kHeaderBand, kBarTrack,
// kMutedText), which is how the screens' layouts name their surfaces (Themed).
#include "engine/math_types.h"

class ThemeConfiguration;

struct ThemeShades {
    /// Dialog panels, the table's panels and the header.
    Engine::Color felt;
    /// Bands and trays on the felt: the score sheet's header, the choices' trays, cards.
    Engine::Color band;
    /// The level bar's track, below its fill.
    Engine::Color track;
    /// Quiet text on the felt.
    Engine::Color mutedText;
    /// The theme's colour made light enough to carry dark text: themed buttons and frames.
    Engine::Color accent;

    /// The shades of a theme.
    static ThemeShades Of(const ThemeConfiguration& theme);
    /// The shades of the theme of the setting (the default theme's when it is unknown).
    static ThemeShades Current();
    /// The shade that stands for `layoutColor` in these shades when it is one of the
    /// colours layouts name a themed surface by; otherwise `layoutColor` itself.
    Engine::Color Themed(Engine::Color layoutColor) const;
};
