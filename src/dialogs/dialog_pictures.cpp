/*
 * Paints discs, suit tiles and cups into pixel canvases and hands them out as shared pictures. A
 * painter rounds its size to whole pixels, spells the inputs that change the look into a path, and
 * passes path and paint code to Cached, which answers from the app's resources or paints and
 * registers. The path is thus the picture's identity: an input that affects the painting but is
 * left out of it would bring back the wrong picture.
 */
#include "dialogs/dialog_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/assets.h"
#include "engine/pixel_canvas.h"
#include "widgets/widget_factory.h"

using Engine::Color;
using Engine::PicturePtr;

namespace {
constexpr const char* kSymbolFont = "Fonts/DejaVuSans";

constexpr Color kRed{0.8f, 0.1f, 0.12f, 1};
constexpr Color kBlack{0.1f, 0.1f, 0.12f, 1};
constexpr Color kTileEdge{0.75f, 0.72f, 0.62f, 1};

// A suit outside these four, such as Jokers, gives an empty string, so SuitTile has no glyph to
// draw for it.
const char* SuitSymbol(CardLibrary::PlayingCardSuit suit) {
    switch (suit) {
        case CardLibrary::PlayingCardSuit::Clubs: return "\u2663";
        case CardLibrary::PlayingCardSuit::Diamonds: return "\u2666";
        case CardLibrary::PlayingCardSuit::Spades: return "\u2660";
        case CardLibrary::PlayingCardSuit::Hearts: return "\u2665";
        default: return "";
    }
}
bool IsRed(CardLibrary::PlayingCardSuit suit) {
    return suit == CardLibrary::PlayingCardSuit::Diamonds || suit == CardLibrary::PlayingCardSuit::Hearts;
}
Color Shade(Color color, float factor) { return {color.r * factor, color.g * factor, color.b * factor, color.a}; }
// Rounds to whole pixels and never below 1, so a canvas has an area even for size 0. 99.6 and
// 100.2 both give 100 and so share one picture; 0.3 gives 1.
int Pixels(float size) { return std::max(1, static_cast<int>(std::lround(size))); }
std::string Hex(Color color) {
    char text[12];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x", Engine::ChannelByte(color.r), Engine::ChannelByte(color.g),
                  Engine::ChannelByte(color.b), Engine::ChannelByte(color.a));
    return text;
}
// Paints the picture once and keeps it with the app's resources under `path`.
template <typename Paint>
PicturePtr Cached(const std::string& path, Paint paint) {
    if (auto picture = Engine::Assets::CachedPicture(path)) return picture;
    PicturePtr picture = paint(path);
    // A null result is not registered, so the next call with this path paints again.
    if (picture) Engine::Assets::RegisterPicture(path, picture);
    return picture;
}
}  // namespace

PicturePtr DialogPictures::Disc(float diameter, Color fill, Color ring) {
    const int d = Pixels(diameter);
    return Cached("Dialogs/Disc/" + std::to_string(d) + "/" + Hex(fill) + "/" + Hex(ring), [&](const std::string& path) {
        Engine::PixelCanvas canvas(d, d);
        const float c = d / 2.f;
        canvas.FillEllipse(c, c, c, c, fill);
        // Inset and width are in pixels whatever the diameter: a disc of 36 has c = 18 and a ring
        // of radius 14.
        if (ring.a > 0) canvas.StrokeCircle(c, c, c - 4, 5, ring);
        return canvas.ToPicture(path);
    });
}

PicturePtr DialogPictures::SuitTile(CardLibrary::PlayingCardSuit suit, float size) {
    const int s = Pixels(size);
    // The colours are absent from the path because they follow from the suit.
    const std::string path = "Dialogs/Suit/" + std::to_string(static_cast<int>(suit)) + "/" + std::to_string(s);
    return Cached(path, [&](const std::string& name) {
        Engine::PixelCanvas canvas(s, s);
        const float fs = static_cast<float>(s);
        canvas.FillRoundedRect(0, 0, fs, fs, fs * 0.12f, Color::White());
        canvas.StrokeRoundedRect(0, 0, fs, fs, fs * 0.12f, 3, kTileEdge);
        canvas.DrawText(SuitSymbol(suit), kSymbolFont, static_cast<int>(fs * 0.62f), IsRed(suit) ? kRed : kBlack,
                        fs / 2, fs / 2);
        return canvas.ToPicture(name);
    });
}

namespace {
// Cup and IsCupPainted both take their path from here; if the two differed, the check would look
// for a picture that Cup never registers.
std::string CupPath(float size, Color metal, const std::string& mark) {
    return "Dialogs/Cup/" + std::to_string(Pixels(size)) + "/" + Hex(metal) + "/" + mark;
}
}  // namespace

bool DialogPictures::IsCupPainted(float size, Color metal, const std::string& mark) {
    return Engine::Assets::CachedPicture(CupPath(size, metal, mark)) != nullptr;
}

PicturePtr DialogPictures::Cup(float size, Color metal, const std::string& mark) {
    const int s = Pixels(size);
    return Cached(CupPath(size, metal, mark), [&](const std::string& path) {
        Engine::PixelCanvas canvas(s, s);
        // At 200 pixels u is 2, so the bowl's upper edge, 24 to 76 units, runs from pixel 48 to
        // 152.
        const float u = s / 100.f;  // drawn on a grid of 100 units
        const Color dark = Shade(metal, 0.7f);
        // Handles, bowl, stem and foot, from the back to the front.
        canvas.StrokeCircle(22 * u, 34 * u, 13 * u, 6 * u, dark);
        canvas.StrokeCircle(78 * u, 34 * u, 13 * u, 6 * u, dark);
        canvas.FillPolygon({{24 * u, 14 * u}, {76 * u, 14 * u}, {70 * u, 48 * u}, {58 * u, 60 * u}, {42 * u, 60 * u},
                            {30 * u, 48 * u}},
                           metal);
        canvas.FillRoundedRect(24 * u, 12 * u, 52 * u, 6 * u, 3 * u, Shade(metal, 1.15f));
        canvas.FillRoundedRect(45 * u, 58 * u, 10 * u, 18 * u, 2 * u, dark);
        canvas.FillRoundedRect(32 * u, 74 * u, 36 * u, 8 * u, 3 * u, metal);
        canvas.FillRoundedRect(26 * u, 82 * u, 48 * u, 10 * u, 3 * u, dark);
        if (!mark.empty()) {
            canvas.DrawText(mark, WidgetFactory::kBoldFont, static_cast<int>(26 * u), Color::White(), 50 * u, 34 * u);
        }
        return canvas.ToPicture(path);
    });
}
