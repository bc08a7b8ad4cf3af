// The difficulty picker of the main menu: its four cards are made once however often
// the menu updates it (the strip built anew, a choice made), a tap stores the card's
// difficulty as the default of new configurations and marks it, the cards show the
// results of the picker's mode, and a game started afterwards is played at the choice.
#include <gtest/gtest.h>

#include <vector>

#include "menu/difficulty_menu_card.h"
#include "menu/difficulty_options.h"
#include "menu/difficulty_options_layout.h"
#include "main_menu_test_support.h"

namespace {

using Vantrel::Difficulty;
using Vantrel::GameMode;

class DifficultyOptionsTest : public MainMenuTest {
protected:
    DifficultyOptionsTest() {
        screenWidth = 480;
        screenHeight = 270;
        drawEvery = 50;
    }
    void SetUp() override {
        MainMenuTest::SetUp();
        StorageManager::SetLocalFlag(MainMenuScript::DISPLAYED_FTUE_FLAG, true);
    }
    DifficultyOptions* Picker() { return script->Difficulties(); }
    DifficultyMenuCard* CardOf(Difficulty difficulty) {
        for (DifficultyMenuCard* card : Picker()->DifficultyCards()) {
            if (card->Difficulty() == difficulty) return card;
        }
        return nullptr;
    }
    std::vector<Difficulty> Chosen() {
        std::vector<Difficulty> chosen;
        for (DifficultyMenuCard* card : Picker()->DifficultyCards()) {
            if (card->Chosen()) chosen.push_back(card->Difficulty());
        }
        return chosen;
    }
    // Every difficulty card object under the picker, however it got there.
    std::size_t CardObjects() {
        std::vector<DifficultyMenuCard*> cards;
        Picker()->Object()->GetComponentsInChildren(cards, true);
        return cards.size();
    }
};

TEST(DifficultyOptionsLayoutTest, TheTablesAreSound) {
    EXPECT_TRUE(DifficultyOptionsLayout::kTable.Problems().empty());
    EXPECT_TRUE(DifficultyOptionsLayout::kCardTable.Problems().empty());
}

TEST_F(DifficultyOptionsTest, TheCardsAreMadeOnceAndATapStoresAndMarksTheChoice) {
    Vantrel::RummyConfiguration().SetDifficulty(Difficulty::Hard);
    OpenMenu();
    ASSERT_NE(Picker(), nullptr);
    ASSERT_EQ(Picker()->DifficultyCards().size(), 4u);
    EXPECT_EQ(Chosen(), std::vector<Difficulty>{Difficulty::Hard});
    // Updates from the menu, from a cancelled question (the strip built anew) and direct.
    Picker()->UpdateGameMode(GameMode::Contract);
    Picker()->UpdateGameMode(GameMode::Standard);
    script->GameTypeSelected(Vantrel::GameType::Single);
    EXPECT_EQ(Picker()->DifficultyCards().size(), 4u);
    EXPECT_EQ(CardObjects(), 4u);

    Tap(CardOf(Difficulty::Expert)->Object());
    EXPECT_EQ(Plays(Sounds::ButtonTap), 1);
    EXPECT_EQ(Vantrel::RummyConfiguration().Difficulty(), Difficulty::Expert);
    EXPECT_EQ(Chosen(), std::vector<Difficulty>{Difficulty::Expert});
    EXPECT_EQ(CardObjects(), 4u);
    // The picker answers the next tap.
    Tap(CardOf(Difficulty::Easy)->Object());
    EXPECT_EQ(Vantrel::RummyConfiguration().Difficulty(), Difficulty::Easy);
    EXPECT_EQ(Scene(), MainMenuScene::kSceneName) << "a choice of difficulty starts no game";

    // A game started from the strip is played at the choice.
    Tap(MainMenuTest::CardOf(GameMode::Standard)->Object());
    AwaitSceneChange();
    EXPECT_EQ(Scene(), GameScene::kTwoPlayerScene);
    Frame(3);
    const auto saved = Vantrel::GameAccessLayer::SavedGame(Vantrel::GameType::Single);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->Config()->Difficulty(), Difficulty::Easy);
}

TEST_F(DifficultyOptionsTest, TheCardsShowTheResultsOfThePickersMode) {
    // Standard: 3 games at Hard, 2 won; ThreePlayers: nothing.
    for (bool won : {true, false, true}) {
        Vantrel::StatisticsAccessLayer::RecordGameStatistics(GameMode::Standard, Difficulty::Hard, won, 0);
    }
    OpenMenu();
    Picker()->UpdateGameMode(GameMode::Standard);
    DifficultyMenuCard* hard = CardOf(Difficulty::Hard);
    EXPECT_TRUE(hard->gameStatsLayer->ActiveSelf());
    EXPECT_FALSE(hard->neverPlayedLayer->ActiveSelf());
    EXPECT_EQ(hard->wonLabel->Text(), "Won 2");
    EXPECT_EQ(hard->lostLabel->Text(), "Lost 1");
    EXPECT_NEAR(hard->winBarTransform->LocalScale().x, 2.f / 3, 1e-5f);
    EXPECT_TRUE(CardOf(Difficulty::Easy)->neverPlayedLayer->ActiveSelf());
    Picker()->UpdateGameMode(GameMode::ThreePlayers);
    EXPECT_TRUE(hard->neverPlayedLayer->ActiveSelf());
    EXPECT_FALSE(hard->gameStatsLayer->ActiveSelf());
    // A game recorded while the menu shows updates the card by itself.
    Vantrel::StatisticsAccessLayer::RecordGameStatistics(GameMode::ThreePlayers, Difficulty::Hard, true, 0);
    Vantrel::StatisticsAccessLayer::RecordExperience(10);
    EXPECT_TRUE(hard->gameStatsLayer->ActiveSelf());
    EXPECT_EQ(hard->wonLabel->Text(), "Won 1");
}

}  // namespace
