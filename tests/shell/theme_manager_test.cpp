// The theme on the screens: the theme manager shows the chosen theme's surface and
// decorations and follows a change at once; bad or missing records and pictures give
// defaults and a log line; on the game table a change of theme reaches the surface and
// the cards already dealt, and a headless screenshot per theme (build/screenshots/
// theme_<id>.png) shows each theme's own surface with backs that stand out on it.
#include "shell/theme_manager.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/button.h"
#include "engine/headless_app.h"
#include "engine/image.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "services/game_access_layer.h"
#include "services/player_manager.h"
#include "services/settings_access_layer.h"
#include "services/storage_manager.h"
#include "services/theme_table.h"
#include "shell/game_scene.h"
#include "shell/theme_art_catalogue.h"
#include "shell/theme_decoration.h"
#include "themed_table_test_support.h"
#include "table/card_controller.h"
#include "table/card_fan_controller.h"
#include "table/game_scene_script.h"
#include "table/game_table_layout.h"
#include "table/game_view.h"
#include "table/game_view_mode.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Platform::LogCapture;
using Platform::LogLevel;
using Vantrel::SettingsAccessLayer;

const Engine::Texture* TextureOf(const Engine::PicturePtr& picture) { return picture ? picture->texture.get() : nullptr; }
const Engine::Texture* TextureAt(const std::string& path) { return TextureOf(Engine::Assets::LoadPicture(path)); }

std::string BackgroundName(const ThemeManager* manager) {
    const Engine::PicturePtr& picture = manager->backgroundImage->GetPicture();
    return picture ? picture->name : "";
}

std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
    std::vector<std::string> names;
    for (GameObject* object : objects) names.push_back(object->Name());
    return names;
}

TEST(ThemeDecorationTest, RecordsNameTheirMotionAndPlace) {
    using Motion = ThemeDecoration::Motion;
    const std::vector<std::pair<std::string, std::optional<Motion>>> motions = {
        {"decoration", Motion::Still}, {"mover", Motion::Roll}, {"particles", Motion::Rise},
        {"twinkle", Motion::Twinkle}, {"Mover", std::nullopt}, {"", std::nullopt}};
    for (const auto& [type, motion] : motions) EXPECT_EQ(ThemeDecoration::MotionFor(type), motion) << type;
    const std::vector<std::pair<std::string, std::optional<Engine::Vector2>>> anchors = {
        {"bottomLeft", Engine::Vector2{-1, -1}}, {"bottom", Engine::Vector2{0, -1}}, {"topRight", Engine::Vector2{1, 1}},
        {"center", Engine::Vector2{0, 0}},       {"left", Engine::Vector2{-1, 0}},  {"middle", std::nullopt},
        {"", std::nullopt},                      {"0.78,-1", Engine::Vector2{0.78f, -1}},
        {"-0.5,0.25", Engine::Vector2{-0.5f, 0.25f}}, {"1.5,0", std::nullopt},  {"0.5", std::nullopt},
        {"0.5,-1 right", std::nullopt},          {"nan,0", std::nullopt}};
    for (const auto& [position, anchor] : anchors) EXPECT_EQ(ThemeDecoration::AnchorFor(position), anchor) << position;
}

// The pictures in the themes' folders are the ones the game's painters paint (written by
// rummy-theme-art-writer): a painter changed without writing them again shows here.
TEST(ThemeArtCatalogueTest, TheThemesFoldersHoldWhatThePaintersPaint) {
    ThemeTable::Reset();
    for (const ThemeArtCatalogue::Entry& entry : ThemeArtCatalogue::Entries()) {
        const std::string name = entry.themeId + "/" + entry.file;
        const ThemeConfiguration* theme = ThemeTable::GetConfigurationForTheme(entry.themeId);
        ASSERT_NE(theme, nullptr) << name;
        const Engine::PixelCanvas painted = entry.paint(*theme);
        const std::string path = Platform::Resources::Locate("Themes/" + name);
        ASSERT_FALSE(path.empty()) << name;
        SDL_Surface* loaded = IMG_Load(path.c_str());
        ASSERT_NE(loaded, nullptr) << name;
        SDL_Surface* file = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(file, nullptr) << name;
        EXPECT_EQ(file->w, painted.Width()) << name;
        EXPECT_EQ(file->h, painted.Height()) << name;
        int worst = 0;
        for (int y = 0; y < std::min(file->h, painted.Height()); ++y) {
            const auto* row = static_cast<const std::uint8_t*>(file->pixels) + y * file->pitch;
            for (int x = 0; x < std::min(file->w, painted.Width()); ++x) {
                const Color c = painted.PixelAt(x, y);
                // Transparent pixels carry no colour worth comparing.
                const bool seen = c.a > 0.02f;
                const int channels[4] = {seen ? Engine::ChannelByte(c.r) : row[x * 4], seen ? Engine::ChannelByte(c.g) : row[x * 4 + 1],
                                         seen ? Engine::ChannelByte(c.b) : row[x * 4 + 2], Engine::ChannelByte(c.a)};
                for (int k = 0; k < 4; ++k) worst = std::max(worst, std::abs(channels[k] - row[x * 4 + k]));
            }
        }
        SDL_FreeSurface(file);
        EXPECT_LE(worst, 2) << name << " differs from what its painter paints: run the theme_art target";
    }
    Engine::Assets::Clear();
}

class ThemeManagerTest : public HeadlessAppTest {
protected:
    void SetUp() override {
        HeadlessAppTest::SetUp();
        ThemeTable::Reset();
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
    }
    void TearDown() override {
        ThemeTable::Reset();
        HeadlessAppTest::TearDown();
    }
    ThemeManager* Place() {
        ThemeManager* placed = ThemeManager::Place(canvas, ThemePosition::Main);
        updates = placed->ThemeUpdated.Subscribe([this] { ++updateCount; });
        Frame();
        return placed;
    }

    GameObject* canvas = nullptr;
    Platform::Subscription updates;
    int updateCount = 0;
};

TEST_F(ThemeManagerTest, ShowsTheChosenThemeOverTheScreenAndFollowsAChangeAtOnce) {
    GameObject::Create("Content", canvas);
    ThemeManager* manager = Place();
    EXPECT_EQ(ThemeManager::Instance(), manager);
    EXPECT_EQ(canvas->Child(0), manager->Object()) << "drawn below the screen's own objects";
    EXPECT_EQ(manager->Theme().Id(), "Western");
    EXPECT_EQ(BackgroundName(manager), "Themes/Western/Background.png");
    EXPECT_FALSE(manager->backgroundImage->RaycastTarget());
    EXPECT_EQ(Names(manager->ActiveEffects()), (std::vector<std::string>{"Cactus.png", "Tumbleweed.png"}));
    // The surface covers the whole screen, at the screen's own pixels.
    const Engine::PicturePtr& picture = manager->backgroundImage->GetPicture();
    EXPECT_EQ(picture->width, 1920);
    EXPECT_EQ(picture->height, 1080);
    EXPECT_EQ(manager->backgroundImage->Object()->Size(), (Engine::Vector2{1920, 1080}));

    updateCount = 0;
    SettingsAccessLayer::UpdateTheme("Midnight");
    EXPECT_EQ(updateCount, 1);
    EXPECT_EQ(manager->Theme().Id(), "Midnight");
    EXPECT_EQ(BackgroundName(manager), "Themes/Midnight/Background.png");
    EXPECT_EQ(Names(manager->ActiveEffects()), (std::vector<std::string>{"Stars.png", "Moon.png"}));
    Frame();
    EXPECT_EQ(manager->Object()->FindChild("Decorations")->ChildCount(), 2u) << "the old decorations are gone";

    // The background covers the screen, so frames need no clear while it is there.
    EXPECT_FALSE(app.ClearsScreen());
    GameObject::Destroy(manager->Object());
    Frame();
    EXPECT_EQ(ThemeManager::Instance(), nullptr);
    EXPECT_TRUE(app.ClearsScreen());
    SettingsAccessLayer::UpdateTheme("Ocean");  // no observer left behind
}

TEST_F(ThemeManagerTest, ABackgroundPreparedAheadIsTheOneFittedOnTheSpotAndAStaleOneIsDropped) {
    // The middle row of the screen, clear of the decorations at the edges.
    auto middleRow = [this] {
        std::vector<Color> row;
        for (int x = 100; x < 1820; x += 37) row.push_back(app.PixelAt(x, 540));
        return row;
    };
    auto same = [](const std::vector<Color>& a, const std::vector<Color>& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](Color p, Color q) {
                   return Engine::ChannelByte(p.r) == Engine::ChannelByte(q.r) &&
                          Engine::ChannelByte(p.g) == Engine::ChannelByte(q.g) &&
                          Engine::ChannelByte(p.b) == Engine::ChannelByte(q.b);
               });
    };
    ThemeManager* onTheSpot = Place();
    const std::vector<Color> fitted = middleRow();
    GameObject::Destroy(onTheSpot->Object());
    Frame();

    ThemeManager::PrepareBackground();
    ThemeManager* prepared = Place();
    EXPECT_EQ(BackgroundName(prepared), "Themes/Western/Background.png");
    EXPECT_EQ(prepared->backgroundImage->GetPicture()->width, 1920);
    EXPECT_TRUE(same(middleRow(), fitted)) << "the same pixels as fitted on the spot";
    GameObject::Destroy(prepared->Object());
    Frame();

    // Made a picture ahead as well, with the decorations' pictures read ahead.
    Engine::Assets::Clear();
    ThemeManager::PrepareBackground();
    ThemeManager::PrepareDecorations();
    ThemeManager::FinishBackground();
    const ThemeConfiguration western = ThemeTable::ConfigurationOrFallback("Western");
    for (const ThemePrefabConfiguration& prefab : western.Prefabs()) {
        EXPECT_NE(Engine::Assets::CachedPicture(western.GetPrefabPath(prefab)), nullptr) << prefab.file;
    }
    ThemeManager* finished = Place();
    EXPECT_EQ(BackgroundName(finished), "Themes/Western/Background.png");
    EXPECT_EQ(finished->ActiveEffects().size(), western.Prefabs().size());
    EXPECT_TRUE(same(middleRow(), fitted)) << "the same pixels as fitted on the spot";
    GameObject::Destroy(finished->Object());
    Frame();

    // Prepared for a theme that was changed since: the manager shows the setting's.
    ThemeManager::PrepareBackground();
    SettingsAccessLayer::UpdateTheme("Midnight");
    ThemeManager* later = Place();
    EXPECT_EQ(BackgroundName(later), "Themes/Midnight/Background.png");
    EXPECT_FALSE(same(middleRow(), fitted));
    // What was prepared was used once: the next manager fits its own.
    GameObject::Destroy(later->Object());
    Frame();
    SettingsAccessLayer::UpdateTheme("Western");
    ThemeManager* again = Place();
    EXPECT_EQ(BackgroundName(again), "Themes/Western/Background.png");
    EXPECT_TRUE(same(middleRow(), fitted));
}

TEST_F(ThemeManagerTest, DecorationsMoveByTheirKindAndNeverLeaveTheScreen) {
    SettingsAccessLayer::UpdateTheme("Ocean");
    ThemeManager* manager = Place();
    ASSERT_EQ(manager->ActiveEffects().size(), 1u);
    auto* bubbles = manager->ActiveEffects()[0]->GetComponent<ThemeDecoration>();
    ASSERT_EQ(bubbles->GetMotion(), ThemeDecoration::Motion::Rise);
    ASSERT_GT(bubbles->Images().size(), 1u);
    Engine::GameObject* first = bubbles->Images()[0]->Object();
    std::vector<float> heights;
    for (int step = 0; step < 5; ++step) {
        heights.push_back(first->LocalPosition().y);
        Frame(10);
    }
    // It rises (or starts again at the bottom once, having left at the top).
    int rises = 0;
    for (std::size_t i = 1; i < heights.size(); ++i) rises += heights[i] > heights[i - 1];
    EXPECT_GE(rises, 3);
    for (Engine::Image* image : bubbles->Images()) {
        EXPECT_FALSE(image->RaycastTarget());
        EXPECT_LE(std::abs(image->Object()->LocalPosition().x), 960.f);
    }
}

TEST_F(ThemeManagerTest, BadOrMissingRecordsAndPicturesGiveDefaultsAndALogLine) {
    // A record with nothing, one whose folder has no pictures, and decorations of an
    // unknown kind and without their file.
    ThemeConfiguration bare;
    bare.id = "Bare";
    bare.color = {200, 40, 90};
    ThemeConfiguration empty;
    empty.id = "NoFolder";
    empty.images = {{"background", "Background.png"}, {"cardBack", "CardBack.png"}};
    empty.prefabs = {{"Ghost.png", "decoration", "top"}, {"Cactus.png", "hover", "top"}, {"Cactus.png", "mover", "up"}};
    ThemeTable::Load({bare, empty});
    struct Case {
        std::string chosen;
        std::string shown;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {"Bare", "Bare", "Theme \"Bare\" has no background picture"},
        {"NoFolder", "NoFolder", "no picture for the decoration \"Ghost.png\""},
        {"NoFolder", "NoFolder", "\"Cactus.png\" has an unknown type or position"},
        {"NoFolder", "NoFolder", "\"Themes/NoFolder/Background.png\" not found"},
        {"Gone", "Bare", "No theme \"Gone\" nor the default in the theme table"},
    };
    ThemeManager* manager = Place();
    for (const Case& c : cases) {
        SettingsAccessLayer::UpdateTheme("Western");  // a change to come back from
        LogCapture capture;
        SettingsAccessLayer::UpdateTheme(c.chosen);
        Frame();
        EXPECT_EQ(manager->Theme().Id(), c.shown) << c.chosen;
        EXPECT_TRUE(capture.Contains(c.logged)) << c.logged;
        EXPECT_TRUE(manager->ActiveEffects().empty()) << c.chosen;
        // A plain surface in the shown theme's colour, over the whole screen.
        ASSERT_NE(manager->backgroundImage->GetPicture(), nullptr) << c.chosen;
        const Color middle = app.PixelAt(960, 540);
        const Color expected = manager->ThemeColor();
        EXPECT_NEAR(middle.r / (middle.g + 0.05f), expected.r / (expected.g + 0.05f), 0.6f) << c.chosen;
    }
    EXPECT_EQ(BackgroundName(manager), "Theme/PlainSurface/200,40,90");

    // No theme table at all: a plain theme, still no crash.
    ThemeTable::Load({});
    LogCapture capture;
    SettingsAccessLayer::UpdateTheme("Felt");
    Frame();
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "The theme table is empty"));
    EXPECT_EQ(manager->Theme().Id(), SettingsAccessLayer::DEFAULT_THEME);
}

TEST_F(ThemedTableTest, AChangeOfThemeReachesTheSurfaceAndTheCardsAlreadyDealt) {
    Deal();
    ThemeManager* manager = ThemeManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->position, ThemePosition::Game);
    GameView* view = driver->View();
    for (const char* theme : {"Felt", "Ocean", "Western"}) {
        SettingsAccessLayer::UpdateTheme(theme);
        Frame();
        const std::string folder = std::string("Themes/") + theme + "/";
        EXPECT_EQ(BackgroundName(manager), folder + "Background.png") << theme;
        const Engine::Texture* back = TextureAt(folder + "CardBack.png");
        // Every card of the deck, the hidden ones deep in it too once they come up.
        for (CardController* card : view->deckFan->Cards()) {
            const bool hidden = !card->Object()->ActiveSelf();
            if (hidden) card->Object()->SetActive(true);
            EXPECT_EQ(TextureOf(card->cardBack->GetPicture()), back) << theme << (hidden ? " (hidden)" : "");
            if (hidden) card->Object()->SetActive(false);
        }
        for (CardController* card : view->playerHands[1]->Cards()) {
            EXPECT_EQ(TextureOf(card->cardBack->GetPicture()), back) << theme;
        }
    }
}

TEST_F(ThemedTableTest, EveryThemeHasItsOwnSurfaceAndBacksThatStandOutOnIt) {
    Deal();
    // A bare spot of the table (between the piles' status line and the opponent's meld
    // table) and the middle of the deck's top card, off its medallion.
    const Engine::Vector2 bareSpot{-735, 330};
    const Engine::Box deck = GameTableLayout::kDeck;
    const Engine::Vector2 onBack{deck.centerX, deck.centerY + 80};
    std::vector<Color> surfaces, backs;
    for (const ThemeConfiguration& theme : ThemeTable::Themes()) {
        SettingsAccessLayer::UpdateTheme(theme.Id());
        Frame(25);
        ASSERT_TRUE(app.SaveScreenshot(ShotPath("theme_" + theme.Id() + ".png"))) << theme.Id();
        const Color surface = MeanAround(bareSpot);
        const Color back = MeanAround(onBack, 8);
        EXPECT_GT(Distance(surface, back), 0.25f) << theme.Id() << ": the backs must stand out on the table";
        for (const Color& other : surfaces) EXPECT_GT(Distance(surface, other), 0.08f) << theme.Id();
        for (const Color& other : backs) EXPECT_GT(Distance(back, other), 0.15f) << theme.Id();
        surfaces.push_back(surface);
        backs.push_back(back);
    }
    EXPECT_EQ(surfaces.size(), 4u);
}

struct TableScreen {
    int players;
    int width;
    int height;
};

// The table of two or three seats on a screen of a shape, just dealt.
class DecorationPlaceTest : public ThemedTableTest, public ::testing::WithParamInterface<TableScreen> {
protected:
    void SetUp() override {
        screenWidth = GetParam().width;
        screenHeight = GetParam().height;
        ThemedTableTest::SetUp();
    }
};

// The table's furniture (the cards dealt, the piles, the buttons, the players' panels and
// the header) shows whole on a screen of every shape, a tablet's 4:3 among them. A still
// decoration is seen whole too and lies under none of it.
// In melding mode the see-through melding area shows none: a still decoration under it
// fades out while it is shown, and one clear of it stays. Screenshots
// decorations_<theme>_<seats>seats_<size>.png, and ..._meld.png in melding mode.
TEST_P(DecorationPlaceTest, StillDecorationsStandClearOfTheTablesFurniture) {
    const bool three = GetParam().players == 3;
    Vantrel::GameAccessLayer::UpdateCurrentGameMode(three ? Vantrel::GameMode::ThreePlayers : Vantrel::GameMode::Standard);
    driver = GameScene::Build(GetParam().players);
    Frame(150);
    GameView* view = driver->View();
    ASSERT_NE(view, nullptr);
    GameObject* playArea = view->Object()->Parent();
    std::vector<std::pair<std::string, Engine::Box>> furniture;
    std::vector<CardController*> cards;
    playArea->GetComponentsInChildren(cards, false);
    for (CardController* card : cards) furniture.emplace_back("a card", card->Object()->WorldBox());
    std::vector<Engine::Button*> buttons;
    playArea->GetComponentsInChildren(buttons, false);
    for (Engine::Button* button : buttons) furniture.emplace_back(button->Object()->Name(), button->Object()->WorldBox());
    for (const char* name : {"Panel0", "Panel1", "Panel2", "PersonHeader", "DeckPlace", "DiscardPlace"}) {
        if (GameObject* object = playArea->FindInChildren(name)) {
            if (object->ActiveInHierarchy()) furniture.emplace_back(name, object->WorldBox());
        }
    }
    // Every seat's hand (10 or 7 cards), the card turned up and the deck's top cards.
    ASSERT_GT(cards.size(), 25u);
    const Engine::Box screen = Engine::Box::FromCorner(0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    for (const auto& [part, box] : furniture) {
        EXPECT_TRUE(box.Left() >= screen.Left() - 0.5f && box.Right() <= screen.Right() + 0.5f &&
                    box.Bottom() >= screen.Bottom() - 0.5f && box.Top() <= screen.Top() + 0.5f)
            << part << " is cut by the screen's edge";
    }
    const TableScreen& table = GetParam();
    auto shoot = [&](const std::string& theme, const std::string& suffix) {
        ASSERT_TRUE(app.SaveScreenshot(ShotPath("decorations_" + theme + "_" + std::to_string(table.players) + "seats_" +
                                                std::to_string(table.width) + "x" + std::to_string(table.height) +
                                                suffix + ".png")));
    };
    auto stillDecorations = [] {
        std::vector<ThemeDecoration*> stills;
        for (GameObject* effect : ThemeManager::Instance()->ActiveEffects()) {
            auto* decoration = effect->GetComponent<ThemeDecoration>();
            if (decoration && decoration->GetMotion() == ThemeDecoration::Motion::Still) stills.push_back(decoration);
        }
        return stills;
    };
    int stills = 0;
    for (const char* theme : {"Western", "Midnight"}) {
        SettingsAccessLayer::UpdateTheme(theme);
        Frame();
        shoot(theme, "");
        for (ThemeDecoration* decoration : stillDecorations()) {
            ++stills;
            const std::string name = decoration->Object()->Name();
            EXPECT_TRUE(decoration->Seen()) << theme << " " << name;
            const Engine::Box seen = decoration->ScreenBox();
            EXPECT_TRUE(seen.Left() >= screen.Left() && seen.Right() <= screen.Right() && seen.Bottom() >= screen.Bottom() &&
                        seen.Top() <= screen.Top())
                << theme << " " << name << " is cut by the screen's edge";
            for (const auto& [part, box] : furniture) {
                EXPECT_FALSE(seen.Overlaps(box)) << theme << " " << name << " lies under " << part;
            }
        }
    }
    EXPECT_EQ(stills, 2) << "the cactus and the moon";

    // The person's turn: a tap on the deck draws and opens the melding area.
    for (int frame = 0; frame < 900 && !(view->TouchEnabled() && view->Mode() == GameViewMode::Draw &&
                                         driver->Board()->CurrentPlayer() == Vantrel::PlayerId::One);
         ++frame) {
        Frame();
    }
    ASSERT_TRUE(view->TouchEnabled()) << "the person's turn never came";
    const Engine::Vector2 deck = GameView::ScreenPointOf(view->deckFan->Cards().back()->Object());
    app.PointerDown(deck);
    Frame();
    app.PointerUp(deck);
    for (int frame = 0; frame < 200 && view->Mode() != GameViewMode::Meld; ++frame) Frame();
    ASSERT_EQ(view->Mode(), GameViewMode::Meld);
    ASSERT_TRUE(view->baseMeldImage->ActiveInHierarchy());
    const Engine::Box meldingArea = view->baseMeldImage->WorldBox();
    int hidden = 0;
    for (const char* theme : {"Western", "Midnight"}) {
        SettingsAccessLayer::UpdateTheme(theme);
        Frame(20);
        shoot(theme, "_meld");
        for (ThemeDecoration* decoration : stillDecorations()) {
            const bool under = decoration->ScreenBox().Overlaps(meldingArea);
            EXPECT_EQ(decoration->Seen(), !under) << theme << " " << decoration->Object()->Name()
                                                  << (under ? " shows under the melding area" : " was hidden needlessly");
            hidden += under ? 1 : 0;
        }
    }
    // Out of melding mode (as the view leaves it), what was hidden shows again.
    view->meldModeSurface->SetActive(false);
    Frame(20);
    for (ThemeDecoration* decoration : stillDecorations()) EXPECT_TRUE(decoration->Seen()) << decoration->Object()->Name();
    // On a screen of 16:9 the moon lies where the melding area comes; on a wider one the
    // table keeps its width and the moon its side, clear of it.
    const bool wide = screenWidth * 9 > screenHeight * 16;
    EXPECT_EQ(hidden, wide ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Tables, DecorationPlaceTest,
                         ::testing::Values(TableScreen{2, 1920, 1080}, TableScreen{3, 1920, 1080},
                                           TableScreen{2, 1280, 540}, TableScreen{3, 480, 270}, TableScreen{2, 1024, 768}),
                         [](const ::testing::TestParamInfo<TableScreen>& info) {
                             return std::to_string(info.param.players) + "Seats" + std::to_string(info.param.width) +
                                    "x" + std::to_string(info.param.height);
                         });

}  // namespace
