#pragma once
// The game table of the table-view tests: a headless app with a canvas at the reference
// size, a card factory and a table of two or three seats built by the table's builder,
// a small driver that applies the person's moves to the board and hands them back to
// the view, and pointer gestures at play-area points.
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/headless_app.h"
#include "rules/board_test_support.h"
#include "services/game_access_layer.h"
#include "services/settings_access_layer.h"
#include "services/storage_manager.h"
#include "table/card_controller.h"
#include "table/card_factory.h"
#include "table/card_fan_controller.h"
#include "table/game_table_builder.h"
#include "table/game_view.h"
#include "table/meld_table_view.h"
#include "table/meld_view.h"

class GameViewTest : public HeadlessAppTest {
protected:
    using MovePtr = GameView::MovePtr;

    void SetUp() override {
        // As HeadlessAppTest, at the screen size the test asks for.
        Platform::KeyValueStore::SetShared(Platform::KeyValueStore::OpenInMemory());
        Platform::Random::Seed(1234);
        Engine::AppOptions options;
        options.headless = true;
        options.width = screenWidth;
        options.height = screenHeight;
        ASSERT_TRUE(app.Initialize(options));
        StorageManager::Shutdown();
        Vantrel::GameAccessLayer::Reset();
        StorageManager::Start();
        Vantrel::SettingsAccessLayer::UpdateGameSpeed(Vantrel::GameSpeed::Zippy);
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Engine::GameObject::Create("CardFactory", canvas)->AddComponent<CardFactory>();
        playArea = Engine::GameObject::Create("PlayArea", canvas);
        playArea->SetSize({1920, 1080});
    }
    void TearDown() override {
        StorageManager::Shutdown();
        HeadlessAppTest::TearDown();
    }

    /// Builds the table and lets every object start.
    void BuildTable(int players = 2) {
        view = GameTableBuilder::Build(playArea, players);
        view->MoveHandler.Add([this](GameView*, const MovePtr& move) {
            sent.push_back(move);
            if (!applyMoves) return;
            board->ApplyMove(move);
            view->ApplyMove(move);
        });
        view->GameViewMoveCompleted.Add([this] { ++completions; });
        Frame();
    }
    /// A board from a script, laid out, with the person's input on when it is to act.
    void Load(const BoardTest::Script& script) {
        board = BoardTest::MakeBoard(script);
        view->LoadGame(board);
        Frame();
        view->EnableMove();
    }
    void Seconds(double seconds) { Frame(static_cast<int>(seconds / kStep + 0.5)); }

    CardFanController* Hand(Vantrel::PlayerId player = Vantrel::PlayerId::One) const { return view->HandFan(player); }
    /// The card object of a card of the person's hand by its face ("7H").
    CardController* HandCard(const std::string& face) const {
        auto card = BoardTest::HandCard(*board, Vantrel::PlayerId::One, face);
        return card ? view->FindCardController(card) : nullptr;
    }
    Engine::Vector2 Centre(const CardController* card) const {
        Engine::Vector3 p = card->Object()->LocalPosition();
        return {p.x, p.y};
    }

    // Gestures at play-area points.
    void Tap(Engine::Vector2 at, int pointer = -1) {
        app.PointerDown(view->ScreenPoint(at), pointer);
        Frame();
        app.PointerUp(view->ScreenPoint(at), pointer);
        Frame();
    }
    /// A drag along straight steps from `from` to `to`, released at `to`.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int steps = 8, int pointer = -1) {
        Press(from, pointer);
        MoveTo(from, to, steps, pointer);
        Release(to, pointer);
    }
    void Press(Engine::Vector2 at, int pointer = -1) {
        app.PointerDown(view->ScreenPoint(at), pointer);
        Frame();
    }
    void MoveTo(Engine::Vector2 from, Engine::Vector2 to, int steps = 8, int pointer = -1) {
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            app.PointerMove(view->ScreenPoint({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}), pointer);
            Frame();
        }
    }
    void Release(Engine::Vector2 at, int pointer = -1) {
        app.PointerUp(view->ScreenPoint(at), pointer);
        Frame();
    }

    /// The headless screen: the reference size, or smaller for tests that run many frames
    /// and look at no pixels or pointer thresholds (the table is scaled down to fit it).
    int screenWidth = 1920;
    int screenHeight = 1080;
    Engine::GameObject* playArea = nullptr;
    GameView* view = nullptr;
    std::shared_ptr<Vantrel::RummyBoard> board;
    std::vector<MovePtr> sent;
    int completions = 0;
    /// Whether the moves the view sends are applied (the driver's MakeMove).
    bool applyMoves = true;
};
