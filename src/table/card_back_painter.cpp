/*
 * Paints a card back in layers on one pixel canvas, so the order of the calls decides what covers
 * what. PatternForTheme turns a theme identifier into a pattern; PaintCanvas lays down colour,
 * pattern and medallion, cuts them to the inner panel and strokes the margin and edges around it.
 * Paint passes the finished canvas on as a named picture, and no state is kept between calls.
 */
#include "table/card_back_painter.h"

#include <algorithm>
#include <string>

#include "services/theme_configuration.h"
#include "services/theme_table.h"
#include "table/card_art.h"
#include "table/card_face_painter.h"
#include "engine/pixel_canvas.h"

using Engine::Color;

namespace CardBackPainter {
namespace {

constexpr float W = CardArt::CARD_WIDTH;
constexpr float H = CardArt::CARD_HEIGHT;
constexpr float MARGIN = 8;
const Color GOLD{0.9f, 0.74f, 0.28f};

// Moves a colour towards white by the share t: a channel of 0.2 with t = 0.35 becomes 0.2 + 0.8 *
// 0.35 = 0.48. Alpha becomes 1 whatever it was.
Color Lighter(Color c, float t) { return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, 1}; }
Color Darker(Color c, float t) { return {c.r * (1 - t), c.g * (1 - t), c.b * (1 - t), 1}; }

void PaintPattern(Engine::PixelCanvas& canvas, Pattern pattern, Color base) {
    Color line = Lighter(base, 0.35f);
    switch (pattern) {
        case Pattern::Lattice:
            // The lines run at 45 degrees, H across for H down, so they must start as far left as
            // -H to cover the left part of the card as well.
            for (float offset = -H; offset < W + H; offset += 14) {
                canvas.DrawLine({offset, 0}, {offset + H, H}, 1.6f, line);
                canvas.DrawLine({offset, H}, {offset + H, 0}, 1.6f, line);
            }
            break;
        case Pattern::Diamonds:
            for (int row = 0; row * 12 <= H + 12; ++row) {
                for (int column = 0; column * 16 <= W + 16; ++column) {
                    // Leaves out every other place, shifted by one from row to row, so the
                    // diamonds stand in a chequered layout, 32 pixels apart within a row.
                    if ((row + column) % 2) continue;
                    float cx = column * 16.f, cy = row * 12.f;
                    canvas.FillPolygon({{cx, cy - 6}, {cx + 8, cy}, {cx, cy + 6}, {cx - 8, cy}}, line);
                }
            }
            break;
        case Pattern::Dots:
            for (int row = 0; row * 11 <= H + 11; ++row) {
                for (int column = 0; column * 11 <= W + 11; ++column) {
                    float shift = row % 2 ? 5.5f : 0;
                    canvas.FillEllipse(column * 11.f + shift, row * 11.f, 2.6f, 2.6f, line);
                }
            }
            break;
        case Pattern::Frames:
            // Insets run 12, 21, ... 75; the bound of 76 keeps the innermost frame 10 pixels wide,
            // so the width never reaches zero.
            for (float inset = MARGIN + 4; inset < W / 2 - 4; inset += 9) {
                canvas.StrokeRoundedRect(inset, inset, W - 2 * inset, H - 2 * inset, 6, 2, line);
            }
            break;
    }
}

}  // namespace

Pattern PatternForTheme(const std::string& themeId) {
    // The themes of the table take the patterns in turn, so that neighbours differ;
    // any other identifier picks one by its letters.
    auto themes = ThemeTable::Themes();
    for (std::size_t i = 0; i < themes.size(); ++i) {
        if (themes[i].Id() == themeId) return static_cast<Pattern>(i % 4);
    }
    unsigned hash = 0;
    // Unsigned arithmetic wraps on long identifiers, and reading the bytes as unsigned char gives
    // the same hash whether or not plain char is signed.
    for (unsigned char c : themeId) hash = hash * 31 + c;
    return static_cast<Pattern>(hash % 4);
}

Engine::PixelCanvas PaintCanvas(const ThemeConfiguration& theme, std::optional<Color> baseColor) {
    ThemeColor themeColor = theme.Color();
    Color base = baseColor.value_or(Color::FromBytes(themeColor.r, themeColor.g, themeColor.b));
    float innerRadius = std::max(3.f, CardArt::CORNER_RADIUS - MARGIN / 2);

    Engine::PixelCanvas canvas(CardArt::CARD_WIDTH, CardArt::CARD_HEIGHT);
    canvas.Fill(base);
    PaintPattern(canvas, PatternForTheme(theme.Id()), base);

    // The medallion: a gold ring around the theme's initial.
    float cx = W / 2, cy = H / 2;
    canvas.FillEllipse(cx, cy, 30, 30, Darker(base, 0.35f));
    canvas.StrokeCircle(cx, cy, 30, 3, GOLD);
    canvas.StrokeCircle(cx, cy, 24, 1.2f, GOLD);
    std::string initial = theme.Name().empty() ? std::string("R") : theme.Name().substr(0, 1);
    canvas.DrawText(initial, CardFacePainter::COURT_FONT, 30, GOLD, cx, cy);

    // The cut comes after the pattern and medallion, which run to the card's edge, and before the
    // margin strokes, which lie outside the panel.
    canvas.ClipToRoundedRect(MARGIN, MARGIN, W - 2 * MARGIN, H - 2 * MARGIN, innerRadius);
    canvas.StrokeRoundedRect(0, 0, W, H, CardArt::CORNER_RADIUS, MARGIN, Color::White());
    // The gold outline starts 1.5 pixels outside the panel (at 6.5, 147 by 211), and its radius
    // grows by the same 1.5 to follow the panel's corners. It goes over the white margin, so it is
    // drawn later.
    canvas.StrokeRoundedRect(MARGIN - 1.5f, MARGIN - 1.5f, W - 2 * MARGIN + 3, H - 2 * MARGIN + 3, innerRadius + 1.5f, 1.5f,
                             GOLD);
    canvas.StrokeRoundedRect(0, 0, W, H, CardArt::CORNER_RADIUS, 1.2f, Color{0.55f, 0.55f, 0.58f});
    return canvas;
}

Engine::PicturePtr Paint(const ThemeConfiguration& theme, const std::string& pictureName) {
    return PaintCanvas(theme).ToPicture(pictureName);
}

}  // namespace CardBackPainter
