#pragma once
// CardArt: the card pictures that the game draws itself at run time: faces (corner
// index, pips, court portraits, jokers), the white front, the shadows under a face (one
// per suit, one per joker), the marks of jokers that stand for a card, the group markers
// that tell whose meld a card belongs to.
// Card backs come from the theme (ThemeCardBack). Each picture is painted on first use
// and kept with the app's resources (PictureCache), so that every table of a run shares
// it and a scene change can paint them ahead (PaintingSteps). Pictures are made for the
// current renderer: an art object lives no longer than the app it was made in (the card
// factory owns one).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cards/card_enums.h"
#include "engine/math_types.h"
#include "engine/picture.h"

namespace Engine {
class PixelCanvas;
}

class CardArt {
public:
    /// The natural size of every card picture, in pixels (and the card's size in play-
    /// area units at scale 1).
    static constexpr int CARD_WIDTH = 160;
    static constexpr int CARD_HEIGHT = 224;
    static constexpr float CORNER_RADIUS = 12;
    /// The soft edge of a shadow picture around the card on each side.
    static constexpr int SHADOW_MARGIN = 14;
    /// Where a face's shadow lies under the card: a little right and down, as from a
    /// lamp above (play-area units, y up).
    static constexpr float SHADOW_OFFSET_X = 3;
    static constexpr float SHADOW_OFFSET_Y = -4;
    /// Group markers exist for groups 1 to this (one per seat at the table).
    static constexpr int GROUP_COUNT = 3;
    /// The jokers' ranks: the deck's two jokers and the powerup joker.
    static constexpr int JOKER_RANKS = 3;

    /// fourColourDeck: diamonds blue and clubs green instead of red and black.
    explicit CardArt(bool fourColourDeck = false);
    ~CardArt();

    bool FourColourDeck() const { return fourColourDeck; }
    /// The ink colour of a suit's pips and index.
    static Engine::Color SuitColor(CardLibrary::PlayingCardSuit suit, bool fourColourDeck);

    /// The face of rank 1..13 in one of the four suits, or of a joker (rank 0..2); null
    /// for anything else.
    Engine::PicturePtr Face(CardLibrary::PlayingCardSuit suit, int rank);
    /// The white front under every face.
    Engine::PicturePtr Front();
    /// The shadow under a face of one of the four suits; null for other suits.
    Engine::PicturePtr SuitShadow(CardLibrary::PlayingCardSuit suit);
    /// The shadow under a joker's face (rank 0..2); null for other ranks.
    Engine::PicturePtr JokerShadow(int jokerRank);
    /// The mark on the face of a joker (rank 0..2) that stands for a card; null for other
    /// ranks.
    Engine::PicturePtr JokerMark(int jokerRank);
    /// Where the mark lies on a face: under the corner index, in the strip that a fan of
    /// overlapping cards leaves in sight (card pixels from the upper-left corner).
    static constexpr float JOKER_MARK_X = 17;
    static constexpr float JOKER_MARK_Y = 80;
    /// The marker frame of group 1..GROUP_COUNT; null for other groups.
    Engine::PicturePtr GroupMarker(int group);

    /// The painting of every picture of a deck's art, one picture per step (each a
    /// millisecond or so), for a scene change to run ahead of a table.
    static std::vector<std::function<void()>> PaintingSteps(bool fourColourDeck);

private:
    /// A shadow picture in `tint`, from the blurred outline drawn once.
    Engine::PicturePtr Shadow(Engine::Color tint, const std::string& name);

    /// Where the pictures of `kind` whose colours follow the deck are kept.
    std::string DeckPath(const char* kind) const;

    bool fourColourDeck;
    std::unique_ptr<Engine::PixelCanvas> shadowMask;
};
