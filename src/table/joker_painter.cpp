/*
 * Draws jokers from plain canvas shapes, in pixels with y growing downwards. Paint draws the full
 * card face and PaintMark the small round mark; both take their main colour from Ink and their
 * stars from Star, so a change to either helper shows in both pictures. Later shapes cover earlier
 * ones, so the order of the fill calls is part of the picture.
 */
#include "table/joker_painter.h"

#include <cmath>
#include <string>
#include <vector>

#include "table/card_art.h"
#include "table/card_face_painter.h"
#include "engine/pixel_canvas.h"

using Engine::Color;
using Engine::Vector2;

namespace JokerPainter {
namespace {

constexpr float W = CardArt::CARD_WIDTH;
constexpr float H = CardArt::CARD_HEIGHT;

const Color GOLD{0.9f, 0.72f, 0.2f};

// Returns ten corners, 36 degrees apart, that alternate between the outer and the inner radius.
// The first angle is -90 degrees, which puts a tip straight above the centre: for centre (15,
// 15.5) and outer radius 11 it is (15, 4.5).
std::vector<Vector2> Star(Vector2 centre, float outer, float inner) {
    std::vector<Vector2> points;
    for (int i = 0; i < 10; ++i) {
        float angle = Engine::kPi * (-0.5f + i / 5.f);
        float r = i % 2 == 0 ? outer : inner;
        points.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
    }
    return points;
}

/// The joker's own colour: red, black, or the powerup's purple.
Color Ink(int jokerRank) {
    return jokerRank == 0 ? Color{0.8f, 0.1f, 0.12f} : (jokerRank == 2 ? Color{0.45f, 0.2f, 0.62f} : Color{0.1f, 0.1f, 0.12f});
}

}  // namespace

void Paint(Engine::PixelCanvas& canvas, int jokerRank) {
    bool powerup = jokerRank == 2;
    Color ink = Ink(jokerRank);
    // The contrast colour: near-black beside red ink, gold beside the powerup's purple, red beside
    // black ink.
    Color second = jokerRank == 0 ? Color{0.12f, 0.12f, 0.14f} : (powerup ? GOLD : Color{0.8f, 0.1f, 0.12f});

    // "JOKER" down both corners, the lower one upside down.
    const std::string word = "JOKER";
    for (std::size_t i = 0; i < word.size(); ++i) {
        std::string letter(1, word[i]);
        // Offsets run 18, 37, 56, 75, 94; measuring the same offset back from H, and 15 from W,
        // mirrors each letter through the card's centre.
        float offset = 18 + 19.f * i;
        canvas.DrawText(letter, CardFacePainter::INDEX_FONT, 19, ink, 15, offset);
        canvas.DrawText(letter, CardFacePainter::INDEX_FONT, 19, ink, W - 15, H - offset, true);
    }

    // A jester's cap of three points with bells, over a grinning face.
    Vector2 c{W / 2, H / 2 + 8};
    canvas.FillPolygon({{c.x - 34, c.y - 2}, {c.x - 44, c.y - 46}, {c.x - 14, c.y - 18}, {c.x, c.y - 58}, {c.x + 14, c.y - 18},
                        {c.x + 44, c.y - 46}, {c.x + 34, c.y - 2}},
                       ink);
    canvas.FillPolygon({{c.x - 14, c.y - 18}, {c.x, c.y - 58}, {c.x + 14, c.y - 18}, {c.x, c.y - 6}}, second);
    for (Vector2 bell : {Vector2{c.x - 44, c.y - 46}, Vector2{c.x, c.y - 58}, Vector2{c.x + 44, c.y - 46}}) {
        canvas.FillEllipse(bell.x, bell.y, 6, 6, GOLD);
        canvas.FillEllipse(bell.x, bell.y + 1.5f, 1.8f, 1.8f, Color{0.35f, 0.25f, 0.05f});
    }
    // The band hides the cap's lower edge at c.y - 2, so it comes after the cap; the face, whose
    // top is also at c.y - 2, then covers part of the band.
    canvas.FillRoundedRect(c.x - 36, c.y - 6, 72, 10, 4, GOLD);
    canvas.FillEllipse(c.x, c.y + 20, 22, 22, Color{0.99f, 0.9f, 0.82f});
    canvas.FillEllipse(c.x - 8, c.y + 15, 2.4f, 2.4f, Color{0.15f, 0.1f, 0.1f});
    canvas.FillEllipse(c.x + 8, c.y + 15, 2.4f, 2.4f, Color{0.15f, 0.1f, 0.1f});
    canvas.FillEllipse(c.x - 13, c.y + 24, 4, 3, Color{0.95f, 0.55f, 0.55f});
    canvas.FillEllipse(c.x + 13, c.y + 24, 4, 3, Color{0.95f, 0.55f, 0.55f});
    canvas.FillPolygon({{c.x - 10, c.y + 26}, {c.x + 10, c.y + 26}, {c.x, c.y + 34}}, Color{0.7f, 0.12f, 0.15f});
    // A ruff collar of alternating points.
    std::vector<Vector2> ruff;
    for (int i = 0; i <= 8; ++i) ruff.push_back({c.x - 32 + 8.f * i, c.y + (i % 2 == 0 ? 40.f : 50.f)});
    ruff.push_back({c.x + 24, c.y + 60});
    ruff.push_back({c.x - 24, c.y + 60});
    canvas.FillPolygon(ruff, second);

    canvas.FillPolygon(Star({W / 2, 30}, 13, 5.5f), GOLD);
    if (powerup) {
        // The extra joker bought with the joker balance wears a plus badge.
        Vector2 badge{W / 2, H - 30};
        canvas.FillEllipse(badge.x, badge.y, 15, 15, GOLD);
        canvas.DrawText("+", CardFacePainter::INDEX_FONT, 26, ink, badge.x, badge.y);
    } else {
        canvas.FillPolygon(Star({W / 2, H - 30}, 13, 5.5f), GOLD);
    }
}

void PaintMark(Engine::PixelCanvas& canvas, int jokerRank) {
    const float middle = MARK_SIZE / 2.f;
    // With MARK_SIZE 30 the middle is 15: the gold disc of radius 12.5 over the dark one of 14
    // leaves a rim of 1.5, and the star's radii are 11 and 4.62.
    canvas.FillEllipse(middle, middle, middle - 1, middle - 1, Color{0.35f, 0.25f, 0.05f});
    canvas.FillEllipse(middle, middle, middle - 2.5f, middle - 2.5f, GOLD);
    canvas.FillPolygon(Star({middle, middle + 0.5f}, middle - 4, (middle - 4) * 0.42f), Ink(jokerRank));
}

}  // namespace JokerPainter
