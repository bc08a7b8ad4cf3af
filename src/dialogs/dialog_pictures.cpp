#include "dialogs/dialog_pictures.h"

#include <algorithm>
#include <cmath>

#include "engine/pixel_canvas.h"

using Engine::Color;
using Engine::PicturePtr;
using Engine::Vector2;

namespace {
constexpr const char* kSymbolFont = "Fonts/DejaVuSans";
constexpr const char* kBoldFont = "Fonts/DejaVuSans-Bold";
// The frame sits a little inside the edge, so the panel reads as a card with a border.
constexpr float kFrameInset = 8;
constexpr float kFrameThickness = 3;

const Color kRed{0.8f, 0.1f, 0.12f, 1};
const Color kBlack{0.1f, 0.1f, 0.12f, 1};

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
int Pixels(float size) { return std::max(1, static_cast<int>(std::lround(size))); }
}  // namespace

std::uint64_t DialogPictures::ColorKey(Color color) {
    auto byte = [](float v) { return static_cast<std::uint64_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    return (byte(color.a) << 24) | (byte(color.r) << 16) | (byte(color.g) << 8) | byte(color.b);
}

PicturePtr DialogPictures::Panel(Vector2 size, Color fill, Color border, float radius) {
    const int w = Pixels(size.x), h = Pixels(size.y);
    auto& picture = pictures[{"panel" + std::to_string(std::lround(radius)), w, h, ColorKey(fill), ColorKey(border)}];
    if (picture) return picture;
    Engine::PixelCanvas canvas(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float r = std::min({radius, fw / 2, fh / 2});
    canvas.FillRoundedRect(0, 0, fw, fh, r, fill);
    if (border.a > 0 && fw > 4 * kFrameInset && fh > 4 * kFrameInset) {
        canvas.StrokeRoundedRect(kFrameInset, kFrameInset, fw - 2 * kFrameInset, fh - 2 * kFrameInset,
                                 std::max(2.f, r - kFrameInset), kFrameThickness, border);
    }
    picture = canvas.ToPicture("dialog panel");
    return picture;
}

PicturePtr DialogPictures::Disc(float diameter, Color fill, Color ring) {
    const int d = Pixels(diameter);
    auto& picture = pictures[{"disc", d, d, ColorKey(fill), ColorKey(ring)}];
    if (picture) return picture;
    Engine::PixelCanvas canvas(d, d);
    const float c = d / 2.f;
    canvas.FillEllipse(c, c, c, c, fill);
    if (ring.a > 0) canvas.StrokeCircle(c, c, c - 4, 5, ring);
    picture = canvas.ToPicture("dialog disc");
    return picture;
}

PicturePtr DialogPictures::SuitTile(CardLibrary::PlayingCardSuit suit, float size) {
    const int s = Pixels(size);
    auto& picture = pictures[{"suit", s, s, static_cast<std::uint64_t>(suit), 0}];
    if (picture) return picture;
    Engine::PixelCanvas canvas(s, s);
    const float fs = static_cast<float>(s);
    canvas.FillRoundedRect(0, 0, fs, fs, fs * 0.12f, Color::White());
    canvas.StrokeRoundedRect(0, 0, fs, fs, fs * 0.12f, 3, Color{0.75f, 0.72f, 0.62f, 1});
    canvas.DrawText(SuitSymbol(suit), kSymbolFont, static_cast<int>(fs * 0.62f), IsRed(suit) ? kRed : kBlack, fs / 2,
                    fs / 2);
    picture = canvas.ToPicture("dialog suit tile");
    return picture;
}

PicturePtr DialogPictures::Cup(float size, Color metal, const std::string& mark) {
    const int s = Pixels(size);
    auto& picture = pictures[{"cup" + mark, s, s, ColorKey(metal), 0}];
    if (picture) return picture;
    Engine::PixelCanvas canvas(s, s);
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
    if (!mark.empty()) canvas.DrawText(mark, kBoldFont, static_cast<int>(26 * u), Color::White(), 50 * u, 34 * u);
    picture = canvas.ToPicture("dialog cup");
    return picture;
}
