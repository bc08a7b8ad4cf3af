/*
 * Draws a court card's panel by layering flat shapes, later ones covering earlier ones. Paint lays
 * down the frame, derives the figure's colours from rank and ink, then runs the same drawing
 * twice, upright and turned, through a HalfBrush that converts upper-half coordinates to canvas
 * ones. PaintFigure builds the bust from back to front and ends with PaintHeadgear. Offsets within
 * the figure are fixed canvas units, so a taller panel lengthens the robe but does not enlarge the
 * head.
 */
#include "table/court_portrait_painter.h"

#include <vector>

#include "table/card_face_painter.h"
#include "engine/pixel_canvas.h"

using CardLibrary::PlayingCardSuit;
using Engine::Color;
using Engine::Vector2;

namespace CourtPortraitPainter {
namespace {

const Color GOLD{0.86f, 0.68f, 0.2f};
const Color SKIN{0.98f, 0.85f, 0.72f};
const Color CREAM{1.0f, 0.97f, 0.9f};
const Color FEATURE{0.2f, 0.12f, 0.1f};
const Color LIPS{0.75f, 0.25f, 0.25f};
const Color PEARL{1, 1, 1};

// Blends linearly from a (t = 0) to b (t = 1) without clamping t, and sets alpha to 1 whatever the
// inputs had. GOLD to FEATURE at 0.35 gives red 0.86 - 0.66 * 0.35 = 0.629.
Color Mix(Color a, Color b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1}; }

/// Draws in the coordinates of the panel's upper half (origin at the panel's top left,
/// y down), either as they are or turned half about the panel's centre for the lower
/// half of a double-headed card.
class HalfBrush {
public:
    HalfBrush(Engine::PixelCanvas& canvas, float x, float y, float w, float h, bool turned)
        : canvas(canvas), x(x), y(y), w(w), h(h), turned(turned) {}

    // In a 100 by 160 panel at (0, 0), the point (13, 18) stays put upright and becomes (87, 142)
    // when turned. Both axes flip, which makes this a rotation and not a mirror image.
    Vector2 Map(Vector2 p) const { return turned ? Vector2{x + w - p.x, y + h - p.y} : Vector2{x + p.x, y + p.y}; }
    void Ellipse(float cx, float cy, float rx, float ry, Color c) {
        Vector2 m = Map({cx, cy});
        // The radii need no mapping: an axis-aligned ellipse looks the same after a half turn.
        canvas.FillEllipse(m.x, m.y, rx, ry, c);
    }
    void Polygon(std::vector<Vector2> points, Color c) {
        // The points were taken by value, so mapping them in place leaves the caller's list alone.
        for (auto& p : points) p = Map(p);
        canvas.FillPolygon(points, c);
    }
    void Line(Vector2 a, Vector2 b, float thickness, Color c) { canvas.DrawLine(Map(a), Map(b), thickness, c); }
    void Text(const char* text, const char* font, int size, Color c, float cx, float cy) {
        Vector2 m = Map({cx, cy});
        // Map moves only the anchor point; the flag tells the canvas to turn the glyphs
        // themselves.
        canvas.DrawText(text, font, size, c, m.x, m.y, turned);
    }

private:
    Engine::PixelCanvas& canvas;
    float x, y, w, h;
    bool turned;
};

struct Look {
    Color hair;
    Color robe;
    Color lining;
};

void PaintHeadgear(HalfBrush& brush, int rank, float fx, Color ink) {
    if (rank == 13) {
        // A five-pointed crown with a jewel on its band.
        brush.Polygon({{fx - 14, 34}, {fx - 15, 17}, {fx - 7, 26}, {fx, 12}, {fx + 7, 26}, {fx + 15, 17}, {fx + 14, 34}},
                      GOLD);
        brush.Line({fx - 14, 32}, {fx + 14, 32}, 2.5f, Mix(GOLD, FEATURE, 0.35f));
        brush.Ellipse(fx, 27, 2.6f, 2.6f, ink);
        // The exact float comparison holds because the middle element is fx itself. Heights 12 and
        // 17 are those of the crown's tips.
        for (float px : {fx - 15, fx, fx + 15}) brush.Ellipse(px, px == fx ? 12 : 17, 2, 2, GOLD);
    } else if (rank == 12) {
        // A tiara tipped with pearls.
        brush.Polygon({{fx - 11, 32}, {fx - 10, 24}, {fx - 5, 28}, {fx, 20}, {fx + 5, 28}, {fx + 10, 24}, {fx + 11, 32}},
                      GOLD);
        for (Vector2 p : {Vector2{fx - 10, 24}, Vector2{fx, 20}, Vector2{fx + 10, 24}}) brush.Ellipse(p.x, p.y, 2.2f, 2.2f, PEARL);
        brush.Ellipse(fx, 29, 1.8f, 1.8f, ink);
    } else {
        // A soft cap with a long feather.
        brush.Polygon({{fx + 6, 26}, {fx + 28, 6}, {fx + 22, 16}, {fx + 12, 28}}, GOLD);
        brush.Ellipse(fx + 1, 26, 12, 8, ink);
        brush.Ellipse(fx, 31, 16, 4.5f, Mix(ink, FEATURE, 0.3f));
    }
}

// Here fx is the figure's centre line and half the y of the panel's middle, where the robe ends.
// Any rank other than 13 or 12 is drawn as a jack.
void PaintFigure(HalfBrush& brush, int rank, float fx, float half, const Look& look, Color ink) {
    // What the figure holds: a sceptre for the king, a flower for the queen, a staff for the jack.
    if (rank == 13) {
        brush.Line({fx + 30, half}, {fx + 30, 50}, 3, GOLD);
        brush.Ellipse(fx + 30, 48, 4.5f, 4.5f, GOLD);
    } else if (rank == 12) {
        brush.Line({fx - 27, 86}, {fx - 27, 66}, 1.8f, Color{0.2f, 0.55f, 0.25f});
        for (int petal = 0; petal < 5; ++petal) {
            static const Vector2 offsets[] = {{0, -5}, {4.8f, -1.5f}, {3, 4}, {-3, 4}, {-4.8f, -1.5f}};
            brush.Ellipse(fx - 27 + offsets[petal].x, 62 + offsets[petal].y, 3.2f, 3.2f, ink);
        }
        brush.Ellipse(fx - 27, 62, 2.2f, 2.2f, GOLD);
    } else {
        brush.Line({fx - 33, half}, {fx - 26, 40}, 2.2f, Mix(GOLD, FEATURE, 0.4f));
        brush.Polygon({{fx - 26, 40}, {fx - 31, 33}, {fx - 22, 36}}, Color{0.7f, 0.72f, 0.75f});
    }

    // Long hair of the queen falls behind the shoulders.
    if (rank == 12) {
        brush.Ellipse(fx - 12, 52, 6, 15, look.hair);
        brush.Ellipse(fx + 12, 52, 6, 15, look.hair);
    }
    // Robe with a gold-trimmed neckline.
    brush.Polygon({{fx - 36, half}, {fx - 32, 70}, {fx - 17, 61}, {fx + 17, 61}, {fx + 32, 70}, {fx + 36, half}}, look.robe);
    brush.Polygon({{fx - 27, half}, {fx - 25, 74}, {fx - 12, 66}, {fx, 84}, {fx + 12, 66}, {fx + 25, 74}, {fx + 27, half}},
                  look.lining);
    brush.Polygon({{fx - 17, 61}, {fx, 83}, {fx + 17, 61}}, GOLD);
    // Smaller than the gold triangle beneath it, so a gold V stays visible as the trim.
    brush.Polygon({{fx - 10, 61}, {fx, 75}, {fx + 10, 61}}, CREAM);
    if (rank == 13) brush.Line({fx - 29, 73}, {fx + 20, half}, 3.5f, GOLD);

    // Head.
    brush.Polygon({{fx - 5, 52}, {fx + 5, 52}, {fx + 5, 62}, {fx - 5, 62}}, SKIN);
    brush.Ellipse(fx, 41, 14, 14, look.hair);
    // The face spans y 31 to 59 over hair spanning 27 to 55, which leaves a rim of hair above and
    // beside it.
    brush.Ellipse(fx, 45, 12, 14, SKIN);
    brush.Ellipse(fx - 4.5f, 43, 1.5f, 1.5f, FEATURE);
    brush.Ellipse(fx + 4.5f, 43, 1.5f, 1.5f, FEATURE);
    if (rank == 13) {
        // The beard must follow the face and precede the mouth line, or one would hide the other.
        brush.Polygon({{fx - 12, 49}, {fx + 12, 49}, {fx + 8, 62}, {fx, 67}, {fx - 8, 62}}, look.hair);
        brush.Line({fx - 5, 51}, {fx + 5, 51}, 2, Mix(look.hair, FEATURE, 0.5f));
    } else {
        brush.Line({fx - 3, 52}, {fx + 3, 52}, 1.6f, LIPS);
    }
    PaintHeadgear(brush, rank, fx, ink);
}

}  // namespace

void Paint(Engine::PixelCanvas& canvas, PlayingCardSuit suit, int rank, Color ink, float x, float y, float w, float h) {
    // The frame: the suit's ink outside, a gold line inside, a cream ground.
    canvas.FillRoundedRect(x, y, w, h, 4, CREAM);
    canvas.StrokeRoundedRect(x, y, w, h, 4, 2, ink);
    canvas.StrokeRoundedRect(x + 3.5f, y + 3.5f, w - 7, h - 7, 2, 1.5f, GOLD);

    Look look;
    look.hair = rank == 13 ? Color{0.55f, 0.5f, 0.48f} : (rank == 12 ? Color{0.8f, 0.55f, 0.2f} : Color{0.36f, 0.22f, 0.12f});
    look.robe = ink;
    look.lining = Mix(ink, Color::White(), 0.55f);

    const char* letter = rank == 13 ? "K" : (rank == 12 ? "Q" : "J");
    const char* symbol = CardFacePainter::SuitSymbol(suit);
    float half = h / 2;
    float figureX = w * 0.55f;  // leaves the large letter its place on the left
    for (bool turned : {false, true}) {
        HalfBrush brush(canvas, x, y, w, h, turned);
        PaintFigure(brush, rank, figureX, half, look, ink);
        brush.Text(letter, CardFacePainter::COURT_FONT, 24, ink, 13, 18);
        brush.Text(symbol, CardFacePainter::SYMBOL_FONT, 18, ink, 13, 39);
    }
    // Drawn last, straight on the canvas, to cover the seam: both robes end at y + half, since the
    // turned one maps half to h - half.
    canvas.DrawLine({x + 2, y + half}, {x + w - 2, y + half}, 1.5f, ink);
}

}  // namespace CourtPortraitPainter
