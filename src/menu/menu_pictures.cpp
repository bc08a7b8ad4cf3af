#include "menu/menu_pictures.h"

#include <future>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "cards/card_enums.h"
#include "engine/assets.h"
#include "engine/pixel_canvas.h"
#include "table/card_art.h"
#include "table/card_face_painter.h"
#include "widgets/picture_cache.h"

using CardLibrary::PlayingCardSuit;
using Engine::Color;
using Engine::PixelCanvas;
using Vantrel::Difficulty;
using Vantrel::GameMode;

namespace MenuPictures {
namespace {

constexpr int kCardWidth = CardArt::CARD_WIDTH;
constexpr int kCardHeight = CardArt::CARD_HEIGHT;
// Each card of a hand lies this far right of the one before; the outer cards sit a
// little lower, as in a hand held up.
constexpr int kCardStep = 70;
constexpr int kArcDrop = 10;
constexpr int kShadowOffset = 5;
constexpr Color kShadow{0, 0, 0, 0.35f};
constexpr Color kCardEdge{0.35f, 0.35f, 0.38f, 1};
constexpr Color kRim{0.86f, 0.7f, 0.32f, 1};
constexpr Color kChosenRim{1.0f, 0.9f, 0.45f, 1};
constexpr const char* kStarFont = "Fonts/DejaVuSans";

struct HandCard {
    PlayingCardSuit suit;
    int rank;
};

std::vector<HandCard> HandOf(GameMode mode) {
    switch (mode) {
        case GameMode::Standard:
            return {{PlayingCardSuit::Hearts, 7}, {PlayingCardSuit::Hearts, 8}, {PlayingCardSuit::Hearts, 9}};
        case GameMode::ThreePlayers:
            return {{PlayingCardSuit::Spades, 12}, {PlayingCardSuit::Hearts, 12}, {PlayingCardSuit::Diamonds, 12}};
        case GameMode::Contract:
            return {{PlayingCardSuit::Clubs, 13},
                    {PlayingCardSuit::Diamonds, 13},
                    {PlayingCardSuit::Spades, 13},
                    {PlayingCardSuit::Hearts, 13}};
    }
    return {};
}

void PaintCardOn(PixelCanvas& canvas, const HandCard& card) {
    canvas.FillRoundedRect(0, 0, kCardWidth, kCardHeight, CardArt::CORNER_RADIUS, kCardEdge);
    canvas.FillRoundedRect(2, 2, kCardWidth - 4, kCardHeight - 4, CardArt::CORNER_RADIUS - 2, Color::White());
    CardFacePainter::PaintSuitFace(canvas, card.suit, card.rank, CardArt::SuitColor(card.suit, false));
}

PixelCanvas PaintCard(const HandCard& card) {
    PixelCanvas canvas(kCardWidth, kCardHeight);
    PaintCardOn(canvas, card);
    return canvas;
}

void CopyOver(PixelCanvas& target, const PixelCanvas& source, int left, int top) {
    for (int y = 0; y < source.Height(); ++y) {
        for (int x = 0; x < source.Width(); ++x) target.Blend(left + x, top + y, source.PixelAt(x, y), 1);
    }
}

int DifficultyIndex(Difficulty difficulty) { return static_cast<int>(difficulty); }

std::string FanPath(GameMode mode) { return "Menu/ModeFan/" + std::to_string(static_cast<int>(mode)); }

/// A hand laid out from its cards' canvases, from the left: each over its shadow, the
/// outer ones a little lower.
PixelCanvas LayFan(const std::vector<PixelCanvas>& cards) {
    const int count = static_cast<int>(cards.size());
    const int width = kCardWidth + kCardStep * (count - 1) + kShadowOffset;
    const int height = kCardHeight + kArcDrop + kShadowOffset;
    PixelCanvas fan(width, height);
    const float middle = (count - 1) / 2.f;
    for (int i = 0; i < count; ++i) {
        const float fromMiddle = (i - middle) / (middle > 0 ? middle : 1);
        const int left = i * kCardStep;
        const int top = static_cast<int>(kArcDrop * fromMiddle * fromMiddle);
        fan.FillRoundedRect(static_cast<float>(left + kShadowOffset), static_cast<float>(top + kShadowOffset),
                            kCardWidth, kCardHeight, CardArt::CORNER_RADIUS, kShadow);
        CopyOver(fan, cards[static_cast<std::size_t>(i)], left, top);
    }
    return fan;
}

PixelCanvas PaintFan(GameMode mode) {
    std::vector<PixelCanvas> cards;
    for (const HandCard& card : HandOf(mode)) cards.push_back(PaintCard(card));
    return LayFan(cards);
}

/// The fans being painted ahead on worker threads, each until the menu takes it; none
/// when a text's ink was missing there.
std::map<GameMode, std::future<std::optional<PixelCanvas>>>& PreparedFans() {
    static std::map<GameMode, std::future<std::optional<PixelCanvas>>> fans;
    return fans;
}

/// The fan painted ahead, waited for (it started long before and has less left than
/// a painting from scratch); none when it was not started or came out incomplete.
std::optional<PixelCanvas> TakePreparedFan(GameMode mode) {
    auto& fans = PreparedFans();
    auto it = fans.find(mode);
    if (it == fans.end()) return std::nullopt;
    std::future<std::optional<PixelCanvas>> prepared = std::move(it->second);
    fans.erase(it);
    return prepared.get();
}

}  // namespace

Color ModeColor(GameMode mode) {
    switch (mode) {
        case GameMode::Standard: return {0.08f, 0.36f, 0.26f, 1};
        case GameMode::ThreePlayers: return {0.45f, 0.12f, 0.16f, 1};
        case GameMode::Contract: return {0.12f, 0.2f, 0.42f, 1};
    }
    return {0.08f, 0.36f, 0.26f, 1};
}

Engine::PicturePtr ModeFan(GameMode mode) {
    const std::string path = FanPath(mode);
    return PictureCache::Cached(path, [mode, &path] {
        std::optional<PixelCanvas> fan = TakePreparedFan(mode);
        if (!fan) fan = PaintFan(mode);
        return fan->ToPicture(path);
    });
}

void PrepareModeFans() {
    for (GameMode mode : {GameMode::Standard, GameMode::ThreePlayers, GameMode::Contract}) {
        if (Engine::Assets::CachedPicture(FanPath(mode)) || PreparedFans().count(mode)) continue;
        // The hand's texts are rendered here, where fonts may be opened, on a canvas of
        // one pixel that takes next to no painting; the worker then paints from that ink.
        PixelCanvas inkOnly(1, 1);
        for (const HandCard& card : HandOf(mode)) PaintCardOn(inkOnly, card);
        try {
            // Every card on a worker of its own, since a court card's portrait takes some ten
            // times a card of pips (four kings in a row were the last picture the menu's
            // first frame waited for); the hand is laid out from them on another.
            std::vector<std::future<std::optional<PixelCanvas>>> cards;
            for (const HandCard& card : HandOf(mode)) {
                cards.push_back(std::async(std::launch::async, [card]() -> std::optional<PixelCanvas> {
                    const PixelCanvas::RenderedInkOnly fromRenderedInk;
                    PixelCanvas painted = PaintCard(card);
                    if (fromRenderedInk.Missed()) return std::nullopt;
                    return painted;
                }));
            }
            PreparedFans()[mode] =
                std::async(std::launch::async, [cards = std::move(cards)]() mutable -> std::optional<PixelCanvas> {
                    std::vector<PixelCanvas> painted;
                    for (auto& card : cards) {
                        std::optional<PixelCanvas> one = card.get();
                        if (!one) return std::nullopt;
                        painted.push_back(std::move(*one));
                    }
                    return LayFan(painted);
                });
        } catch (const std::system_error&) {
            // No thread to be had: the menu paints the fan itself.
            PreparedFans().erase(mode);
        }
    }
}

Engine::PicturePtr ModeCardBase(GameMode mode, Engine::Vector2 size) {
    return PictureCache::Panel(size, ModeColor(mode), kRim, 4, 26);
}

Engine::PicturePtr DifficultyStars(Difficulty difficulty) {
    const int filled = DifficultyIndex(difficulty) + 1;
    const std::string path = "Menu/Stars/" + std::to_string(filled);
    return PictureCache::Cached(path, [filled, &path]() -> Engine::PicturePtr {
        constexpr int kStar = 36;
        PixelCanvas canvas(kStar * 4, kStar);
        for (int i = 0; i < 4; ++i) {
            const bool on = i < filled;
            if (!canvas.DrawText(on ? "\u2605" : "\u2606", kStarFont, kStar - 4,
                                 on ? Color{0.98f, 0.8f, 0.3f, 1} : Color{0.8f, 0.85f, 0.92f, 0.8f},
                                 kStar * (i + 0.5f), kStar / 2.f)) {
                return nullptr;
            }
        }
        return canvas.ToPicture(path);
    });
}

Engine::PicturePtr DifficultyCardBase(Difficulty difficulty, Engine::Vector2 size, bool chosen) {
    // From calm green to hot red as the computer gets stronger.
    static constexpr Color kFaces[4] = {
        {0.1f, 0.34f, 0.24f, 1}, {0.14f, 0.3f, 0.4f, 1}, {0.36f, 0.24f, 0.12f, 1}, {0.4f, 0.1f, 0.14f, 1}};
    const int index = DifficultyIndex(difficulty);
    const Color fill = index >= 0 && index < 4 ? kFaces[index] : kFaces[0];
    return PictureCache::Panel(size, fill, chosen ? kChosenRim : Color{1, 1, 1, 0.25f}, chosen ? 6.f : 2.f, 20);
}

}  // namespace MenuPictures
