// The game scene's dialogs as the back key meets them: it closes the topmost first, as
// that dialog's own close control would; each dialog's completion comes once, after its
// exit; the game-over screen is left only once its way out shows; the in-game menu's
// ways out each reach the owner once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialogs/dialog_test_support.h"
#include "dialogs/game_over_scene.h"
#include "engine/game_object.h"
#include "rules/meld_test_support.h"
#include "rules/rummy_board.h"
#include "rules/rummy_configuration.h"
#include "shell/game_dialog_set.h"
#include "shell/game_menu_scene.h"

namespace {

using Vantrel::GameMode;

class GameDialogSetTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        board = std::make_shared<Vantrel::RummyBoard>(std::make_shared<Vantrel::RummyConfiguration>(GameMode::Standard));
        board->StartNewHand();
        board->DiscardUpturnCard();
        dialogs = std::make_unique<GameDialogSet>(screen, 2);
    }
    std::function<void()> Note(const std::string& what) {
        return [this, what] { done.push_back(what); };
    }

    std::shared_ptr<Vantrel::RummyBoard> board;
    std::unique_ptr<GameDialogSet> dialogs;
    std::vector<std::string> done;
};

TEST_F(GameDialogSetTest, TheBackKeyClosesTheTopmostDialogFirst) {
    dialogs->ShowScoreCard(board, Note("ScoreCard"));
    std::vector<bool> answers;
    dialogs->ShowForfeitQuestion([&answers](bool forfeit) { answers.push_back(forfeit); });
    Seconds(1);
    ASSERT_EQ(dialogs->OpenNames().size(), 2u);
    // The question goes first, as its "keep playing" would; the score card stays.
    EXPECT_TRUE(dialogs->CloseTopmost());
    Seconds(1.5);
    EXPECT_EQ(answers, std::vector<bool>{false});
    ASSERT_EQ(dialogs->OpenNames().size(), 1u);
    EXPECT_TRUE(done.empty());
    // Then the score card, as its continue button would; its completion comes once.
    EXPECT_TRUE(dialogs->CloseTopmost());
    EXPECT_TRUE(dialogs->CloseTopmost());
    Seconds(1.5);
    EXPECT_EQ(done, std::vector<std::string>{"ScoreCard"});
    EXPECT_FALSE(dialogs->AnyOpen());
    EXPECT_FALSE(dialogs->CloseTopmost());
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(GameDialogSetTest, TheMenuClosesByTheBackKeyAndItsForfeitAndReturnReachTheOwner) {
    std::vector<bool> answers;
    const auto openMenu = [&] {
        dialogs->ShowGameMenu(Note("Main"), [&] {
            done.push_back("Forfeit");
            dialogs->ShowForfeitQuestion([&answers](bool forfeit) { answers.push_back(forfeit); });
        });
        Seconds(1);
        EXPECT_EQ(dialogs->OpenNames(), std::vector<std::string>{"GameMenuScene"});
        return screen->GetComponentInChildren<GameMenuScene>();
    };
    // The back key closes the menu and nothing else follows.
    openMenu();
    EXPECT_TRUE(dialogs->CloseTopmost());
    Seconds(1.5);
    EXPECT_FALSE(dialogs->AnyOpen());
    EXPECT_TRUE(done.empty());

    // Its forfeit opens the question over it; the menu goes by itself, the question stays
    // until the back key keeps playing.
    openMenu()->ForfeitTapped();
    ASSERT_EQ(dialogs->OpenNames().size(), 2u);
    EXPECT_EQ(dialogs->OpenNames()[0], "GameMenuScene");
    Seconds(1.5);
    ASSERT_EQ(dialogs->OpenNames().size(), 1u);
    EXPECT_NE(dialogs->OpenNames()[0], "GameMenuScene");
    EXPECT_TRUE(dialogs->CloseTopmost());
    Seconds(1.5);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(dialogs->AnyOpen());

    // Its return to the main menu: the menu is gone when the owner leaves.
    openMenu()->ReturnToMainTapped();
    EXPECT_FALSE(dialogs->AnyOpen());
    Seconds(1.5);
    EXPECT_EQ(done, (std::vector<std::string>{"Forfeit", "Main"}));
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(GameDialogSetTest, NoticesCloseByTheBackKeyAndTheContractRoundsToo) {
    dialogs->ShowRoundOver(Note("RoundOver"));
    dialogs->ShowContractRound(board, Note("ContractRound"));
    Seconds(1);
    dialogs->CloseTopmost();
    Seconds(1.5);
    EXPECT_EQ(done, std::vector<std::string>{"ContractRound"});
    dialogs->CloseTopmost();
    Seconds(2);
    EXPECT_EQ(done, (std::vector<std::string>{"ContractRound", "RoundOver"}));
    EXPECT_FALSE(dialogs->AnyOpen());
}

TEST_F(GameDialogSetTest, TheGameOverScreenIsLeftOnlyOnceItsWayOutShows) {
    board->ForfeitForPlayer(Vantrel::PlayerId::One);
    dialogs->ShowGameOver(board, Note("GameOver"));
    // At once the screen is still coming in and offers no way out: the back key waits.
    dialogs->CloseTopmost();
    Frame();
    EXPECT_TRUE(done.empty());
    EXPECT_TRUE(dialogs->AnyOpen());
    // Once it has come in and shown the experience (and any level-up notice has been
    // closed by the back key too), the back key leaves it.
    for (int press = 0; press < 20 && done.empty(); ++press) {
        Seconds(0.5);
        dialogs->CloseTopmost();
    }
    Seconds(1);
    EXPECT_EQ(done, std::vector<std::string>{"GameOver"});
    EXPECT_FALSE(dialogs->AnyOpen());
}

TEST_F(GameDialogSetTest, TheRoundOverBannerPaintsTheGameOverScreensPicturesWhilePassing) {
    const auto painted = [] {
        std::vector<bool> each;
        for (auto image : GameOverScene::kResultImages) each.push_back(GameOverScene::IsResultPicturePainted(image));
        return each;
    };
    ASSERT_EQ(painted(), std::vector<bool>(3, false));
    dialogs->ShowRoundOver(Note("RoundOver"));
    Frame();
    EXPECT_EQ(painted(), std::vector<bool>(3, false)) << "the banner's first frames only draw it";
    Frame(4);
    EXPECT_EQ(painted(), std::vector<bool>(3, true));
    Seconds(5);
    ASSERT_EQ(done, std::vector<std::string>{"RoundOver"});
    // The screen shows the pictures painted ahead, at the size of its picture.
    dialogs->ShowGameOver(board, Note("GameOver"));
    auto* over = screen->GetComponentInChildren<GameOverScene>();
    ASSERT_NE(over, nullptr);
    ASSERT_EQ(over->gameOverImages.size(), 3u);
    for (auto image : GameOverScene::kResultImages) {
        EXPECT_EQ(over->gameOverImages[image], GameOverScene::ResultPicture(image));
        EXPECT_EQ(over->gameOverImages[image]->width, static_cast<int>(over->wonImage->Size().x));
    }
}

TEST_F(GameDialogSetTest, TheLayoffChoiceOffersItsButtonsOnceInAndAnswersTheBackKeyWithNoMeld) {
    using MeldTestSupport::MeldOf;
    std::vector<std::shared_ptr<Vantrel::RummyMeld>> answers;
    const auto note = [&answers](const std::shared_ptr<Vantrel::RummyMeld>& meld) { answers.push_back(meld); };
    const auto run = MeldOf("4H,5H,6H");
    const auto set = MeldOf("7C,7D,7S");
    EXPECT_FALSE(dialogs->ShowLayoffChoice({run}, note)) << "one meld needs no choice";
    EXPECT_FALSE(dialogs->AnyOpen());

    ASSERT_TRUE(dialogs->ShowLayoffChoice({run, set}, note));
    EXPECT_FALSE(dialogs->LayoffChoicePoint(set->UniqueId())) << "not while it comes in";
    Seconds(1.5);
    const auto point = dialogs->LayoffChoicePoint(set->UniqueId());
    ASSERT_TRUE(point);
    EXPECT_FALSE(dialogs->LayoffChoicePoint(MeldOf("9S,10S,JS")->UniqueId()));
    // The point is the second meld's button: a tap there chooses the set.
    Engine::GameObject* button = screen->FindInChildren("Button This meld 2");
    ASSERT_NE(button, nullptr);
    EXPECT_NEAR(point->x, button->LocalToWorld().Apply({0, 0}).x, 0.5f);
    app.PointerDown(*point);
    Frame();
    app.PointerUp(*point);
    Seconds(1.5);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], set);
    EXPECT_FALSE(dialogs->AnyOpen());

    // The back key leaves without a meld, once.
    ASSERT_TRUE(dialogs->ShowLayoffChoice({run, set}, note));
    Seconds(1);
    EXPECT_TRUE(dialogs->CloseTopmost());
    EXPECT_FALSE(dialogs->LayoffChoicePoint(run->UniqueId())) << "not while it leaves";
    EXPECT_TRUE(dialogs->CloseTopmost());
    Seconds(1.5);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1], nullptr);
    EXPECT_FALSE(dialogs->AnyOpen());
}

TEST_F(GameDialogSetTest, TheJokerNoticeAndTheIntroductionCloseByTheBackKey) {
    dialogs->ShowJokerIntro(Note("JokerIntro"));
    EXPECT_TRUE(dialogs->ShowGameIntro(Note("GameIntro")));
    Seconds(1);
    dialogs->CloseTopmost();
    Seconds(1.5);
    EXPECT_EQ(done, std::vector<std::string>{"GameIntro"});
    dialogs->CloseTopmost();
    Seconds(1.5);
    EXPECT_EQ(done, (std::vector<std::string>{"GameIntro", "JokerIntro"}));
    EXPECT_FALSE(dialogs->AnyOpen());
}

}  // namespace
