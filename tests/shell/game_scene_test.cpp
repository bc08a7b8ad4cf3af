// The game scene as the program builds it, played through synthetic pointer events: the
// first tutorial game is introduced before its deal, once; a layoff that fits two melds
// on the table is chosen in its dialog, and the choice (or its cancel) reaches the
// table, which sends only what the board takes; the joker powerup's notice comes with
// its first offer, once; the person's header is drawn large enough to read, clear of
// the hand, the pile button and the person's panel; two computer opponents go by the same
// names on their panels as in the status line; the players' panels read on a screen of
// every shape.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/joker_intro_alert.h"
#include "dialogs/layoff_meld_selection.h"
#include "dialogs/panel_layouts.h"
#include "dialogs/player_info.h"
#include "engine/canvas.h"
#include "engine/headless_app.h"
#include "engine/text_label.h"
#include "game/turn_loop.h"
#include "rules/board_test_support.h"
#include "services/currency_manager.h"
#include "services/game_access_layer.h"
#include "services/player_manager.h"
#include "services/settings_access_layer.h"
#include "services/storage_manager.h"
#include "shell/game_scene.h"
#include "shell/intro_dialog.h"
#include "shell/intro_layout.h"
#include "table/card_controller.h"
#include "table/card_fan_controller.h"
#include "table/game_scene_dialogs.h"
#include "table/game_scene_script.h"
#include "table/game_table_layout.h"
#include "table/game_view.h"
#include "table/hint_autoplayer.h"
#include "table/table_board_check.h"

namespace {

using BoardTest::Script;
using Engine::GameObject;
using Engine::Vector2;
using Vantrel::GameStage;
using Vantrel::MoveType;
using Vantrel::PlayerId;

// A rectangle of the screen, for the header's place.
struct ScreenRect {
    float left, bottom, right, top;
    bool Overlaps(const ScreenRect& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

ScreenRect RectOf(const GameObject* object) {
    const Engine::Affine2 toWorld = object->LocalToWorld();
    const Vector2 half = object->Size() / 2;
    const Vector2 low = toWorld.Apply({-half.x, -half.y});
    const Vector2 high = toWorld.Apply({half.x, half.y});
    return {low.x, low.y, high.x, high.y};
}

class GameSceneTest : public HeadlessAppTest {
protected:
    void SetUp() override {
        HeadlessAppTest::SetUp();
        StorageManager::Shutdown();
        Vantrel::GameAccessLayer::Reset();
        StorageManager::Start();
        Vantrel::SettingsAccessLayer::UpdateGameSpeed(Vantrel::GameSpeed::Zippy);
        // The player service, as the program makes it: the header shows its level.
        players = std::make_unique<PlayerManager>();
        PlayerManager::Initialize();
    }
    void TearDown() override {
        players.reset();
        StorageManager::Shutdown();
        HeadlessAppTest::TearDown();
    }

    /// The scene of two seats resuming `board`, the way the program opens it. Every move
    /// the table sends is checked against the board before the driver applies it.
    void OpenScene(const std::shared_ptr<Vantrel::RummyBoard>& board) {
        BuildScene(board, 2);
        Seconds(0.5);
        ASSERT_TRUE(driver->Board());
    }
    /// The scene of `seats` seats resuming `board`, built, before its first frame.
    void BuildScene(const std::shared_ptr<Vantrel::RummyBoard>& board, int seats) {
        board->SaveGame();
        Vantrel::GameAccessLayer::UpdateCurrentGameMode(board->Config()->Variant());
        Vantrel::GameAccessLayer::UpdateLoadSavedGame(true);
        driver = GameScene::Build(seats);
        driver->leaveGame = [] {};
        view = driver->gameViewTransform->GetComponentInChildren<GameView>(true);
        ASSERT_NE(view, nullptr);
        // Subscribed before the driver starts, so it sees each move first.
        view->MoveHandler.Add([this](GameView*, const GameView::MovePtr& move) {
            sent.push_back(move);
            if (move->MoveType() != MoveType::Meld) return;
            auto meld = std::static_pointer_cast<Vantrel::MeldMove>(move);
            const auto& game = driver->Board();
            if (meld->Meld()->Type() != Vantrel::MeldType::Layoff) {
                EXPECT_TRUE(meld->Meld()->IsValidMeld()) << "the board refuses the meld " << meld->Meld()->ToShortString();
                return;
            }
            bool target = false;
            for (const auto& candidate : game->GetPossibleMeldsForLayoff(meld->Meld())) {
                target = target || candidate->UniqueId() == meld->LayoffId();
            }
            EXPECT_TRUE(game->IsValidLayoff(meld->Meld()) && target)
                << "the board refuses the layoff of " << meld->Meld()->ToShortString();
        });
    }
    /// The person in the meld stage with this hand, a run of their own and a set of the
    /// opponent's on the table.
    void OpenMeldStage(const std::string& hand) {
        auto board = BoardTest::MakeBoard(Script{.hands = {hand, "2H,3H,4H,5S,6S"}, .deck = "AC,AD,AS,AH,10C,10D",
                                                 .discard = "QC,QD", .stage = GameStage::Meld});
        BoardTest::AddTableMeld(*board, PlayerId::One, "6H,7H,8H");
        BoardTest::AddTableMeld(*board, PlayerId::Two, "9C,9D,9S");
        OpenScene(board);
        ASSERT_TRUE(view->TouchEnabled());
    }
    void Seconds(double seconds) { Frame(static_cast<int>(seconds / kStep + 0.5)); }
    void Tap(Vector2 at) {
        app.PointerDown(at);
        Frame();
        app.PointerUp(at);
        Frame();
    }
    void TapObject(const GameObject* object) { Tap(GameView::ScreenPointOf(object)); }
    /// Puts the hand's card of that face into the melding area and commits.
    void Commit(const std::string& face) {
        auto card = BoardTest::HandCard(*driver->Board(), PlayerId::One, face);
        ASSERT_NE(card, nullptr) << face;
        if (!view->meldFan->ControllerForCard(card)) Tap(view->ScreenPointOfCard(view->FindCardController(card)));
        Seconds(0.4);
        ASSERT_TRUE(view->CommitOffered());
        TapObject(view->commitButton);
    }
    GameObject* Canvas() const { return driver->Object()->Parent(); }
    template <typename T>
    T* OpenDialog() const {
        return Canvas()->GetComponentInChildren<T>();
    }
    /// The layoff choice, come in; null when none opened.
    LayoffMeldSelection* LayoffChoice() {
        Seconds(1);
        return OpenDialog<LayoffMeldSelection>();
    }
    Vantrel::RummyBoard::MeldPtr TableMeld(const std::string& first) const {
        for (const auto& meld : driver->Board()->Melds()) {
            if (meld->Count() > 0 && meld->Item(0)->ToShortString() == first) return meld;
        }
        return nullptr;
    }
    std::shared_ptr<Vantrel::MeldMove> SentLayoff() const {
        if (sent.size() != 1 || sent[0]->MoveType() != MoveType::Meld) return nullptr;
        return std::static_pointer_cast<Vantrel::MeldMove>(sent[0]);
    }

    std::unique_ptr<PlayerManager> players;
    GameSceneScript* driver = nullptr;
    GameView* view = nullptr;
    std::vector<GameView::MovePtr> sent;
};

TEST_F(GameSceneTest, TheFirstTutorialGameIsIntroducedBeforeItsDealAndOnlyOnce) {
    Vantrel::GameAccessLayer::UpdateCurrentGame(Vantrel::GameType::Tutorial);
    Vantrel::GameAccessLayer::UpdateCurrentGameMode(Vantrel::GameMode::Standard);
    for (bool first : {true, false}) {
        Vantrel::GameAccessLayer::UpdateLoadSavedGame(false);
        driver = GameScene::Build(2);
        driver->leaveGame = [] {};
        Seconds(1);
        ASSERT_TRUE(driver->Board());
        IntroDialog* intro = OpenDialog<IntroDialog>();
        if (!first) {
            EXPECT_EQ(intro, nullptr) << "a later tutorial game is not introduced again";
            EXPECT_FALSE(driver->IntroDisplayed());
            Seconds(3);
            EXPECT_GE(driver->Board()->Stage(), GameStage::Draw);
            break;
        }
        ASSERT_NE(intro, nullptr);
        EXPECT_TRUE(driver->IntroDisplayed());
        EXPECT_TRUE(StorageManager::LocalFlag(GameSceneScript::GAME_INTRO_FLAG));
        Seconds(2);
        EXPECT_EQ(driver->Board()->Stage(), GameStage::Deal) << "the deal waits for the introduction";
        // The person taps through every page; the introduction leaves, and the deal begins.
        for (int page = 0; page < IntroLayout::kPageCount; ++page) {
            Tap({960, 540});
            Seconds(0.5);
        }
        Seconds(1);
        EXPECT_EQ(OpenDialog<IntroDialog>(), nullptr);
        Seconds(3);
        EXPECT_GE(driver->Board()->Stage(), GameStage::Draw);
        EXPECT_EQ(driver->Board()->CurrentRound(), 1);
        GameObject::Destroy(Canvas());
        Frame();
    }
}

TEST_F(GameSceneTest, ALayoffFittingTwoMeldsIsChosenInTheDialogAndLaidOffThere) {
    OpenMeldStage("9H,2C,KS");
    Commit("9H");
    LayoffMeldSelection* choice = LayoffChoice();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(view->Mode(), GameViewMode::Layoff);
    ASSERT_EQ(choice->Melds().size(), 2u);
    EXPECT_EQ(choice->Melds()[0]->ToShortString(), "6H,7H,8H");
    EXPECT_EQ(choice->Melds()[1]->ToShortString(), "9C,9D,9S");
    EXPECT_TRUE(sent.empty());

    // The set's button: after the dialog has left, the layoff goes onto the set.
    TapObject(choice->meldButtons[1]);
    EXPECT_TRUE(sent.empty()) << "nothing before the dialog has left";
    Seconds(1.5);
    EXPECT_EQ(OpenDialog<LayoffMeldSelection>(), nullptr);
    auto layoff = SentLayoff();
    ASSERT_NE(layoff, nullptr);
    EXPECT_EQ(layoff->LayoffId(), TableMeld("9C")->UniqueId());
    EXPECT_EQ(TableMeld("9C")->Count(), 4);
    EXPECT_EQ(TableMeld("6H")->Count(), 3);
    EXPECT_EQ(TableBoardCheck::Disagreement(*view, *driver->Board()), "");
    EXPECT_EQ(view->Mode(), GameViewMode::Meld);
}

TEST_F(GameSceneTest, TheHintAutoplayerAnswersTheLayoffChoiceByItsButton) {
    OpenMeldStage("9H,2C,KS");
    auto* autoplayer = driver->Object()->AddComponent<HintAutoplayer>();
    autoplayer->driver = driver;
    bool asked = false;
    for (int frame = 0; frame < 400 && sent.empty() && autoplayer->Failure().empty(); ++frame) {
        Frame();
        asked = asked || OpenDialog<LayoffMeldSelection>();
    }
    EXPECT_EQ(autoplayer->Failure(), "");
    EXPECT_TRUE(asked) << "the hint's layoff was not offered as a choice";
    ASSERT_FALSE(sent.empty());
    auto layoff = sent[0]->MoveType() == MoveType::Meld ? std::static_pointer_cast<Vantrel::MeldMove>(sent[0]) : nullptr;
    ASSERT_NE(layoff, nullptr) << sent[0]->ToString();
    EXPECT_NE(layoff->LayoffId(), -1);
}

// Contract positions where the hints once led nowhere: a hinted ace-high run with its
// joker first was laid without its king (a run of three, which counts for no contract),
// and melds short of the contract were never suggested back while the table refused the
// discard until they were. Played by the hint autoplayer, the person's turn ends with a
// discard the board takes, the contract met.
TEST_F(GameSceneTest, TheHintsOfAContractTurnEndInADiscardTheTableTakes) {
    struct Case {
        const char* name;
        const char* hand;
        const char* ownMeld;
    };
    const Case cases[] = {
        {"a run with its joker first", "AC,4C,5C,QC,KC,5D,10D,QD,2H,5H,0J", ""},
        {"a run of three laid", "4C,5C,KC,5D,10D,QD,2H,5H", "QC,KC(0J),AC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        auto board = BoardTest::MakeBoard(Script{.mode = Vantrel::GameMode::Contract,
                                                 .hands = {c.hand, "2S,3S,4H,6S,7S,9D,JH,KS,8C,9C"},
                                                 .deck = "AS,AH,10C,JC,3D", .discard = "JS", .stage = GameStage::Meld});
        // Hard lays every contract meld it finds, so that the hints go the whole way.
        board->Config()->Restore(Vantrel::GameType::Single, Vantrel::GameMode::Contract, Vantrel::Difficulty::Hard, 2,
                                 PlayerId::One);
        if (*c.ownMeld) BoardTest::AddTableMeld(*board, PlayerId::One, c.ownMeld);
        OpenScene(board);
        auto* autoplayer = driver->Object()->AddComponent<HintAutoplayer>();
        autoplayer->driver = driver;
        const auto& game = driver->Board();
        for (int frame = 0; frame < 3000 && game->CurrentPlayer() == PlayerId::One && autoplayer->Failure().empty();
             ++frame) {
            Frame();
        }
        EXPECT_EQ(autoplayer->Failure(), "");
        std::string moves;
        for (const auto& move : sent) moves += std::string(moves.empty() ? "" : ",") + Vantrel::Enums::Name(move->MoveType());
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back()->MoveType(), MoveType::Discard) << moves;
        EXPECT_NE(game->CurrentPlayer(), PlayerId::One) << moves;
        EXPECT_TRUE(game->HasMetContract(PlayerId::One)) << moves;
        GameObject::Destroy(Canvas());
        Frame();
    }
}

TEST_F(GameSceneTest, ClosingTheChoiceSendsNothingAndLeavesTheCardToBuildOn) {
    OpenMeldStage("9H,2C,KS");
    // Its cancel button, then the back key: each time back to the melding area.
    for (bool backKey : {false, true}) {
        Commit("9H");
        LayoffMeldSelection* choice = LayoffChoice();
        ASSERT_NE(choice, nullptr);
        if (backKey) {
            PressBackKey();
        } else {
            TapObject(Canvas()->FindInChildren("Button Cancel"));
        }
        Seconds(1.5);
        EXPECT_EQ(OpenDialog<LayoffMeldSelection>(), nullptr);
        EXPECT_TRUE(sent.empty());
        EXPECT_EQ(view->Mode(), GameViewMode::Meld);
        EXPECT_EQ(view->meldFan->Count(), 1u);
        EXPECT_TRUE(view->CommitOffered());
        EXPECT_FALSE(driver->dialogs->AnyOpen()) << "the back key opened no menu";
    }
    // A third commit chooses the run.
    Commit("9H");
    LayoffMeldSelection* choice = LayoffChoice();
    ASSERT_NE(choice, nullptr);
    TapObject(choice->meldButtons[0]);
    Seconds(1.5);
    ASSERT_NE(SentLayoff(), nullptr);
    EXPECT_EQ(SentLayoff()->LayoffId(), TableMeld("6H")->UniqueId());
    EXPECT_EQ(TableMeld("6H")->Count(), 4);
}

TEST_F(GameSceneTest, AJokerLaidOffWhereItHasTwoValuesWaitsForItsValue) {
    // The joker fits the run as 5H or 9H and the set only as 9H.
    OpenMeldStage("0J,2C,KS");
    Commit("0J");
    LayoffMeldSelection* choice = LayoffChoice();
    ASSERT_NE(choice, nullptr);
    TapObject(choice->meldButtons[0]);
    Seconds(1.5);
    EXPECT_TRUE(sent.empty()) << "the joker's value on the run is still open";
    EXPECT_EQ(view->Mode(), GameViewMode::Joker);

    // Back, and onto the set, where the joker can only be the 9H: sent at once.
    TapObject(view->recallButton);
    Seconds(0.5);
    ASSERT_EQ(view->Mode(), GameViewMode::Meld);
    Commit("0J");
    choice = LayoffChoice();
    ASSERT_NE(choice, nullptr);
    TapObject(choice->meldButtons[1]);
    Seconds(1.5);
    auto layoff = SentLayoff();
    ASSERT_NE(layoff, nullptr);
    EXPECT_EQ(layoff->LayoffId(), TableMeld("9C")->UniqueId());
    EXPECT_EQ(TableMeld("9C")->Count(), 4);
    EXPECT_EQ(TableBoardCheck::Disagreement(*view, *driver->Board()), "");
}

TEST_F(GameSceneTest, TheJokerPowerupsNoticeComesWithItsFirstOfferOnce) {
    auto board = BoardTest::MakeBoard(Script{.hands = {"2C,5D,9H", "2H,3H,4H"}, .deck = "AC,AD,AS,AH,10C,10D",
                                             .discard = "QC,QD", .stage = GameStage::Draw});
    OpenScene(board);
    ASSERT_TRUE(view->TouchEnabled());
    EXPECT_FALSE(driver->JokerPowerupOffered()) << "no joker in the balance";
    // Offered while the menu is open: the notice waits for the menu to close.
    driver->MenuButtonTapped();
    CurrencyManager::AddJokers(1, true);
    Seconds(1);
    ASSERT_TRUE(driver->JokerPowerupOffered());
    EXPECT_EQ(OpenDialog<JokerIntroAlert>(), nullptr);
    EXPECT_FALSE(StorageManager::LocalFlag(GameSceneScript::JOKER_INTRO_FLAG));
    PressBackKey();
    Seconds(1.5);
    JokerIntroAlert* notice = OpenDialog<JokerIntroAlert>();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(StorageManager::LocalFlag(GameSceneScript::JOKER_INTRO_FLAG));
    TapObject(Canvas()->FindInChildren("Button Got it"));
    Seconds(1.5);
    EXPECT_EQ(OpenDialog<JokerIntroAlert>(), nullptr);
    EXPECT_TRUE(Canvas()->FindInChildren("Joker powerup")->ActiveInHierarchy());
    EXPECT_TRUE(view->TouchEnabled());

    // A new scene offers the powerup again, without the notice.
    GameObject::Destroy(Canvas());
    Frame();
    sent.clear();
    OpenScene(Vantrel::GameAccessLayer::SavedGame(Vantrel::GameType::Single));
    Seconds(1);
    EXPECT_TRUE(driver->JokerPowerupOffered());
    EXPECT_EQ(OpenDialog<JokerIntroAlert>(), nullptr);
    EXPECT_FALSE(driver->dialogs->AnyOpen());
}

TEST_F(GameSceneTest, ThePersonsHeaderReadsAtPhoneSizeAndKeepsClearOfTheTable) {
    CurrencyManager::SetIsCurrencyUnlocked(true);
    auto board = BoardTest::MakeBoard(Script{.hands = {"2C,5D,9H", "2H,3H,4H"}, .deck = "AC,AD,AS,AH,10C,10D",
                                             .discard = "QC,QD", .stage = GameStage::Draw});
    OpenScene(board);
    Seconds(1);
    std::filesystem::create_directories(RUMMY_SCREENSHOT_DIR);
    EXPECT_TRUE(app.SaveScreenshot(std::string(RUMMY_SCREENSHOT_DIR) + "/table_header.png"));

    GameObject* header = Canvas()->FindInChildren("Player header");
    ASSERT_NE(header, nullptr);
    const ScreenRect place = RectOf(header);
    // Every line of it in type at least as large as the panels' small captions.
    std::vector<Engine::TextLabel*> labels;
    header->GetComponentsInChildren(labels);
    ASSERT_GE(labels.size(), 4u);
    EXPECT_EQ(labels[0]->Text(), "Me");
    EXPECT_EQ(labels[1]->Text(), "Level 1");
    const float scale = header->LocalToWorld().Apply({1, 0}).x - header->LocalToWorld().Apply({0, 0}).x;
    for (Engine::TextLabel* label : labels) {
        EXPECT_GE(label->FontSize() * scale, 26) << label->Object()->Name() << " is drawn too small";
    }
    // Its panel is drawn where its table puts it: inside its frame the panel's colour, not
    // the table's surface just above it.
    const Engine::Box frame = PlayerHeaderLayout::kBalancesTable.Root().box;
    const auto colourAt = [&](Vector2 local) {
        const Vector2 at = header->LocalToWorld().Apply(local);
        return app.PixelAt(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    const Engine::Color panel = colourAt({frame.Left() + 16, frame.Bottom() + 16});
    const Engine::Color table = colourAt({0, frame.Top() + 5});
    EXPECT_GT(std::abs(panel.r - table.r) + std::abs(panel.g - table.g) + std::abs(panel.b - table.b), 0.05f);

    // Clear of the pile button, the person's panel and the widest hand (a powerup joker
    // on top of a drawn card: twelve cards).
    EXPECT_FALSE(place.Overlaps(RectOf(Canvas()->FindInChildren("PileButton"))));
    EXPECT_FALSE(place.Overlaps(RectOf(Canvas()->FindInChildren("Panel0")->FindInChildren("PlayerInfo"))));
    const auto& seat = GameTableLayout::ForPlayers(2).seats[0];
    const float handWidth = 11 * seat.spacing + GameTableLayout::kCardSize.x * seat.cardScale;
    const Vector2 handLeft = view->ScreenPoint({seat.hand.centerX - handWidth / 2, seat.hand.centerY});
    EXPECT_LT(place.right, handLeft.x);
}

// With two computer opponents, each is called by one name: on its panel and in the status
// line while it plays (two panels reading "Computer" beside "Computer 2 is playing" left
// the person guessing which one plays).
TEST_F(GameSceneTest, TwoComputerOpponentsHaveTheSameNamesOnTheirPanelsAsInTheStatusLine) {
    auto board = BoardTest::MakeBoard(Script{.mode = Vantrel::GameMode::ThreePlayers,
                                             .hands = {"2C,5D,9H", "3H,7S,JD", "4C,8D,QS"},
                                             .deck = "AC,AD,AS,AH,10C,10D",
                                             .discard = "QC,QD",
                                             .stage = GameStage::Draw,
                                             .current = PlayerId::Two});
    BuildScene(board, 3);
    // Both opponents play their turns; then the person is to draw.
    std::vector<std::string> playing;
    for (int frame = 0; frame < 600; ++frame) {
        Frame();
        const std::string& status = view->statusLabel->Text();
        if (status.ends_with(" is playing") && (playing.empty() || playing.back() != status)) playing.push_back(status);
        const auto& game = driver->Board();
        if (game && game->CurrentPlayer() == PlayerId::One && game->Stage() == GameStage::Draw) break;
    }
    std::vector<std::string> names;
    for (int seat = 0; seat < 3; ++seat) {
        auto* panel = Canvas()->FindInChildren("Panel" + std::to_string(seat))->GetComponentInChildren<PlayerInfo>();
        ASSERT_NE(panel, nullptr) << seat;
        names.push_back(panel->playerName->Text());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Me", "Computer 2", "Computer 3"}));
    EXPECT_EQ(playing, (std::vector<std::string>{names[1] + " is playing", names[2] + " is playing"}));
}

// The table on a screen of a shape, with two seats or three.
struct PanelScreen {
    int width;
    int height;
    Vantrel::GameMode mode;
    int seats;
    PlayerInfo::Arrangement arrangement;
};

class PanelScreenTest : public GameSceneTest, public ::testing::WithParamInterface<PanelScreen> {
protected:
    void SetUp() override {
        screenWidth = GetParam().width;
        screenHeight = GetParam().height;
        GameSceneTest::SetUp();
    }
};

// Every text of every player's panel reads where the table shows it: at least 5 screen
// pixels tall (the side-by-side captions came out at 4 on a phone's 480 x 270, their
// strokes run together), inside the panel's place on the table. A large screen keeps the
// columns, a small one has the panel in rows.
TEST_P(PanelScreenTest, EveryTextOfThePanelsReadsInsideItsPlace) {
    const PanelScreen& shape = GetParam();
    std::vector<std::string> hands = {"2C,5D,9H", "2H,3H,4H", "4C,8D,QS"};
    hands.resize(static_cast<std::size_t>(shape.seats));
    auto board = BoardTest::MakeBoard(Script{.mode = shape.mode, .hands = hands, .deck = "AC,AD,AS,AH,10C,10D",
                                             .discard = "QC,QD", .stage = GameStage::Draw});
    BuildScene(board, shape.seats);
    Seconds(1);
    GameObject* playArea = view->Object()->Parent();
    const auto& seats = GameTableLayout::ForPlayers(shape.seats).seats;
    for (int seat = 0; seat < shape.seats; ++seat) {
        SCOPED_TRACE(seat);
        GameObject* holder = playArea->FindChild("Panel" + std::to_string(seat));
        ASSERT_NE(holder, nullptr);
        auto* panel = holder->GetComponentInChildren<PlayerInfo>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->CurrentArrangement(), shape.arrangement);
        std::vector<Engine::TextLabel*> labels;
        panel->Object()->GetComponentsInChildren(labels);
        int captions = 0;
        for (Engine::TextLabel* label : labels) {
            if (label->Text().empty()) continue;
            captions += label->Text() == "Melded" || label->Text() == "Deadwood";
            const float scale = label->Object()->LossyScale().y;
            EXPECT_GE(label->FontSize() * scale, 5.f) << "\"" << label->Text() << "\" is drawn too small";
        }
        EXPECT_EQ(captions, shape.mode == Vantrel::GameMode::Contract ? 1 : 2);
        const ScreenRect place = [&] {
            const Engine::Box box = seats[static_cast<std::size_t>(seat)].panel;
            const Vector2 low = playArea->LocalToWorld().Apply({box.Left(), box.Bottom()});
            const Vector2 high = playArea->LocalToWorld().Apply({box.Right(), box.Top()});
            return ScreenRect{low.x, low.y, high.x, high.y};
        }();
        const ScreenRect drawn = RectOf(panel->Object()->FindInChildren("Current"));
        EXPECT_GE(drawn.left, place.left - 0.5f);
        EXPECT_GE(drawn.bottom, place.bottom - 0.5f);
        EXPECT_LE(drawn.right, place.right + 0.5f);
        EXPECT_LE(drawn.top, place.top + 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PanelScreenTest,
    ::testing::Values(PanelScreen{1920, 1080, Vantrel::GameMode::Standard, 2, PlayerInfo::Arrangement::Columns},
                      PanelScreen{1280, 540, Vantrel::GameMode::Standard, 2, PlayerInfo::Arrangement::Rows},
                      PanelScreen{480, 270, Vantrel::GameMode::Standard, 2, PlayerInfo::Arrangement::Rows},
                      PanelScreen{480, 270, Vantrel::GameMode::Contract, 2, PlayerInfo::Arrangement::Rows},
                      PanelScreen{480, 270, Vantrel::GameMode::ThreePlayers, 3, PlayerInfo::Arrangement::Rows},
                      PanelScreen{1920, 1080, Vantrel::GameMode::ThreePlayers, 3, PlayerInfo::Arrangement::Columns}),
    [](const ::testing::TestParamInfo<PanelScreen>& info) {
        return std::string(Vantrel::Enums::Name(info.param.mode)) + std::to_string(info.param.width) + "x" +
               std::to_string(info.param.height);
    });

}  // namespace
