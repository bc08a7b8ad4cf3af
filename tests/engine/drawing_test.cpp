// What the frame shows: tinted and sliced pictures, opacity groups, custom meshes,
// text (also shown small), a picture over the whole screen, and the screenshot of it all.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/mesh_graphic.h"
#include "engine/rect_mask.h"
#include "engine/renderer.h"
#include "engine/software_raster.h"
#include "engine/text_label.h"
#include "headless_app.h"
#include "platform/log.h"
#include "platform/resources.h"

using namespace Engine;

namespace {

// A picture of one colour with a centre square of another (borders of `border` pixels).
PicturePtr FramedPicture(int side, int border, Uint32 edge, Uint32 centre) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, edge);
    SDL_Rect inner{border, border, side - 2 * border, side - 2 * border};
    SDL_FillRect(surface, &inner, centre);
    PicturePtr picture = Assets::PictureFromSurface(surface, "framed");
    SDL_FreeSurface(surface);
    picture->borderLeft = picture->borderRight = picture->borderTop = picture->borderBottom = static_cast<float>(border);
    return picture;
}

// The same picture twice from `surface` (freed here): one keeping its pixels, which the
// engine draws itself, and one without, which SDL draws.
std::pair<PicturePtr, PicturePtr> OwnAndSdlPictures(SDL_Surface* surface) {
    PicturePtr own = Assets::PictureFromSurface(surface, "own");
    Assets::SetKeepPixels(false);
    PicturePtr sdl = Assets::PictureFromSurface(surface, "sdl");
    Assets::SetKeepPixels(true);
    SDL_FreeSurface(surface);
    return {own, sdl};
}

constexpr Uint32 kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;

// A right triangle with its right angle at the local origin and legs of 200 units.
class Triangle : public MeshGraphic {
protected:
    void OnPopulateMesh(VertexHelper& helper) override {
        helper.AddVert({0, 0}, Color{1, 1, 0, 1});
        helper.AddVert({200, 0}, Color{1, 1, 0, 1});
        helper.AddVert({0, 200}, Color{1, 1, 0, 1});
        helper.AddTriangle(0, 1, 2);
    }
};

void ExpectColor(Color actual, Color expected, float tolerance = 0.03f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

class DrawingTest : public HeadlessAppTest {
protected:
    GameObject* Square(const std::string& name, Vector3 centre, Vector2 size, GameObject* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent);
        object->SetLocalPosition(centre);
        object->SetSize(size);
        return object;
    }
    const Color background{0.05f, 0.2f, 0.12f, 1};
};

TEST_F(DrawingTest, TintedPicturesPlainRectanglesAndOpacityGroupsBlendAsDrawn) {
    Square("plain", {200, 200, 0}, {100, 100})->AddComponent<Image>(nullptr, Color{1, 0, 0, 1});
    auto* tinted = Square("tinted", {600, 200, 0}, {100, 100})->AddComponent<Image>(FramedPicture(8, 0, kWhite, kWhite));
    tinted->SetColor(Color{0, 1, 0, 1});
    GameObject* group = Square("group", {1000, 200, 0}, {100, 100});
    group->AddComponent<CanvasGroup>(0.5f);
    Square("half", {0, 0, 0}, {100, 100}, group)->AddComponent<Image>(nullptr, Color::White());
    Frame();
    ExpectColor(app.PixelAt(200, 200), {1, 0, 0, 1});
    ExpectColor(app.PixelAt(600, 240), {0, 1, 0, 1});
    // Half of white over the background.
    ExpectColor(app.PixelAt(1000, 200), {0.525f, 0.6f, 0.56f, 1});
    // y grows upwards: the square at y = 200 is not at the top.
    ExpectColor(app.PixelAt(200, 1080 - 200), background);
}

TEST_F(DrawingTest, SlicedPicturesKeepTheirBordersWhereStretchedOnesScaleThem) {
    PicturePtr framed = FramedPicture(30, 10, kRed, kBlue);
    auto* sliced = Square("sliced", {400, 600, 0}, {300, 300})->AddComponent<Image>(framed);
    sliced->SetSliced(true);
    Square("stretched", {1200, 600, 0}, {300, 300})->AddComponent<Image>(framed);
    Frame();
    // 30 pixels in from the left edge (at x = 250 and x = 1050).
    ExpectColor(app.PixelAt(250 + 30, 600), {0, 0, 1, 1});
    ExpectColor(app.PixelAt(1050 + 30, 600), {1, 0, 0, 1});
    ExpectColor(app.PixelAt(250 + 4, 600), {1, 0, 0, 1});
}

// A picture of four coloured quarters: red top left, green top right, blue bottom
// left, white bottom right (as the texture's rows run, from the top).
PicturePtr QuarteredPicture() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888);
    const Uint32 colours[4] = {kRed, 0xFF00FF00, kBlue, kWhite};
    for (int i = 0; i < 4; ++i) {
        SDL_Rect quarter{(i % 2) * 20, (i / 2) * 20, 20, 20};
        SDL_FillRect(surface, &quarter, colours[i]);
    }
    PicturePtr picture = Assets::PictureFromSurface(surface, "quartered");
    SDL_FreeSurface(surface);
    return picture;
}

TEST_F(DrawingTest, TurnedPicturesKeepTheirOrientation) {
    // 200 x 200 on the screen, turned a quarter anticlockwise: red (top left) goes to
    // the bottom left, green to the top left, white to the top right, blue to the
    // bottom right.
    GameObject* turned = Square("turned", {600, 500, 0}, {200, 200});
    turned->SetLocalEulerAngles({0, 0, 90});
    turned->AddComponent<Image>(QuarteredPicture());
    GameObject* flipped = Square("flipped", {1200, 500, 0}, {200, 200});
    flipped->SetLocalScale({-1, 1, 1});
    flipped->SetLocalEulerAngles({0, 0, 10});
    flipped->AddComponent<Image>(QuarteredPicture());
    Frame();
    ExpectColor(app.PixelAt(550, 450), {1, 0, 0, 1});
    ExpectColor(app.PixelAt(550, 550), {0, 1, 0, 1});
    ExpectColor(app.PixelAt(650, 450), {0, 0, 1, 1});
    ExpectColor(app.PixelAt(650, 550), {1, 1, 1, 1});
    // Mirrored: red is on the right of the top row.
    ExpectColor(app.PixelAt(1250, 550), {1, 0, 0, 1});
    ExpectColor(app.PixelAt(1150, 550), {0, 1, 0, 1});
}

TEST_F(DrawingTest, TurnedPicturesDrawLikeSdlWouldTintedTranslucentAndClipped) {
    // The same picture twice, once with its pixels kept (drawn by the engine itself)
    // and once without (drawn by SDL): the two must agree but for edge pixels.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] =
                (static_cast<Uint32>(128 + 2 * y) << 24) | (static_cast<Uint32>(x * 4) << 16) | (y * 5 << 8) | 200;
        }
    }
    auto [own, sdl] = OwnAndSdlPictures(surface);
    ASSERT_NE(own->texture->Pixels(), nullptr);
    ASSERT_EQ(sdl->texture->Pixels(), nullptr);

    for (auto [picture, x] : {std::pair{own, 500.f}, std::pair{sdl, 1300.f}}) {
        GameObject* mask = Square("mask", {x, 540, 0}, {300, 160});
        mask->AddComponent<RectMask>();
        GameObject* object = Square("picture", {0, 0, 0}, {320, 240}, mask);
        object->SetLocalEulerAngles({0, 0, 33});
        object->AddComponent<Image>(picture, Color{1, 0.8f, 0.6f, 0.7f});
    }
    Frame();
    int compared = 0, different = 0;
    for (int y = 380; y < 700; y += 2) {
        for (int x = 300; x < 700; x += 2) {
            Color a = app.PixelAt(x, y), b = app.PixelAt(x + 800, y);
            ++compared;
            if (std::abs(a.r - b.r) > 0.03f || std::abs(a.g - b.g) > 0.03f || std::abs(a.b - b.b) > 0.03f) ++different;
        }
    }
    EXPECT_LT(different, compared / 50) << different << " of " << compared << " pixels differ";
    // The mask clips: nothing drawn above it.
    ExpectColor(app.PixelAt(500, 540 + 100), background);
}

TEST_F(DrawingTest, UprightCopiesTintedFadedOrPlainDrawExactlyLikeSdl) {
    // Every opacity and many colours, drawn unscaled by the engine itself (pixels kept)
    // on the left and by SDL on the right, over a translucent cover: every byte agrees.
    // SDL rounds untinted copies by the texture's channel order, so pictures in both
    // orders are drawn, one row each. An odd width: rows end with fewer pixels than
    // the raster takes at once.
    const Uint32 formats[] = {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888};
    std::vector<std::pair<PicturePtr, PicturePtr>> pictures;  // (own, SDL's) per format
    for (Uint32 format : formats) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 95, 64, 32, format);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 95; ++x) {
                const Uint8 a = (x * 8 + y * 3) & 255, r = (x * 37 + y) & 255, g = (y * 4 + x) & 255, b = (x * y) & 255;
                static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] =
                    SDL_MapRGBA(surface->format, r, g, b, a);
            }
        }
        auto [own, sdl] = OwnAndSdlPictures(surface);
        ASSERT_NE(own->texture->Pixels(), nullptr);
        ASSERT_EQ(sdl->texture->Pixels(), nullptr);
        Uint32 textureFormat = 0;
        SDL_QueryTexture(own->texture->Handle(), &textureFormat, nullptr, nullptr, nullptr);
        ASSERT_EQ(textureFormat, format);
        pictures.emplace_back(own, sdl);
    }

    const Color untinted{1, 1, 1, 1};
    const Color tints[] = {untinted, {1, 1, 1, 0.7f}, {1, 0.8f, 0.6f, 1}, {0.3f, 0.5f, 0.9f, 0.45f}, {0.5f, 1, 1, 0.02f}};
    for (bool drawnBySdl : {false, true}) {
        const float offset = drawnBySdl ? 960.f : 0.f;
        Square("cover", {offset + 450, 540, 0}, {900, 1080})
            ->AddComponent<Image>(nullptr, Color{0.9f, 0.3f, 0.5f, 0.5f});
        for (std::size_t row = 0; row < pictures.size(); ++row) {
            const PicturePtr& picture = drawnBySdl ? pictures[row].second : pictures[row].first;
            const float top = 200.6f + 300.f * static_cast<float>(row);
            for (int i = 0; i < 5; ++i) {
                // Fractional positions: both are placed at the same whole pixels.
                Square("copy", {offset + 100 + 170 * i + 0.3f, top, 0}, {95, 64})
                    ->AddComponent<Image>(picture, tints[i]);
            }
            // An untinted copy over another, at an odd offset: translucent texels
            // over pixels that earlier blends left translucent.
            Square("over", {offset + 100 + 13.7f, top - 9.2f, 0}, {95, 64})->AddComponent<Image>(picture, untinted);
            // Cut by masks on three sides, tinted and untinted.
            for (int i = 0; i < 2; ++i) {
                GameObject* mask = Square("mask", {offset + 300 + 200 * i, top + 110, 0}, {61, 41});
                mask->AddComponent<RectMask>();
                Square("clipped", {0, 0, 0}, {95, 64}, mask)->AddComponent<Image>(picture, tints[3 * i]);
            }
        }
    }
    // Rows of eight pixels at a time (where the processor can) and of four.
    for (bool wide : {true, false}) {
        SoftwareRaster::AllowWideRows(wide);
        Frame();
        SoftwareRaster::AllowWideRows(true);
        int different = 0, drawn = 0;
        for (int y = 100; y < 1000; ++y) {
            for (int x = 30; x < 900; ++x) {
                Color a = app.PixelAt(x, y), b = app.PixelAt(x + 960, y);
                if (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) ++different;
                if (a.r != 0.9f * 0.5f || a.a != 1) ++drawn;
            }
        }
        EXPECT_EQ(different, 0) << (wide ? "eight" : "four") << " pixels at a time";
        EXPECT_GT(drawn, 2 * 5 * 95 * 40);  // the copies were drawn
    }
}

TEST_F(DrawingTest, OpaqueMeshesDrawAsTheyWouldBlended) {
    // SDL's triangles, once blended and once not, with the opaque colours of a pie of
    // forty slices: the engine draws opaque meshes unblended, which must change nothing.
    SDL_Surface* blended = SDL_CreateRGBSurfaceWithFormat(0, 400, 400, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* copied = SDL_CreateRGBSurfaceWithFormat(0, 400, 400, 32, SDL_PIXELFORMAT_ARGB8888);
    std::vector<SDL_Vertex> vertices;
    for (int i = 0; i < 40; ++i) {
        const float from = i * 6.2831853f / 40, to = (i + 1) * 6.2831853f / 40;
        const SDL_Color color{static_cast<Uint8>(i * 6), static_cast<Uint8>(255 - i * 5),
                              static_cast<Uint8>(i * 3), 255};
        vertices.push_back({{200.3f, 199.7f}, color, {0, 0}});
        vertices.push_back({{200 + 180 * std::cos(from), 200 + 180 * std::sin(from)}, color, {0, 0}});
        vertices.push_back({{200 + 180 * std::cos(to), 200 + 180 * std::sin(to)}, color, {0, 0}});
    }
    for (auto [surface, mode] : {std::pair{blended, SDL_BLENDMODE_BLEND}, std::pair{copied, SDL_BLENDMODE_NONE}}) {
        SDL_FillRect(surface, nullptr, 0xFF0C331F);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        SDL_SetRenderDrawBlendMode(renderer, mode);
        SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
        SDL_RenderFlush(renderer);
        SDL_DestroyRenderer(renderer);
    }
    int different = 0;
    for (int i = 0; i < 400 * 400; ++i) {
        if (static_cast<Uint32*>(blended->pixels)[i] != static_cast<Uint32*>(copied->pixels)[i]) ++different;
    }
    EXPECT_EQ(different, 0);
    SDL_FreeSurface(blended);
    SDL_FreeSurface(copied);

    // The engine's own mesh still blends where a vertex is translucent.
    class HalfRed : public MeshGraphic {
    protected:
        void OnPopulateMesh(VertexHelper& helper) override {
            helper.AddVert({0, 0}, Color{1, 0, 0, 1});
            helper.AddVert({200, 0}, Color{1, 0, 0, 0.5f});
            helper.AddVert({0, 200}, Color{1, 0, 0, 1});
            helper.AddTriangle(0, 1, 2);
        }
    };
    Square("opaque", {1000, 200, 0}, {200, 200})->AddComponent<Triangle>();
    Square("translucent", {1400, 200, 0}, {200, 200})->AddComponent<HalfRed>();
    Frame();
    ExpectColor(app.PixelAt(1020, 220), {1, 1, 0, 1});
    Color nearTranslucentCorner = app.PixelAt(1400 + 170, 200 + 10);
    EXPECT_GT(nearTranslucentCorner.g, 0.05f);  // the background shows through
    EXPECT_GT(nearTranslucentCorner.r, 0.5f);
}

TEST_F(DrawingTest, MeshesFillTheirTrianglesOnly) {
    GameObject* object = Square("mesh", {1000, 200, 0}, {200, 200});
    object->AddComponent<Triangle>();
    Frame();
    ExpectColor(app.PixelAt(1020, 220), {1, 1, 0, 1});
    ExpectColor(app.PixelAt(1150, 350), background);
}

TEST_F(DrawingTest, TextLabelsDrawTheirText) {
    GameObject* object = Square("label", {960, 540, 0}, {600, 120});
    auto* label = object->AddComponent<TextLabel>("Rummy 7♥ 10♠", 64, Color::White());
    Frame();
    EXPECT_GT(label->RenderedSize().x, 200);
    int lit = 0;
    for (int x = 660; x < 1260; x += 2) {
        for (int y = 480; y < 600; y += 2) lit += app.PixelAt(x, y).r > 0.8f ? 1 : 0;
    }
    EXPECT_GT(lit, 200);
}

// The brightest of each column of the screen between x0 and x1 (exclusive) and y0 and y1:
// where white text on the dark background has its strokes.
std::vector<float> InkColumns(App& app, int x0, int x1, int y0, int y1) {
    std::vector<float> columns;
    for (int x = x0; x < x1; ++x) {
        float brightest = 0;
        for (int y = y0; y < y1; ++y) brightest = std::max(brightest, app.PixelAt(x, y).r);
        columns.push_back(brightest);
    }
    return columns;
}

// The columns' strokes: runs of columns brighter than half.
int Strokes(const std::vector<float>& columns) {
    int strokes = 0;
    for (std::size_t x = 0; x < columns.size(); ++x) {
        if (columns[x] > 0.5f && (x == 0 || columns[x - 1] <= 0.5f)) ++strokes;
    }
    return strokes;
}

struct SmallText {
    const char* text;
    const char* font;
    int fontSize;
    float scale;
};

class SmallTextTest : public DrawingTest, public ::testing::WithParamInterface<SmallText> {};

// Text shown at a quarter of its size (a phone's 480 x 270 against the reference 1920 x
// 1080) keeps the thin strokes of "l", "i" and "r": drawn there, it has the columns of
// the same text rendered directly at that size, or a pixel or two smaller where hinting
// makes small type wider than a box as wide as the full-size text, which it keeps to (a
// texture shrunk that far by sampling reads one texel in four, and "Pile" became "Pi e",
// "Western" "Westem").
TEST_P(SmallTextTest, TextDrawnSmallHasTheStrokesOfTheTextRenderedAtThatSize) {
    const SmallText& small = GetParam();
    const std::string font = std::string("Fonts/") + small.font;
    GameObject* scaled = Square("scaled", {480, 540, 0}, {1, 1});
    scaled->SetLocalScale({small.scale, small.scale, 1});
    // In a box as wide as the text.
    GameObject* box = Square("label", {0, 0, 0}, {1600, 200}, scaled);
    auto* label = box->AddComponent<TextLabel>(small.text, small.fontSize, Color::White(), font);
    box->SetSize({label->RenderedSize().x, 200});
    const int screenSize = static_cast<int>(std::lround(small.fontSize * small.scale));
    const int rows[] = {200, 540, 880};
    for (int less = 0; less < 3; ++less) {
        Square("direct", {1440, static_cast<float>(rows[less]), 0}, {1600 * small.scale, 200 * small.scale})
            ->AddComponent<TextLabel>(small.text, screenSize - less, Color::White(), font);
    }
    Frame();
    const int halfWidth = static_cast<int>(800 * small.scale), halfHeight = static_cast<int>(100 * small.scale);
    const std::vector<float> drawn = InkColumns(app, 480 - halfWidth, 480 + halfWidth, 540 - halfHeight, 540 + halfHeight);
    // The directly rendered text that matches best, each shifted by up to two pixels.
    float best = 2;
    for (int row : rows) {
        for (int shift = -2; shift <= 2; ++shift) {
            const std::vector<float> direct = InkColumns(app, 1440 - halfWidth + shift, 1440 + halfWidth + shift,
                                                         row - halfHeight, row + halfHeight);
            if (Strokes(direct) != Strokes(drawn)) continue;
            float worst = 0;
            for (std::size_t x = 0; x < drawn.size(); ++x) worst = std::max(worst, std::fabs(drawn[x] - direct[x]));
            best = std::min(best, worst);
        }
    }
    EXPECT_GE(Strokes(drawn), 3) << small.text;
    EXPECT_LT(best, 0.05f) << small.text << " at " << small.scale << ": its strokes differ from the direct renderings'";
    // Within its box.
    int first = -1, last = -1;
    for (int x = 0; x < static_cast<int>(drawn.size()); ++x) {
        if (drawn[x] <= 0.1f) continue;
        if (first < 0) first = x;
        last = x;
    }
    EXPECT_LE(last - first + 1, label->RenderedSize().x * small.scale + 1) << small.text;
}

INSTANTIATE_TEST_SUITE_P(Texts, SmallTextTest,
                         ::testing::Values(SmallText{"Pile", "DejaVuSans", 36, 0.25f},
                                           SmallText{"Western", "DejaVuSans", 30, 0.25f},
                                           SmallText{"Illinois lilt", "DejaVuSans-Bold", 36, 0.3f},
                                           SmallText{"Pile filler", "DejaVuSans", 40, 0.45f}));

// Wrapped text shown small wraps at the width its rectangle has on the screen, its lines
// no taller than a rectangle as tall as the full-size text (pages are laid out so), and a
// label still measures at its own font size whatever size the screen shows it at.
TEST_F(DrawingTest, WrappedTextShownSmallWrapsInsideItsRectangleOnTheScreen) {
    GameObject* scaled = Square("scaled", {960, 540, 0}, {1, 1});
    scaled->SetLocalScale({0.25f, 0.25f, 1});
    GameObject* object = Square("label", {0, 0, 0}, {500, 1600}, scaled);
    std::string text;
    for (int i = 0; i < 5; ++i) text += "Meld melds meld melds lay off. ";
    // 8.5 pixels on the screen, rendered at 9 at most.
    auto* label = object->AddComponent<TextLabel>(text, 34, Color::White());
    label->SetWrap(true);
    // As tall as the text, as a page is laid out.
    object->SetSize({500, label->RenderedSize().y});
    Frame();
    // The rectangle spans x 897.5..1022.5 on the screen.
    int lowest = 1080, highest = -1, outside = 0;
    for (int y = 300; y < 780; ++y) {
        for (int x = 700; x < 1220; ++x) {
            if (app.PixelAt(x, y).r <= 0.5f) continue;
            lowest = std::min(lowest, y), highest = std::max(highest, y);
            if (x < 897 || x > 1022) ++outside;
        }
    }
    EXPECT_EQ(outside, 0) << "lit pixels beyond the rectangle's sides";
    EXPECT_GT(highest - lowest, 40) << "several lines";
    const Vector2 measured = label->RenderedSize();
    EXPECT_LE(measured.x, 500);
    EXPECT_GT(measured.y, 3 * (highest - lowest)) << "measured at its own 34 pixels";
    EXPECT_LE(highest - lowest + 1, measured.y * 0.25f + 1) << "taller than the full-size text shown there";
}

TEST_F(DrawingTest, ALabelIsRenderedUntilItsTextFontOrWrappingWidthChanges) {
    GameObject* object = Square("label", {960, 540, 0}, {420, 400});
    auto* label = object->AddComponent<TextLabel>("Meld melds meld melds", 48, Color::White());
    EXPECT_FALSE(label->IsRendered()) << "nothing is rendered before it is asked for";
    label->RenderedSize();
    EXPECT_TRUE(label->IsRendered());
    label->SetText("Meld melds meld melds");
    EXPECT_TRUE(label->IsRendered()) << "the same text again needs no rendering";
    label->SetText("Knock");
    EXPECT_FALSE(label->IsRendered());
    Frame();
    EXPECT_TRUE(label->IsRendered()) << "a draw renders it";
    label->SetFontSize(40);
    EXPECT_FALSE(label->IsRendered());
    label->SetWrap(true);
    label->RenderedSize();
    EXPECT_TRUE(label->IsRendered());
    object->SetSize({300, 400});
    EXPECT_FALSE(label->IsRendered()) << "wrapped lines follow the width";
    // Shown at a quarter of its size, it is rendered anew for the screen (when drawn, or
    // prepared ahead of the draw), and again when the screen's size for it changes.
    object->SetLocalScale({0.25f, 0.25f, 1});
    label->RenderedSize();
    EXPECT_FALSE(label->IsRendered()) << "measuring renders it at its own size only";
    label->Prepare();
    EXPECT_TRUE(label->IsRendered());
    object->SetLocalScale({0.3f, 0.3f, 1});
    EXPECT_FALSE(label->IsRendered());
    Frame();
    EXPECT_TRUE(label->IsRendered()) << "a draw renders it";
}

TEST_F(DrawingTest, WrappedTextStaysInsideItsWidthAndCentresItsShortLastLine) {
    GameObject* object = Square("label", {960, 540, 0}, {420, 400});
    auto* label = object->AddComponent<TextLabel>("Meld melds meld melds\nab", 48, Color::White());
    label->SetWrap(true);
    Frame();
    const Vector2 size = label->RenderedSize();
    EXPECT_LE(size.x, 420);
    EXPECT_GT(size.y, 100) << "more than one line";
    // The lowest lit row belongs to "ab": its ink sits around the centre.
    int lowest = -1;
    for (int y = 340; y < 740 && lowest < 0; ++y) {
        for (int x = 750; x < 1170; ++x) {
            if (app.PixelAt(x, y).r > 0.8f) {
                lowest = y;
                break;
            }
        }
    }
    ASSERT_GE(lowest, 0);
    double sum = 0;
    int count = 0;
    for (int y = lowest; y < lowest + 20; ++y) {
        for (int x = 750; x < 1170; ++x) {
            if (app.PixelAt(x, y).r > 0.8f) {
                sum += x;
                ++count;
            }
        }
    }
    ASSERT_GT(count, 0);
    EXPECT_NEAR(sum / count, 960, 25);
}

TEST_F(DrawingTest, AFullScreenPictureCoversEveryCornerAndTheScreenshotShowsIt) {
    Square("small", {200, 200, 0}, {100, 100})->AddComponent<Image>(nullptr, Color{1, 0, 0, 1});
    Frame();
    const std::string path = ::testing::TempDir() + "rummy_screenshot.png";
    ASSERT_TRUE(app.SaveScreenshot(path));
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 1920);
    EXPECT_EQ(shot->h, 1080);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    // The file's rows run from the top: the square at y = 200 is 200 rows from the bottom.
    Uint32 pixel = static_cast<Uint32*>(argb->pixels)[(1080 - 1 - 200) * (argb->pitch / 4) + 200];
    EXPECT_EQ(pixel & 0xFFFFFF, 0xFF0000u);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(shot);
    std::remove(path.c_str());

    PicturePtr cover = FramedPicture(4, 0, kBlue, kBlue);
    app.AddDrawCallback([cover](Renderer& renderer) { renderer.DrawFullScreen(*cover, Color::White()); });
    Frame();
    for (auto [x, y] : {std::pair{0, 0}, {1919, 0}, {0, 1079}, {1919, 1079}, {200, 200}}) {
        ExpectColor(app.PixelAt(x, y), {0, 0, 1, 1});
    }
}

TEST_F(DrawingTest, LaterSiblingsDrawOnTopAndHigherCanvasesAboveLowerOnes) {
    GameObject* parent = Square("parent", {300, 300, 0}, {0, 0});
    GameObject* red = Square("red", {0, 0, 0}, {100, 100}, parent);
    red->AddComponent<Image>(nullptr, Color{1, 0, 0, 1});
    Square("green", {0, 0, 0}, {100, 100}, parent)->AddComponent<Image>(nullptr, Color{0, 1, 0, 1});
    Frame();
    ExpectColor(app.PixelAt(300, 300), {0, 1, 0, 1});
    red->SetAsLastSibling();
    Frame();
    ExpectColor(app.PixelAt(300, 300), {1, 0, 0, 1});

    // A canvas made first but sorted higher covers one made later.
    GameObject* top = GameObject::Create("top");
    top->AddComponent<Canvas>(5);
    Square("blue", {0, 0, 0}, {100, 100}, top)->AddComponent<Image>(nullptr, Color{0, 0, 1, 1});
    GameObject* low = GameObject::Create("low");
    low->AddComponent<Canvas>(0);
    Square("white", {0, 0, 0}, {100, 100}, low)->AddComponent<Image>(nullptr, Color::White());
    Frame();
    ExpectColor(app.PixelAt(960, 540), {0, 0, 1, 1});
}

TEST_F(DrawingTest, PicturesLoadByPathWithoutTheirExtensionOnceAndDrawTheirPixels) {
    const std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "rummy_pictures";
    std::filesystem::create_directories(root / "Themes");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, kBlue);
    ASSERT_EQ(IMG_SavePNG(surface, (root / "Themes" / "Probe.png").c_str()), 0);
    SDL_FreeSurface(surface);
    const std::string previousRoot = Platform::Resources::Root();
    Platform::Resources::SetRoot(root.string());

    PicturePtr picture = Assets::LoadPicture("Themes/Probe");
    Platform::Resources::SetRoot(previousRoot);
    std::filesystem::remove_all(root);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 40);
    EXPECT_EQ(picture->height, 20);
    EXPECT_EQ(Assets::LoadPicture("Themes/Probe"), picture) << "loaded once, then shared";
    auto* image = Square("probe", {500, 500, 0}, {0, 0})->AddComponent<Image>(picture);
    image->SetNativeSize();
    Frame();
    ExpectColor(app.PixelAt(500, 500), {0, 0, 1, 1});
    ExpectColor(app.PixelAt(500, 520), background);  // natural size: 20 pixels high
}

TEST_F(DrawingTest, AMissingPictureIsNullWithAnErrorNamingItsPath) {
    Platform::LogCapture log;
    EXPECT_EQ(Assets::LoadPicture("Themes/NoSuchPicture"), nullptr);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "\"Themes/NoSuchPicture\" not found"));
}

}  // namespace
