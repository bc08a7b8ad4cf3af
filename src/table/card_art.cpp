#include "table/card_art.h"

#include <memory>
#include <string>

#include "table/card_face_painter.h"
#include "table/joker_painter.h"
#include "engine/pixel_canvas.h"
#include "widgets/picture_cache.h"

using CardLibrary::PlayingCardSuit;
using Engine::Color;
using Engine::PicturePtr;

namespace {

constexpr float W = CardArt::CARD_WIDTH;
constexpr float H = CardArt::CARD_HEIGHT;

bool IsFourSuits(PlayingCardSuit suit) {
    return suit == PlayingCardSuit::Clubs || suit == PlayingCardSuit::Diamonds || suit == PlayingCardSuit::Spades ||
           suit == PlayingCardSuit::Hearts;
}

// Seat colours of the group markers: the local player, then the opponents.
const Color GROUP_COLORS[CardArt::GROUP_COUNT] = {{0.16f, 0.45f, 0.85f}, {0.9f, 0.42f, 0.1f}, {0.2f, 0.62f, 0.3f}};

}  // namespace

CardArt::CardArt(bool fourColourDeck) : fourColourDeck(fourColourDeck) {}
CardArt::~CardArt() = default;

PicturePtr CardArt::Shadow(Color tint, const std::string& name) {
    if (!shadowMask) {
        // A soft copy of the card's outline on a picture SHADOW_MARGIN larger on each side.
        constexpr int M = SHADOW_MARGIN;
        shadowMask = std::make_unique<Engine::PixelCanvas>(CARD_WIDTH + 2 * M, CARD_HEIGHT + 2 * M);
        shadowMask->FillRoundedRect(M, M, W, H, CORNER_RADIUS, Color::White());
        shadowMask->Blur(M / 3);
        // What lies under the card (all but its rounded corners) stays transparent: it
        // is never seen, and the renderer skips transparent pixels. The card covers the
        // shadow shifted back by the shadow's offset (texture y grows downwards).
        const int left = M - static_cast<int>(SHADOW_OFFSET_X);
        const int top = M + static_cast<int>(SHADOW_OFFSET_Y);
        const int corner = static_cast<int>(CORNER_RADIUS);
        shadowMask->ClearRect(left, top + corner, CARD_WIDTH, CARD_HEIGHT - 2 * corner);
        shadowMask->ClearRect(left + corner, top, CARD_WIDTH - 2 * corner, CARD_HEIGHT);
    }
    Engine::PixelCanvas shadow = *shadowMask;
    shadow.Recolor(tint);
    return shadow.ToPicture(name);
}

Color CardArt::SuitColor(PlayingCardSuit suit, bool fourColourDeck) {
    const Color red{0.8f, 0.08f, 0.12f};
    const Color black{0.08f, 0.08f, 0.1f};
    switch (suit) {
        case PlayingCardSuit::Hearts: return red;
        case PlayingCardSuit::Diamonds: return fourColourDeck ? Color{0.1f, 0.3f, 0.8f} : red;
        case PlayingCardSuit::Clubs: return fourColourDeck ? Color{0.05f, 0.5f, 0.2f} : black;
        default: return black;
    }
}

PicturePtr CardArt::Face(PlayingCardSuit suit, int rank) {
    bool joker = suit == PlayingCardSuit::Jokers && rank >= 0 && rank < JOKER_RANKS;
    bool regular = IsFourSuits(suit) && rank >= 1 && rank <= 13;
    if (!joker && !regular) return nullptr;
    // The picture is named as the face; it is kept under the deck's colours too.
    const std::string name = "CardFace/" + std::to_string(static_cast<int>(suit)) + "/" + std::to_string(rank);
    return PictureCache::Cached(DeckPath("Face") + name, [&] {
        Engine::PixelCanvas canvas(CARD_WIDTH, CARD_HEIGHT);
        if (joker) {
            JokerPainter::Paint(canvas, rank);
        } else {
            CardFacePainter::PaintSuitFace(canvas, suit, rank, SuitColor(suit, fourColourDeck));
        }
        return canvas.ToPicture(name);
    });
}

PicturePtr CardArt::Front() {
    return PictureCache::Cached("CardArt/Front", [] {
        Engine::PixelCanvas canvas(CARD_WIDTH, CARD_HEIGHT);
        canvas.FillRoundedRect(0, 0, W, H, CORNER_RADIUS, Color{0.55f, 0.55f, 0.58f});
        canvas.FillRoundedRect(1.2f, 1.2f, W - 2.4f, H - 2.4f, CORNER_RADIUS - 1, Color::White());
        return canvas.ToPicture("CardFront");
    });
}

PicturePtr CardArt::SuitShadow(PlayingCardSuit suit) {
    if (!IsFourSuits(suit)) return nullptr;
    return PictureCache::Cached(DeckPath("Shadow") + std::to_string(static_cast<int>(suit)), [&] {
        // A dark shadow with a hint of the suit's colour.
        Color ink = SuitColor(suit, fourColourDeck);
        Color tint{ink.r * 0.35f, ink.g * 0.35f, ink.b * 0.35f, 0.55f};
        return Shadow(tint, "CardShadow/" + std::to_string(static_cast<int>(suit)));
    });
}

PicturePtr CardArt::JokerShadow(int jokerRank) {
    if (jokerRank < 0 || jokerRank >= JOKER_RANKS) return nullptr;
    return PictureCache::Cached("CardArt/JokerShadow/" + std::to_string(jokerRank), [&] {
        Color tint = jokerRank == 2 ? Color{0.3f, 0.1f, 0.4f, 0.6f} : Color{0.12f, 0.1f, 0.05f, 0.55f};
        return Shadow(tint, "JokerShadow/" + std::to_string(jokerRank));
    });
}

PicturePtr CardArt::JokerMark(int jokerRank) {
    if (jokerRank < 0 || jokerRank >= JOKER_RANKS) return nullptr;
    return PictureCache::Cached("CardArt/JokerMark/" + std::to_string(jokerRank), [&] {
        Engine::PixelCanvas canvas(JokerPainter::MARK_SIZE, JokerPainter::MARK_SIZE);
        JokerPainter::PaintMark(canvas, jokerRank);
        return canvas.ToPicture("JokerMark/" + std::to_string(jokerRank));
    });
}

PicturePtr CardArt::GroupMarker(int group) {
    if (group < 1 || group > GROUP_COUNT) return nullptr;
    return PictureCache::Cached("CardArt/Group/" + std::to_string(group), [&] {
        // A coloured band just inside the card's edge, and a tab on the upper edge.
        Engine::PixelCanvas canvas(CARD_WIDTH, CARD_HEIGHT);
        Color color = GROUP_COLORS[group - 1];
        canvas.StrokeRoundedRect(1.5f, 1.5f, W - 3, H - 3, CORNER_RADIUS - 1, 4.5f, color);
        canvas.FillRoundedRect(W / 2 - 18, 1.5f, 36, 7, 3, color);
        return canvas.ToPicture("CardGroup/" + std::to_string(group));
    });
}

std::vector<std::function<void()>> CardArt::PaintingSteps(bool fourColourDeck) {
    // One art for all the steps, so that the shadows share one blurred outline.
    auto art = std::make_shared<CardArt>(fourColourDeck);
    // The aces' large pip, the court portraits and the jokers cost some ten times a face
    // of pips: they are spread evenly among the rest, so that any run of steps costs about
    // the same.
    std::vector<std::function<void()>> light, heavy;
    light.push_back([art] { art->Front(); });
    for (int group = 1; group <= GROUP_COUNT; ++group) light.push_back([art, group] { art->GroupMarker(group); });
    for (PlayingCardSuit suit :
         {PlayingCardSuit::Hearts, PlayingCardSuit::Diamonds, PlayingCardSuit::Spades, PlayingCardSuit::Clubs}) {
        light.push_back([art, suit] { art->SuitShadow(suit); });
        for (int rank = 1; rank <= 13; ++rank) {
            (rank == 1 || rank > 10 ? heavy : light).push_back([art, suit, rank] { art->Face(suit, rank); });
        }
    }
    for (int rank = 0; rank < JOKER_RANKS; ++rank) {
        light.push_back([art, rank] { art->JokerShadow(rank); });
        light.push_back([art, rank] { art->JokerMark(rank); });
        heavy.push_back([art, rank] { art->Face(PlayingCardSuit::Jokers, rank); });
    }
    std::vector<std::function<void()>> steps;
    const std::size_t total = light.size() + heavy.size();
    std::size_t nextLight = 0, nextHeavy = 0;
    for (std::size_t step = 0; step < total; ++step) {
        // A heavy step whenever the heavy ones fall behind their even share.
        const bool heavyDue = nextHeavy < heavy.size() && nextHeavy * total <= step * heavy.size();
        steps.push_back(std::move(heavyDue || nextLight == light.size() ? heavy[nextHeavy++] : light[nextLight++]));
    }
    return steps;
}

std::string CardArt::DeckPath(const char* kind) const {
    return std::string("CardArt/") + (fourColourDeck ? "FourColours/" : "TwoColours/") + kind + "/";
}
