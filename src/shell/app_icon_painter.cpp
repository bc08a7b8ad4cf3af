#include "shell/app_icon_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "cards/card_enums.h"
#include "table/card_art.h"
#include "table/card_face_painter.h"

namespace AppIconPainter {
namespace {

using CardLibrary::PlayingCardSuit;
using Engine::Color;
using Engine::PixelCanvas;
using Engine::Vector2;

constexpr float kCardWidth = CardArt::CARD_WIDTH;
constexpr float kCardHeight = CardArt::CARD_HEIGHT;
constexpr float kPi = 3.14159265358979f;
// Each card turns about a point this far below its centre (in card pixels), as a hand
// of cards held at the bottom.
constexpr float kPivotBelowCentre = 0.95f * kCardHeight;
// The free border around the fan, as a share of the icon's side.
constexpr float kMargin = 0.03f;
// Sub-samples per pixel along each axis: smooth edges at the small sizes.
constexpr int kSamples = 4;

struct FannedCard {
    PlayingCardSuit suit;
    float degrees;
};

// Left to right, the last one on top.
constexpr std::array<FannedCard, 4> kFan = {{
    {PlayingCardSuit::Clubs, -27},
    {PlayingCardSuit::Hearts, -9},
    {PlayingCardSuit::Diamonds, 9},
    {PlayingCardSuit::Spades, 27},
}};

PixelCanvas PaintCard(PlayingCardSuit suit) {
    PixelCanvas card(CardArt::CARD_WIDTH, CardArt::CARD_HEIGHT);
    // The front as the table draws it, with a darker edge: cards overlap in the fan.
    card.FillRoundedRect(0, 0, kCardWidth, kCardHeight, CardArt::CORNER_RADIUS, Color{0.35f, 0.35f, 0.38f});
    card.FillRoundedRect(3, 3, kCardWidth - 6, kCardHeight - 6, CardArt::CORNER_RADIUS - 3, Color::White());
    CardFacePainter::PaintSuitFace(card, suit, 1, CardArt::SuitColor(suit, false));
    return card;
}

// A colour with its channels multiplied by its opacity: what sums and blends.
Color Premultiplied(Color c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }

// The card's colour at a point of card pixels, bilinear, premultiplied; clear outside.
Color Sample(const PixelCanvas& card, float u, float v) {
    float x = u - 0.5f;
    float y = v - 0.5f;
    int x0 = static_cast<int>(std::floor(x));
    int y0 = static_cast<int>(std::floor(y));
    float fx = x - x0;
    float fy = y - y0;
    Color result = Color::Clear();
    for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
            float weight = (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy);
            Color c = Premultiplied(card.PixelAt(x0 + dx, y0 + dy));
            result = {result.r + c.r * weight, result.g + c.g * weight, result.b + c.b * weight,
                      result.a + c.a * weight};
        }
    }
    return result;
}

// Where a card lies: a point of the icon in fan units maps to card pixels by turning
// it back about the pivot.
struct Placement {
    float cosine;
    float sine;
    Vector2 ToCard(Vector2 fanPoint) const {
        // The pivot is the fan's origin; the card's centre lies above it before turning.
        float x = fanPoint.x * cosine + fanPoint.y * sine;
        float y = -fanPoint.x * sine + fanPoint.y * cosine;
        return {x + kCardWidth / 2, y + kPivotBelowCentre + kCardHeight / 2};
    }
    Vector2 ToFan(Vector2 cardPoint) const {
        float x = cardPoint.x - kCardWidth / 2;
        float y = cardPoint.y - kCardHeight / 2 - kPivotBelowCentre;
        return {x * cosine - y * sine, x * sine + y * cosine};
    }
};

}  // namespace

PixelCanvas Paint(int size) {
    PixelCanvas icon(size, size);
    if (size <= 0) return icon;
    std::vector<PixelCanvas> cards;
    std::vector<Placement> placements;
    float left = std::numeric_limits<float>::max(), top = left;
    float right = std::numeric_limits<float>::lowest(), bottom = right;
    for (const auto& fanned : kFan) {
        cards.push_back(PaintCard(fanned.suit));
        float radians = fanned.degrees * kPi / 180;
        placements.push_back({std::cos(radians), std::sin(radians)});
        for (Vector2 corner : {Vector2{0, 0}, Vector2{kCardWidth, 0}, Vector2{0, kCardHeight},
                               Vector2{kCardWidth, kCardHeight}}) {
            Vector2 p = placements.back().ToFan(corner);
            left = std::min(left, p.x), right = std::max(right, p.x);
            top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        }
    }
    // The fan's bounds, centred in the icon inside the margin.
    float scale = size * (1 - 2 * kMargin) / std::max(right - left, bottom - top);
    Vector2 centre{(left + right) / 2, (top + bottom) / 2};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            Color sum = Color::Clear();
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    Vector2 fanPoint{centre.x + (x + (sx + 0.5f) / kSamples - size / 2.f) / scale,
                                     centre.y + (y + (sy + 0.5f) / kSamples - size / 2.f) / scale};
                    Color pixel = Color::Clear();
                    for (std::size_t i = 0; i < cards.size(); ++i) {
                        Vector2 at = placements[i].ToCard(fanPoint);
                        Color c = Sample(cards[i], at.x, at.y);
                        float behind = 1 - c.a;
                        pixel = {c.r + pixel.r * behind, c.g + pixel.g * behind, c.b + pixel.b * behind,
                                 c.a + pixel.a * behind};
                    }
                    sum = {sum.r + pixel.r, sum.g + pixel.g, sum.b + pixel.b, sum.a + pixel.a};
                }
            }
            float count = kSamples * kSamples;
            float alpha = sum.a / count;
            if (alpha <= 0) continue;
            icon.Blend(x, y, Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, alpha}, 1);
        }
    }
    return icon;
}

}  // namespace AppIconPainter
