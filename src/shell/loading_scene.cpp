#include "shell/loading_scene.h"

#include <array>

#include "cards/card_enums.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/screen.h"
#include "engine/text_label.h"
#include "shell/cover_picture.h"
#include "shell/loading_scene_script.h"
#include "shell/screen_cover.h"
#include "shell/ui_manager.h"
#include "table/card_art.h"
#include "widgets/palette.h"
#include "widgets/picture_cache.h"
#include "widgets/widget_factory.h"

using Engine::Box;
using Engine::GameObject;

namespace {

constexpr Box kTitle{0, 250, 1200, 200};
constexpr int kTitleSize = 150;
constexpr Box kLoading{0, -330, 800, 60};
constexpr int kLoadingSize = 36;
// The fan of aces: cards turn about a point below the fan, as a hand held at the bottom.
constexpr Engine::Vector2 kFanPivot{0, -260};
constexpr Engine::Vector2 kCardSize{150, 210};
constexpr float kCardAbovePivot = 250;
constexpr Engine::Color kCardEdge{0.55f, 0.57f, 0.6f, 1};
constexpr float kCardEdgeWidth = 2.5f;
// Each card shows its corner index (the rest lies under the next card); the top card
// also shows its suit large in the middle.
constexpr Box kRank{-48, 70, 50, 56};
constexpr Box kCornerSuit{-48, 24, 50, 50};
constexpr int kCornerSize = 44;
constexpr int kCentreSuitSize = 110;

struct FannedAce {
    CardLibrary::PlayingCardSuit suit;
    const char* symbol;
    float degrees;
};
// Left to right, the last one on top.
constexpr std::array<FannedAce, 4> kFan = {{
    {CardLibrary::PlayingCardSuit::Clubs, "\u2663", 30},
    {CardLibrary::PlayingCardSuit::Hearts, "\u2665", 10},
    {CardLibrary::PlayingCardSuit::Diamonds, "\u2666", -10},
    {CardLibrary::PlayingCardSuit::Spades, "\u2660", -30},
}};

void BuildFan(GameObject* parent) {
    GameObject* fan = GameObject::Create("Fan", parent);
    fan->SetLocalPosition({kFanPivot.x, kFanPivot.y, 0});
    for (const FannedAce& ace : kFan) {
        GameObject* turn = GameObject::Create("Ace", fan);
        turn->SetLocalEulerAngles({0, 0, ace.degrees});
        GameObject* card = GameObject::Create("Card", turn);
        card->SetLocalPosition({0, kCardAbovePivot, 0});
        card->SetSize(kCardSize);
        card->AddComponent<Engine::Image>(
            PictureCache::WholePanel(kCardSize, Engine::Color::White(), kCardEdge, kCardEdgeWidth));
        const Engine::Color ink = CardArt::SuitColor(ace.suit, false);
        WidgetFactory::MakeLabel("Rank", card, "A", kCornerSize, kRank, ink)
            ->SetFont(WidgetFactory::kBoldFont);
        WidgetFactory::MakeLabel("Suit", card, ace.symbol, kCornerSize, kCornerSuit, ink);
        if (&ace == &kFan.back()) {
            WidgetFactory::MakeLabel("Centre", card, ace.symbol, kCentreSuitSize, {10, -15, 120, 140}, ink);
        }
    }
}

}  // namespace

void LoadingScene::Register(Engine::SceneManager& scenes) { scenes.RegisterScene(kSceneName, [] { Build(); }); }

void LoadingScene::Build() {
    // The cover is painted on worker threads while the scene is built and its first frame
    // starts, which then only takes it.
    CoverPicture::Prepare(Engine::Screen::Width(), Engine::Screen::Height());
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>()->SetMatchMode(Engine::Canvas::ScreenMatchMode::Expand);
    canvas->AddComponent<ScreenCover>(CoverPicture::ForScreen)->SetRaycastTarget(false);
    WidgetFactory::MakeLabel("Title", canvas, "Rummy", kTitleSize, kTitle, Palette::kText)
        ->SetFont(WidgetFactory::kBoldFont);
    BuildFan(canvas);
    WidgetFactory::MakeLabel("Loading", canvas, "Loading...", kLoadingSize, kLoading, Palette::kQuietText);
    UIManager::Make();
    GameObject::Create("LoadingSceneScript")->AddComponent<LoadingSceneScript>();
}
