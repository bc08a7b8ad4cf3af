// The game scene's driver on the real table: a scripted person plays whole games of
// every mode against the computer only through pointer events at the card views and
// buttons (the hint autoplayer), and after every move the table shows every card where
// the board says. Also: a resumed game goes on where it was saved, a forfeit ends the
// game once and for good, the back key closes the topmost dialog before it opens the
// menu, and the menu's return to the main menu leaves the game as it was saved.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <algorithm>

#include "game/turn_loop.h"
#include "services/currency_manager.h"
#include "table/table_board_check.h"
#include "game_view_test_support.h"
#include "rules/rummy_configuration.h"
#include "table/game_scene_dialogs.h"
#include "table/game_scene_script.h"
#include "table/hint_autoplayer.h"

namespace {

using Vantrel::GameMode;
using Vantrel::GameStage;
using Vantrel::PlayerId;

// The dialogs of the scene as a stack of what is open: each stays open until the back
// key (the autoplayer's way of closing dialogs) or the test closes it. What each dialog
// itself shows is tested with the dialogs; here only their order and their answers count.
class DialogStack : public GameSceneDialogs {
public:
    struct Open {
        std::string name;
        std::function<void()> close;
    };

    bool ShowGameIntro(Done done) override {
        if (!introAvailable) return false;
        Push("GameIntro", std::move(done));
        return true;
    }
    void ShowContractIntro(Done done) override { Push("ContractIntro", std::move(done)); }
    void ShowContractRound(const BoardPtr&, Done done) override { Push("ContractRound", std::move(done)); }
    void ShowRoundOver(Done done) override { Push("RoundOver", std::move(done)); }
    void ShowScoreCard(const BoardPtr&, Done done) override { Push("ScoreCard", std::move(done)); }
    void ShowGameOver(const BoardPtr&, Done done) override { Push("GameOver", std::move(done)); }
    void ShowGameMenu(Done returnToMain, Done forfeitSelected) override {
        // The back key closes the menu and nothing follows; the test picks a way out.
        menuReturn = std::move(returnToMain);
        menuForfeit = std::move(forfeitSelected);
        Push("Menu", [] {});
    }
    void ShowForfeitQuestion(std::function<void(bool)> answered) override {
        // The back key keeps playing; the test answers a forfeit with Answer(true).
        forfeitAnswer = answered;
        Push("Forfeit", [answered] { answered(false); });
    }
    // A layoff that fits two melds is chosen on the table here.
    bool ShowLayoffChoice(const std::vector<MeldPtr>&, std::function<void(const MeldPtr&)>) override { return false; }
    std::optional<Engine::Vector2> LayoffChoicePoint(int) const override { return std::nullopt; }
    void ShowJokerIntro(Done done) override { Push("JokerIntro", std::move(done)); }
    bool AnyOpen() const override { return !open.empty(); }
    bool CloseTopmost() override {
        if (open.empty()) return false;
        Open top = open.back();
        open.pop_back();
        top.close();
        return true;
    }
    /// Answers the open forfeit question.
    void Answer(bool forfeit) {
        ASSERT_FALSE(open.empty());
        ASSERT_EQ(open.back().name, "Forfeit");
        open.pop_back();
        forfeitAnswer(forfeit);
    }
    /// The open menu's forfeit: the menu closes, whatever the driver opens then shows.
    void ChooseForfeit() {
        ASSERT_FALSE(open.empty());
        ASSERT_EQ(open.back().name, "Menu");
        open.pop_back();
        menuForfeit();
    }
    /// The open menu's return to the main menu.
    void ChooseReturnToMain() {
        ASSERT_FALSE(open.empty());
        ASSERT_EQ(open.back().name, "Menu");
        open.pop_back();
        menuReturn();
    }
    int Count(const std::string& name) const { return static_cast<int>(std::count(shown.begin(), shown.end(), name)); }
    std::string Top() const { return open.empty() ? "" : open.back().name; }

    bool introAvailable = false;
    std::vector<std::string> shown;
    std::vector<Open> open;
    std::function<void(bool)> forfeitAnswer;
    Done menuReturn;
    Done menuForfeit;

private:
    void Push(const std::string& name, Done done) {
        shown.push_back(name);
        open.push_back({name, std::move(done)});
    }
};

class GameSceneTest : public GameViewTest {
protected:
    // The scene as its builder makes it: the table, the driver beside it.
    void BuildScene(GameMode mode, bool resume = false) {
        Vantrel::GameAccessLayer::UpdateCurrentGameMode(mode);
        Vantrel::GameAccessLayer::UpdateLoadSavedGame(resume);
        view = GameTableBuilder::Build(playArea, Vantrel::RummyConfiguration::PlayerCountForMode(mode));
        Engine::GameObject* scene = Engine::GameObject::Create("GameScene", playArea->Parent());
        driver = scene->AddComponent<GameSceneScript>();
        driver->gameViewTransform = view->Object();
        dialogs = std::make_shared<DialogStack>();
        driver->dialogs = dialogs;
        driver->leaveGame = [this] { left = true; };
    }
    void AddAutoplayer() {
        autoplayer = driver->Object()->AddComponent<HintAutoplayer>();
        autoplayer->driver = driver;
    }
    // Frames of a tenth of a second keep whole games short to run; every wait of the
    // table still ends in the first frame after its time.
    static constexpr double kGameFrame = 0.1;
    bool RunUntil(const std::function<bool()>& reached, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / kGameFrame); ++frame) {
            if (reached()) return true;
            if (autoplayer && !autoplayer->Failure().empty()) return false;
            app.RunFrames(1, kGameFrame);
        }
        return reached();
    }
    int HandSize(PlayerId player) const { return driver->Board()->HandForPlayer(player)->Count(); }
    bool PersonActs(GameStage stage) const {
        return driver->Board() && driver->Board()->Stage() == stage && driver->Loop()->AwaitingLocalMove() &&
               view->TouchEnabled() && !view->Animating();
    }
    // The autoplayer plays until `reached`, then leaves the table to the test.
    void PlayUntil(const std::function<bool()>& reached) {
        AddAutoplayer();
        ASSERT_TRUE(RunUntil(reached, 3600)) << autoplayer->Failure();
        autoplayer->SetEnabled(false);
        autoplayer = nullptr;
    }
    void Seconds(double seconds) { RunUntil([] { return false; }, seconds); }
    // The scene goes; a new one is built as a new start of the program would.
    void Rebuild(bool resume) {
        Engine::GameObject::Destroy(driver->Object());
        Engine::GameObject::Destroy(view->Object());
        Frame();
        BuildScene(GameMode::Standard, resume);
    }

    GameSceneScript* driver = nullptr;
    HintAutoplayer* autoplayer = nullptr;
    std::shared_ptr<DialogStack> dialogs;
    bool left = false;
};

TEST_F(GameSceneTest, AForfeitEndsTheGameAtOnceAndNothingReachesTheBoardAfterIt) {
    BuildScene(GameMode::Standard);
    PlayUntil([&] { return driver->Loop() && driver->Loop()->ComputingMove(); });
    const PlayerId mover = driver->Board()->CurrentPlayer();
    const int hand = HandSize(mover);
    // The menu's forfeit asks; the person forfeits while the computer still computes.
    driver->MenuButtonTapped();
    ASSERT_EQ(dialogs->Top(), "Menu");
    dialogs->ChooseForfeit();
    ASSERT_EQ(dialogs->Top(), "Forfeit");
    dialogs->Answer(true);
    EXPECT_EQ(driver->Board()->Stage(), GameStage::GameOver);
    EXPECT_EQ(driver->Board()->Winner(), PlayerId::Two);
    // Straight to the game-over screen, without the round-over notice.
    ASSERT_EQ(dialogs->Top(), "GameOver");
    EXPECT_EQ(std::count(dialogs->shown.begin(), dialogs->shown.end(), "RoundOver"), 0);
    Seconds(3);
    EXPECT_EQ(HandSize(mover), hand);
    // The back key closes the game-over screen; afterwards the menu still opens, but its
    // forfeit asks nothing again.
    PressBackKey();
    EXPECT_TRUE(left);
    driver->MenuButtonTapped();
    dialogs->ChooseForfeit();
    EXPECT_FALSE(dialogs->AnyOpen());
    EXPECT_EQ(std::count(dialogs->shown.begin(), dialogs->shown.end(), "GameOver"), 1);
    EXPECT_EQ(std::count(dialogs->shown.begin(), dialogs->shown.end(), "Forfeit"), 1);
}

TEST_F(GameSceneTest, TheBackKeyClosesTheTopmostDialogAndNeverStacksASecondMenu) {
    BuildScene(GameMode::Standard);
    PlayUntil([&] { return PersonActs(GameStage::Draw); });
    // No dialog: the back key opens the menu; again: the menu closes and the game goes on.
    PressBackKey();
    ASSERT_EQ(dialogs->open.size(), 1u);
    EXPECT_EQ(dialogs->Top(), "Menu");
    PressBackKey();
    EXPECT_FALSE(dialogs->AnyOpen());
    EXPECT_EQ(driver->Board()->Stage(), GameStage::Draw);
    EXPECT_EQ(dialogs->Count("Menu"), 1);
    // The menu's forfeit asks; the back key keeps playing.
    PressBackKey();
    dialogs->ChooseForfeit();
    ASSERT_EQ(dialogs->open.size(), 1u);
    EXPECT_EQ(dialogs->Top(), "Forfeit");
    PressBackKey();
    EXPECT_FALSE(dialogs->AnyOpen());
    EXPECT_EQ(driver->Board()->Stage(), GameStage::Draw);
    EXPECT_EQ(dialogs->Count("Forfeit"), 1);
    EXPECT_EQ(dialogs->Count("Menu"), 2);

    // While the score card is open the back key closes it, and the next hand is dealt.
    PlayUntil([&] { return dialogs->Top() == "ScoreCard"; });
    const int hands = driver->Board()->ScoreCard()->HandCount();
    PressBackKey();
    EXPECT_FALSE(dialogs->AnyOpen());
    EXPECT_EQ(dialogs->Count("Menu"), 2);
    Seconds(3);
    EXPECT_EQ(driver->Board()->ScoreCard()->HandCount(), hands);
    EXPECT_EQ(driver->Board()->CurrentRound(), hands + 1);
}

TEST_F(GameSceneTest, TheMenusReturnToTheMainMenuLeavesTheGameAsItWasSaved) {
    BuildScene(GameMode::Standard);
    PlayUntil([&] { return PersonActs(GameStage::Meld); });
    const GameStage stage = driver->Board()->Stage();
    const int hand = HandSize(PlayerId::One);
    driver->MenuButtonTapped();
    dialogs->ChooseReturnToMain();
    EXPECT_TRUE(left);
    EXPECT_FALSE(dialogs->AnyOpen());
    EXPECT_FALSE(driver->HasGameOver());
    // The saved game is the one left: a new start resumes it at the same stage and hand.
    Rebuild(true);
    Seconds(1);
    ASSERT_TRUE(driver->Board());
    EXPECT_EQ(driver->Board()->Stage(), stage);
    EXPECT_TRUE(PersonActs(GameStage::Meld));
    EXPECT_EQ(HandSize(PlayerId::One), hand);
}

TEST_F(GameSceneTest, TheJokerPowerupIsOfferedOnlyInThePersonsOwnTurnWithAJokerInTheBalance) {
    BuildScene(GameMode::Standard);
    PlayUntil([&] { return PersonActs(GameStage::Draw); });
    EXPECT_FALSE(driver->JokerPowerupOffered()) << "no joker in the balance";
    CurrencyManager::AddJokers(1, true);
    ASSERT_TRUE(driver->Board()->CanAddJoker(PlayerId::One));
    EXPECT_TRUE(driver->JokerPowerupOffered());
    // Its first offer on this device is introduced by its notice, once.
    Frame();
    EXPECT_EQ(dialogs->Top(), "JokerIntro");
    EXPECT_TRUE(StorageManager::LocalFlag(GameSceneScript::JOKER_INTRO_FLAG));
    dialogs->CloseTopmost();
    const int hand = HandSize(PlayerId::One);
    driver->JokerButtonTapped();
    driver->ConfirmJokerTapped();
    EXPECT_EQ(HandSize(PlayerId::One), hand + 1);
    EXPECT_EQ(CurrencyManager::CurrentJokerBalance(), 0);
    Seconds(1);
    // Still the person's draw, input on, and the table shows the new joker.
    EXPECT_TRUE(PersonActs(GameStage::Draw));
    EXPECT_EQ(TableBoardCheck::Disagreement(*view, *driver->Board()), "");
    // During a computer's turn it is not offered, whatever the balance.
    CurrencyManager::AddJokers(1, true);
    PlayUntil([&] { return driver->Loop()->ComputingMove(); });
    EXPECT_FALSE(driver->JokerPowerupOffered());
    const int computerHand = HandSize(driver->Board()->CurrentPlayer());
    driver->ConfirmJokerTapped();
    EXPECT_EQ(HandSize(driver->Board()->CurrentPlayer()), computerHand);
    EXPECT_EQ(CurrencyManager::CurrentJokerBalance(), 1);
    EXPECT_EQ(dialogs->Count("JokerIntro"), 1);
}

TEST_F(GameSceneTest, TheIntroductionHoldsTheFirstDealUntilItCloses) {
    Vantrel::GameAccessLayer::UpdateCurrentGame(Vantrel::GameType::Tutorial);
    BuildScene(GameMode::Standard);
    dialogs->introAvailable = true;
    Seconds(1);
    ASSERT_EQ(dialogs->Top(), "GameIntro");
    ASSERT_TRUE(driver->Board());
    EXPECT_EQ(driver->Board()->Stage(), GameStage::Deal);
    EXPECT_TRUE(StorageManager::LocalFlag(GameSceneScript::GAME_INTRO_FLAG));
    dialogs->CloseTopmost();
    Seconds(3);
    EXPECT_GE(driver->Board()->Stage(), GameStage::Draw);
    EXPECT_EQ(driver->Board()->CurrentRound(), 1);
}

TEST_F(GameSceneTest, AResumedGameGoesOnAtItsStageAndKeepsThePersonsOrderOfTheHand) {
    BuildScene(GameMode::Standard);
    PlayUntil([&] { return PersonActs(GameStage::Meld); });
    // The person drags the first card of the hand to the right end: the board takes
    // the order, and the saved game keeps it.
    CardFanController* hand = view->HandFan(PlayerId::One);
    auto cards = hand->Cards();
    ASSERT_GE(cards.size(), 3u);
    const auto moved = cards.front()->Card();
    Engine::Vector2 from = view->ScreenPointOfCard(cards.front());
    from.x -= 40;
    Engine::Vector2 to = view->ScreenPointOfCard(cards.back());
    to.x += 60;
    app.PointerDown(from);
    Frame();
    for (int step = 1; step <= 8; ++step) {
        app.PointerMove({from.x + (to.x - from.x) * step / 8, from.y + (to.y - from.y) * step / 8});
        Frame();
    }
    app.PointerUp(to);
    Seconds(1);
    auto boardHand = driver->Board()->HandForPlayer(PlayerId::One);
    ASSERT_EQ(boardHand->GetLastCard()->UniqueId(), moved->UniqueId());
    auto saved = Vantrel::GameAccessLayer::SavedGame(Vantrel::GameType::Single);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->HandForPlayer(PlayerId::One)->GetLastCard()->UniqueId(), moved->UniqueId());

    // A new scene resumes it: the person's meld stage, input on, every card in place.
    Rebuild(true);
    Seconds(1);
    ASSERT_TRUE(driver->Board());
    EXPECT_TRUE(PersonActs(GameStage::Meld));
    EXPECT_EQ(driver->Board()->HandForPlayer(PlayerId::One)->GetLastCard()->UniqueId(), moved->UniqueId());
    EXPECT_EQ(TableBoardCheck::Disagreement(*view, *driver->Board()), "");
}

TEST_F(GameSceneTest, AGameSavedBeforeAComputersDrawOrAtHandOverResumesThere) {
    BuildScene(GameMode::Standard);
    PlayUntil([&] { return driver->Loop() && driver->Loop()->ComputingMove() && driver->Board()->Stage() == GameStage::Draw; });
    Rebuild(true);
    // The computer's draw is computed in the first frames, without any input.
    Seconds(0.3);
    ASSERT_TRUE(driver->Board());
    EXPECT_TRUE(driver->Loop()->ComputingMove() || driver->Board()->Stage() == GameStage::Meld);
    EXPECT_NE(driver->Board()->CurrentPlayer(), PlayerId::One);

    // Saved at HandOver (the last move of a hand): the hand is scored only after the
    // resume, behind its round-over notice.
    PlayUntil([&] { return driver->Board()->Stage() == GameStage::HandOver; });
    auto saved = Vantrel::GameAccessLayer::SavedGame(Vantrel::GameType::Single);
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->Stage(), GameStage::HandOver);
    const int hands = saved->ScoreCard()->HandCount();
    Rebuild(true);
    Seconds(0.3);
    EXPECT_EQ(dialogs->Top(), "RoundOver");
    EXPECT_EQ(driver->Board()->ScoreCard()->HandCount(), hands + 1);
}

class WholeGameTest : public GameSceneTest, public ::testing::WithParamInterface<GameMode> {};

TEST_P(WholeGameTest, APersonPlaysAWholeGameThroughThePointerAlone) {
    const GameMode mode = GetParam();
    BuildScene(mode);
    AddAutoplayer();
    // Under the last hand's round-over notice the game is already over: no forfeit then.
    int refusedForfeits = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (dialogs->Top() == "RoundOver" && driver->Board()->Stage() == GameStage::GameOver &&
                refusedForfeits == 0) {
                refusedForfeits += !driver->Loop()->CanForfeit() && !driver->Loop()->Forfeit(PlayerId::One);
            }
            return left;
        },
        4 * 3600))
        << autoplayer->Failure();
    EXPECT_EQ(refusedForfeits, 1);
    EXPECT_EQ(driver->Board()->Stage(), GameStage::GameOver);
    EXPECT_TRUE(driver->HasGameOver());
    EXPECT_GT(autoplayer->PersonMoves(), 20);
    EXPECT_GT(autoplayer->PersonMelds(), 0) << "the person laid no meld";
    EXPECT_GT(autoplayer->CheckedMoves(), autoplayer->PersonMoves());
    // The dialogs in order: a score card after every hand but the last, one end.
    const int hands = driver->Board()->ScoreCard()->HandCount();
    int scoreCards = 0, gameOvers = 0, contractRounds = 0;
    for (const auto& name : dialogs->shown) {
        scoreCards += name == "ScoreCard";
        gameOvers += name == "GameOver";
        contractRounds += name == "ContractRound";
    }
    EXPECT_EQ(scoreCards, hands - 1);
    EXPECT_EQ(gameOvers, 1);
    if (mode == GameMode::Contract) {
        EXPECT_EQ(dialogs->shown.front(), "ContractIntro");
        EXPECT_EQ(contractRounds, hands);
    }
}

// The sanitizer build plays the two-seat modes (a three-seat game takes it a minute).
#if defined(__SANITIZE_ADDRESS__)
#define RUMMY_WHOLE_GAME_MODES GameMode::Standard, GameMode::Contract
#else
#define RUMMY_WHOLE_GAME_MODES GameMode::Standard, GameMode::ThreePlayers, GameMode::Contract
#endif
INSTANTIATE_TEST_SUITE_P(EveryMode, WholeGameTest, ::testing::Values(RUMMY_WHOLE_GAME_MODES),
                         [](const auto& info) { return Vantrel::Enums::Name(info.param); });

}  // namespace
