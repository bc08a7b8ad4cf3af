// The program's icon: a fan of the four aces that fills the square inside a clear
// border, with white faces and the inks of both colours, at the smallest installed size and a large one.
#include "shell/app_icon_painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "cards/card_enums.h"
#include "engine/headless_app.h"
#include "table/card_art.h"

namespace {

using CardLibrary::PlayingCardSuit;
using Engine::Color;

// The faces' fonts are opened and closed by the app, as in the program.
class AppIconPainterTest : public HeadlessAppTest {};

bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) < 0.15f && std::abs(a.g - b.g) < 0.15f && std::abs(a.b - b.b) < 0.15f;
}

TEST_F(AppIconPainterTest, FanFillsTheSquareInsideAClearBorder) {
    for (int size : {48, 128}) {
        SCOPED_TRACE(size);
        Engine::PixelCanvas icon = AppIconPainter::Paint(size);
        ASSERT_EQ(icon.Width(), size);
        ASSERT_EQ(icon.Height(), size);
        int opaque = 0, white = 0, red = 0, black = 0;
        float borderAlpha = 0;
        int opaqueLeft = size, opaqueRight = -1, opaqueTop = size, opaqueBottom = -1;
        Color redInk = CardArt::SuitColor(PlayingCardSuit::Hearts, false);
        Color blackInk = CardArt::SuitColor(PlayingCardSuit::Spades, false);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                Color c = icon.PixelAt(x, y);
                if (x == 0 || y == 0 || x == size - 1 || y == size - 1) borderAlpha = std::max(borderAlpha, c.a);
                if (c.a < 0.99f) continue;
                ++opaque;
                opaqueLeft = std::min(opaqueLeft, x), opaqueRight = std::max(opaqueRight, x);
                opaqueTop = std::min(opaqueTop, y), opaqueBottom = std::max(opaqueBottom, y);
                white += Near(c, Color::White());
                red += Near(c, redInk);
                black += Near(c, blackInk);
            }
        }
        EXPECT_LT(borderAlpha, 0.05f) << "the fan is cut by the edge";
        // The fan reaches across nearly the whole width: it is fitted, not shrunk.
        EXPECT_GT(opaqueRight - opaqueLeft, size * 0.85f);
        EXPECT_GT(opaqueBottom - opaqueTop, size * 0.5f);
        EXPECT_GT(opaque, size * size / 3);
        EXPECT_GT(white, opaque / 3) << "the faces are white";
        EXPECT_GT(red, 0) << "no hearts or diamonds";
        EXPECT_GT(black, 0) << "no clubs or spades";
    }
}

}  // namespace
