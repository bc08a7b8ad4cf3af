#include "table/card_face_painter.h"

#include <vector>

#include "table/card_art.h"
#include "table/court_portrait_painter.h"
#include "engine/pixel_canvas.h"

using CardLibrary::PlayingCardSuit;
using Engine::Color;

namespace CardFacePainter {
namespace {

constexpr float W = CardArt::CARD_WIDTH;
constexpr float H = CardArt::CARD_HEIGHT;

// The corner index: rank above suit, centred on this column, small enough to leave
// the pips their columns.
constexpr float INDEX_X = 17;
constexpr float INDEX_RANK_Y = 22;
constexpr float INDEX_SUIT_Y = 47;
constexpr int INDEX_RANK_SIZE = 27;
constexpr int INDEX_SUIT_SIZE = 22;

constexpr int PIP_SIZE = 36;
constexpr int ACE_SIZE = 112;

struct Pip {
    float x, y;  // fractions of the card's width and height
};

// The classic pip layouts: three columns, rows from 0.19 to 0.81 of the height.
// Pips below the middle are drawn upside down, as on printed cards.
std::vector<Pip> PipLayout(int rank) {
    constexpr float L = 0.32f, C = 0.5f, R = 0.68f;
    constexpr float TOP = 0.2f, BOTTOM = 0.8f, MID = 0.5f;
    constexpr float Q1 = 0.4f, Q3 = 0.6f;  // inner rows of the nine and ten
    switch (rank) {
        case 2: return {{C, TOP}, {C, BOTTOM}};
        case 3: return {{C, TOP}, {C, MID}, {C, BOTTOM}};
        case 4: return {{L, TOP}, {R, TOP}, {L, BOTTOM}, {R, BOTTOM}};
        case 5: return {{L, TOP}, {R, TOP}, {C, MID}, {L, BOTTOM}, {R, BOTTOM}};
        case 6: return {{L, TOP}, {R, TOP}, {L, MID}, {R, MID}, {L, BOTTOM}, {R, BOTTOM}};
        case 7: return {{L, TOP}, {R, TOP}, {C, 0.35f}, {L, MID}, {R, MID}, {L, BOTTOM}, {R, BOTTOM}};
        case 8:
            return {{L, TOP}, {R, TOP}, {C, 0.35f}, {L, MID}, {R, MID}, {C, 0.65f}, {L, BOTTOM}, {R, BOTTOM}};
        case 9:
            return {{L, TOP}, {R, TOP}, {L, Q1}, {R, Q1}, {C, MID}, {L, Q3}, {R, Q3}, {L, BOTTOM}, {R, BOTTOM}};
        case 10:
            return {{L, TOP}, {R, TOP}, {C, 0.3f}, {L, Q1}, {R, Q1}, {L, Q3}, {R, Q3}, {C, 0.7f}, {L, BOTTOM}, {R, BOTTOM}};
        default: return {};
    }
}

void PaintIndex(Engine::PixelCanvas& canvas, PlayingCardSuit suit, int rank, Color ink) {
    const char* symbol = SuitSymbol(suit);
    const char* text = RankText(rank);
    canvas.DrawText(text, INDEX_FONT, INDEX_RANK_SIZE, ink, INDEX_X, INDEX_RANK_Y);
    canvas.DrawText(symbol, SYMBOL_FONT, INDEX_SUIT_SIZE, ink, INDEX_X, INDEX_SUIT_Y);
    canvas.DrawText(text, INDEX_FONT, INDEX_RANK_SIZE, ink, W - INDEX_X, H - INDEX_RANK_Y, true);
    canvas.DrawText(symbol, SYMBOL_FONT, INDEX_SUIT_SIZE, ink, W - INDEX_X, H - INDEX_SUIT_Y, true);
}

void PaintAce(Engine::PixelCanvas& canvas, PlayingCardSuit suit, Color ink) {
    // The ace of spades carries the deck's ornament: a ring around a larger spade.
    bool spades = suit == PlayingCardSuit::Spades;
    if (spades) {
        canvas.StrokeCircle(W / 2, H / 2, 56, 2.5f, ink);
        canvas.StrokeCircle(W / 2, H / 2, 50, 1, ink.WithAlpha(0.6f));
    }
    canvas.DrawText(SuitSymbol(suit), SYMBOL_FONT, spades ? 86 : ACE_SIZE, ink, W / 2, H / 2);
}

}  // namespace

const char* SuitSymbol(PlayingCardSuit suit) {
    switch (suit) {
        case PlayingCardSuit::Clubs: return "\u2663";
        case PlayingCardSuit::Diamonds: return "\u2666";
        case PlayingCardSuit::Spades: return "\u2660";
        case PlayingCardSuit::Hearts: return "\u2665";
        default: return "";
    }
}

const char* RankText(int rank) {
    static const char* const texts[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return rank >= 1 && rank <= 13 ? texts[rank - 1] : "";
}

void PaintSuitFace(Engine::PixelCanvas& canvas, PlayingCardSuit suit, int rank, Color ink) {
    PaintIndex(canvas, suit, rank, ink);
    if (rank == 1) {
        PaintAce(canvas, suit, ink);
    } else if (rank <= 10) {
        for (const Pip& pip : PipLayout(rank)) {
            canvas.DrawText(SuitSymbol(suit), SYMBOL_FONT, PIP_SIZE, ink, pip.x * W, pip.y * H, pip.y > 0.5f);
        }
    } else {
        // The portrait panel leaves the index columns free on both sides.
        constexpr float PANEL_X = 34, PANEL_Y = 18;
        CourtPortraitPainter::Paint(canvas, suit, rank, ink, PANEL_X, PANEL_Y, W - 2 * PANEL_X, H - 2 * PANEL_Y);
    }
}

}  // namespace CardFacePainter
