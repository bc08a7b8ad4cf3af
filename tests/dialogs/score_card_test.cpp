// The score card and the game-over screen on boards whose hands were scored by hand:
// which hands the rows show and how each mode counts them, the totals, the online
// auto-continue, and what the game-over screen records and offers, above all that it
// always offers a way out, also when the game raised the level.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialog_test_support.h"
#include "dialogs/dialog_look.h"
#include "dialogs/game_over_scene.h"
#include "dialogs/level_up_alert.h"
#include "dialogs/player_info_node.h"
#include "dialogs/score_card_scene.h"
#include "engine/image.h"
#include "engine/text_label.h"
#include "platform/key_value_store.h"
#include "rules/rummy_board.h"
#include "rules/rummy_configuration.h"
#include "services/player_manager.h"
#include "services/statistics_access_layer.h"
#include "widgets/label_fit.h"

namespace {

using Vantrel::GameMode;
using Vantrel::GameType;
using Vantrel::HandScore;
using Vantrel::RummyBoard;

// One scored hand. Entry i of both lists belongs to seat i, so each list needs one number for
// every player of the mode.
struct Hand {
    std::vector<int> meld;
    // Deadwood is given as positive points; whether it is subtracted or shown as it stands is left
    // to the card and the mode.
    std::vector<int> deadwood;
};

/// A board of the mode whose score card holds these hands.
std::shared_ptr<RummyBoard> BoardWith(GameMode mode, const std::vector<Hand>& hands,
                                      GameType type = GameType::Single) {
    auto config = std::make_shared<Vantrel::RummyConfiguration>(mode);
    config->SetType(type);
    auto board = std::make_shared<RummyBoard>(config);
    for (const Hand& hand : hands) {
        // The score is sized by the mode's player count, which the hand's lists have to match.
        auto score = std::make_shared<HandScore>(config->PlayerCount());
        score->SetMeldPoints(hand.meld);
        score->SetHandPoints(hand.deadwood);
        // Hands are recorded in list order, and that order gives them their numbers on the card.
        // An empty list leaves a board on which no hand has been scored.
        board->ScoreCard()->RecordHandScore(score);
    }
    return board;
}

// Turns a column of labels into strings, so that one comparison covers its order, its length and
// its empty rows.
std::vector<std::string> TextsOf(const std::vector<Engine::TextLabel*>& labels) {
    std::vector<std::string> texts;
    for (auto* label : labels) texts.push_back(label->Text());
    return texts;
}

// The boards are filled directly, without playing, and LoadGameProgress then puts them on a card.
// Many checks follow that call without a frame between, so what it shows or records has to be
// there when it returns.
class ScoreCardTest : public DialogTest {};

TEST_F(ScoreCardTest, RowsShowTheLastHandsThatFitAndHowEachModeCountsThem) {
    // Seven hands on six rows: hands 2 to 7. Outside the Contract mode a row is the
    // points melded minus the deadwood, which may be negative.
    std::vector<Hand> seven;
    // Hand h gives the person 10h - h = 9h and the opponent 5 - 30 = -25, so hand 2 shows 18 and
    // hand 7 shows 63.
    for (int h = 1; h <= 7; ++h) seven.push_back({{10 * h, 5}, {h, 30}});
    auto board = BoardWith(GameMode::Standard, seven);
    auto [root, card] = Open<ScoreCardScene>(ScoreCardScene::Template(2));
    card->LoadGameProgress(board);
    ASSERT_EQ(card->roundLabels.size(), 6u);
    EXPECT_EQ(TextsOf(card->roundLabels), (std::vector<std::string>{"2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(TextsOf(card->playerLabels), (std::vector<std::string>{"18", "27", "36", "45", "54", "63"}));
    EXPECT_EQ(TextsOf(card->opponentLabels), (std::vector<std::string>{"-25", "-25", "-25", "-25", "-25", "-25"}));
    // The totals include hand 1, which has no row: 9 x (1 + ... + 7) = 252 and 7 x -25 = -175.
    // Adding up only the visible rows would give 243 and -150.
    EXPECT_EQ(TextsOf(card->totalLabels), (std::vector<std::string>{"252", "-175"}));
    EXPECT_EQ(TextsOf(card->nameLabels), (std::vector<std::string>{"Me", "Computer"}));

    // The Contract mode shows the deadwood only; a shorter game leaves the other rows empty.
    auto contract = BoardWith(GameMode::Contract, {{{0, 0}, {12, 40}}, {{0, 0}, {0, 7}}});
    // The same card is loaded a second time, so the four rows left over from the longer game have
    // to be emptied, not just passed over.
    card->LoadGameProgress(contract);
    EXPECT_EQ(TextsOf(card->roundLabels), (std::vector<std::string>{"1", "2", "", "", "", ""}));
    EXPECT_EQ(TextsOf(card->playerLabels), (std::vector<std::string>{"12", "0", "", "", "", ""}));
    EXPECT_EQ(TextsOf(card->opponentLabels), (std::vector<std::string>{"40", "7", "", "", "", ""}));
    EXPECT_EQ(TextsOf(card->totalLabels), (std::vector<std::string>{"12", "47"}));
    EXPECT_NE(card->goalLabel->Text().find("lowest total"), std::string::npos);
}

TEST_F(ScoreCardTest, ThreePlayersHaveAColumnEachAndNamesTheyCanTellApart) {
    // Each seat's figure is melded points minus deadwood: 20 - 4 = 16, 0 - 18 = -18 and 35 - 0 =
    // 35. The three differ, so swapped columns would be noticed.
    auto board = BoardWith(GameMode::ThreePlayers, {{{20, 0, 35}, {4, 18, 0}}});
    auto [root, card] = Open<ScoreCardScene>(ScoreCardScene::Template(3));
    card->LoadGameProgress(board);
    EXPECT_EQ(TextsOf(card->nameLabels), (std::vector<std::string>{"Me", "Computer 2", "Computer 3"}));
    EXPECT_EQ(card->playerLabels[0]->Text(), "16");
    EXPECT_EQ(card->opponentLabels[0]->Text(), "-18");
    EXPECT_EQ(card->greenLabels[0]->Text(), "35");
    EXPECT_EQ(TextsOf(card->totalLabels), (std::vector<std::string>{"16", "-18", "35"}));
}

// The header row (the hands' column and a name a player) is set in one size, the largest
// at which every name fits its column clear of its neighbours; two seats keep the full size.
TEST_F(ScoreCardTest, TheHeaderRowIsSetInOneSizeThatFitsEveryName) {
    for (GameMode mode : {GameMode::Standard, GameMode::ThreePlayers}) {
        const int players = mode == GameMode::ThreePlayers ? 3 : 2;
        auto board = BoardWith(mode, {});
        for (bool gameOver : {false, true}) {
            // Both branches open the card as a ScoreCardScene, which gives the conditional one
            // type and lets the same checks run on the game-over card.
            auto [root, card] = gameOver ? Open<ScoreCardScene>(GameOverScene::Template(players))
                                         : Open<ScoreCardScene>(ScoreCardScene::Template(players));
            card->LoadGameProgress(board);
            ASSERT_NE(card->handHeader, nullptr);
            std::vector<Engine::TextLabel*> header = card->nameLabels;
            // The hands' header joins the list for the size checks only; the neighbour check below
            // leaves it out and compares the names with each other.
            header.push_back(card->handHeader);
            const int size = card->handHeader->FontSize();
            // Starts far to the left, so the first name has no neighbour to run into.
            float lastRight = -1e9f;
            // Stays true only if every label would still fit one size larger. A single label
            // without that room is enough to make the present size the largest.
            bool roomForMore = true;
            for (Engine::TextLabel* label : header) {
                EXPECT_EQ(label->FontSize(), size) << label->Text() << " with " << players << " players";
                const Engine::Vector2 text = LabelFit::TextSize(label->Font(), size, label->Text());
                const Engine::Vector2 larger = LabelFit::TextSize(label->Font(), size + 1, label->Text());
                const float centre = label->Object()->LocalPosition().x;
                const float width = label->Object()->Size().x;
                EXPECT_LE(text.x, width) << label->Text();
                // The larger text must leave 16 units free: in a column 200 wide it may take up to
                // 184.
                roomForMore = roomForMore && larger.x <= width - 16;
                if (label != card->handHeader) {
                    // The edges are those of the measured text, half its width on either side of
                    // the centre, not those of the box. More than 8 units must lie between two
                    // names.
                    EXPECT_GT(centre - text.x / 2, lastRight + 8) << label->Text() << " runs into the name before it";
                    lastRight = centre + text.x / 2;
                }
            }
            // Two names are held to the full size, so room for a larger one is no fault there.
            // Three names must shrink only as far as needed and stay above the small size.
            if (players == 2) {
                EXPECT_EQ(size, DialogLook::kTextSize);
            } else {
                EXPECT_FALSE(roomForMore) << "a larger size would fit: " << size;
                EXPECT_GT(size, DialogLook::kSmallSize);
            }
            Engine::GameObject::Destroy(root);
            Frame();
        }
    }
}

TEST_F(ScoreCardTest, ContinueReportsOnceAfterTheExit) {
    auto [root, card] = Open<ScoreCardScene>(ScoreCardScene::Template(2));
    card->LoadGameProgress(BoardWith(GameMode::Standard, {{{30, 0}, {0, 12}}}));
    int done = 0;
    card->DialogDone.Add([&, root = root] {
        ++done;
        Engine::GameObject::Destroy(root);
    });
    Seconds(0.5);
    Engine::GameObject* button = Find(root, "Button Continue");
    Tap(button);
    // The second tap comes while the first one's exit is still running, and must neither report
    // early nor start another exit.
    Tap(button);
    EXPECT_EQ(done, 0);
    Seconds(1);
    EXPECT_EQ(done, 1);
}

TEST_F(ScoreCardTest, AnOnlineHandCardContinuesByItselfButTheGameOverCardWaits) {
    auto board = BoardWith(GameMode::Standard, {{{30, 0}, {0, 12}}});
    // The type has to be set before the board is loaded, because MoveTimeActive is checked
    // straight after LoadGameProgress.
    board->Config()->SetType(GameType::Online);
    auto [handRoot, handCard] = Open<ScoreCardScene>(ScoreCardScene::Template(2));
    auto [overRoot, overCard] = Open<GameOverScene>(GameOverScene::Template(2));
    handCard->LoadGameProgress(board);
    overCard->LoadGameProgress(board);
    EXPECT_TRUE(handCard->MoveTimeActive());
    EXPECT_FALSE(overCard->MoveTimeActive());
    int handDone = 0;
    handCard->DialogDone.Add([&] { ++handDone; });
    // The card is still waiting at 29.5 s and has reported by 31 s, a span that holds the end of
    // the wait and the exit after it.
    Idle(29.5);
    EXPECT_EQ(handDone, 0);
    Idle(1.5);
    EXPECT_EQ(handDone, 1);
}

TEST_F(ScoreCardTest, GameOverShowsTheResultAndTheExperienceThenOffersContinue) {
    // 250 or more wins: the person wins at Easy, 60 points, and stays at level 1.
    auto board = BoardWith(GameMode::Standard, {{{260, 0}, {0, 40}}});
    auto [root, screenObject] = Open<GameOverScene>(GameOverScene::Template(2));
    GameOverScene* over = screenObject;
    over->LoadGameProgress(board);
    EXPECT_TRUE(over->winnerTransform->ActiveSelf());
    EXPECT_TRUE(over->gameOverTransform->ActiveSelf());
    EXPECT_EQ(over->wonImage->GetComponent<Engine::Image>()->GetPicture(), over->gameOverImages[GameOverScene::WON]);
    EXPECT_EQ(over->resultLabel->Text(), "You win!");
    EXPECT_EQ(over->XpEarned(), 60);
    // Experience and screen count are stored as soon as the board is loaded, before the entry has
    // shown anything, so leaving early loses neither. Both figures are exact, so the test relies
    // on starting from zero.
    EXPECT_EQ(Vantrel::StatisticsAccessLayer::GetExperience(), 60);
    EXPECT_EQ(Platform::KeyValueStore::Shared().GetInt(GameOverScene::GAME_OVER_COUNT_KEY), 1);
    EXPECT_EQ(over->xpLabel->Text(), "");
    EXPECT_FALSE(over->continueButton->ActiveSelf());
    Seconds(0.6);  // the entry shows the experience
    EXPECT_EQ(over->xpLabel->Text(), "+60 XP");
    ASSERT_TRUE(over->continueButton->ActiveInHierarchy());
    // 60 points fall short of the 100 at which level 2 begins, so no notice stands between the
    // result and the continue button.
    EXPECT_EQ(over->OpenLevelUpAlert(), nullptr);
    int done = 0;
    over->DialogDone.Add([&] { ++done; });
    // No time passes between the tap and the check, unlike on the card between hands, which
    // reports only after its exit.
    Tap(over->continueButton);
    EXPECT_EQ(done, 1) << "the game-over screen reports at once";
    Tap(over->continueButton);
    EXPECT_EQ(done, 1);
}

TEST_F(ScoreCardTest, AGameThatRaisesTheLevelStillEndsThroughTheLevelUpNotice) {
    // Every first tutorial game earns the experience of level 2. The board records it
    // when the game ends, before the screen opens; a board that has not yet is recorded
    // by the screen: either way the screen sees the level rise.
    for (const bool recordedByTheBoard : {true, false}) {
        SCOPED_TRACE(recordedByTheBoard ? "recorded at the end" : "recorded by the screen");
        // Recording the negative of the present experience brings it back to 0. The second pass
        // needs this, since the first one leaves 100 behind.
        Vantrel::StatisticsAccessLayer::RecordExperience(-Vantrel::StatisticsAccessLayer::GetExperience());
        ASSERT_EQ(PlayerManager::GetCurrentLevel(), 1);
        // The person loses here, with -40 against 260, and still earns the 100 points that reach
        // level 2.
        auto board = BoardWith(GameMode::Standard, {{{0, 260}, {40, 0}}}, GameType::Tutorial);
        if (recordedByTheBoard) board->RecordExperience();
        // The current game is made a tutorial first, so that the change to single games at the end
        // can be seen.
        Vantrel::GameAccessLayer::UpdateCurrentGame(GameType::Tutorial);
        auto [root, over] = Open<GameOverScene>(GameOverScene::Template(2));
        over->LoadGameProgress(board);
        EXPECT_EQ(over->wonImage->GetComponent<Engine::Image>()->GetPicture(),
                  over->gameOverImages[GameOverScene::LOST]);
        EXPECT_EQ(over->resultLabel->Text(), "Computer wins");
        EXPECT_EQ(over->XpEarned(), 100);
        EXPECT_EQ(Vantrel::StatisticsAccessLayer::GetExperience(), 100) << "recorded once";
        // The level is already 2 by now, in one pass even before the screen opened, so the earlier
        // level cannot simply be read when the screen loads: 100 points now less the 100 earned
        // gives 0, which is level 1.
        EXPECT_EQ(over->PreviousLevel(), 1);
        EXPECT_EQ(PlayerManager::GetCurrentLevel(), 2);
        EXPECT_EQ(over->playerHeader->levelLabel->Text(), "Level 1") << "the header shows the level before the game";
        Seconds(0.6);
        LevelUpAlert* alert = over->OpenLevelUpAlert();
        ASSERT_NE(alert, nullptr);
        // While the notice is open the continue button stays hidden, so the notice has to be
        // closed first.
        EXPECT_FALSE(over->continueButton->ActiveSelf());
        int levelUps = 0;
        // The listener is added before the header's bar has filled, because the event comes only
        // once the bar is full and the new level is shown.
        over->playerHeader->PlayerInfoLevelUp.Add([&] { ++levelUps; });
        Seconds(1.6);
        EXPECT_EQ(levelUps, 1);
        EXPECT_EQ(over->playerHeader->levelLabel->Text(), "Level 2");
        EXPECT_EQ(alert->levelLabel->Text(), "2");
        Tap(Find(alert->Object(), "Button Continue"));
        // The second lets the notice finish its exit; only then is it gone from the screen and the
        // continue button brought out.
        Seconds(1);
        EXPECT_EQ(over->OpenLevelUpAlert(), nullptr);
        ASSERT_TRUE(over->continueButton->ActiveInHierarchy()) << "the way out";
        int done = 0;
        over->DialogDone.Add([&] { ++done; });
        Tap(over->continueButton);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(Vantrel::GameAccessLayer::GetCurrentGame(), GameType::Single) << "a tutorial leads on to single games";
        // A configuration made with no arguments has to come out as a single game too, so the next
        // game does not start as another tutorial.
        EXPECT_EQ(Vantrel::RummyConfiguration().Type(), GameType::Single);
        Engine::GameObject::Destroy(root);
        Frame();
    }
}

TEST_F(ScoreCardTest, TheThirdGameOverScreenThatIsAWinSetsTheFacebookFlag) {
    struct Case {
        int earlierScreens;
        bool won;
        bool flag;
    };
    // The flag needs both a win and a count that becomes exactly 3. Two earlier screens and a win
    // give 3 and set it; one earlier gives 2, three give 4, and a loss on the third screen leaves
    // it unset.
    const Case cases[] = {{2, true, true}, {1, true, false}, {3, true, false}, {2, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.earlierScreens) + (c.won ? " won" : " lost"));
        // Flag and count outlive a screen, so both are set anew for each case; otherwise the flag
        // from the first case would still be set in the second.
        StorageManager::SetLocalFlag(GameOverScene::FACEBOOK_ENABLE_FLAG, false);
        Platform::KeyValueStore::Shared().SetInt(GameOverScene::GAME_OVER_COUNT_KEY, c.earlierScreens);
        // The winning seat gets 260 points, past the 250 that win, and nobody has deadwood to take
        // off.
        auto board = BoardWith(GameMode::Standard, {{{c.won ? 260 : 0, c.won ? 0 : 260}, {0, 0}}});
        auto [root, over] = Open<GameOverScene>(GameOverScene::Template(2));
        over->LoadGameProgress(board);
        EXPECT_EQ(StorageManager::LocalFlag(GameOverScene::FACEBOOK_ENABLE_FLAG), c.flag);
        // The count goes up after a loss as well, so it counts screens shown and not wins.
        EXPECT_EQ(Platform::KeyValueStore::Shared().GetInt(GameOverScene::GAME_OVER_COUNT_KEY), c.earlierScreens + 1);
        Engine::GameObject::Destroy(root);
    }
}

TEST_F(ScoreCardTest, AForfeitedGameSaysSoEarnsNothingAndOffersContinue) {
    auto board = BoardWith(GameMode::Standard, {{{40, 0}, {0, 12}}});
    // The person gives up while ahead, 40 against -12, so the result has to come from the forfeit
    // and not from the scores.
    board->ForfeitForPlayer(Vantrel::PlayerId::One);
    auto [root, over] = Open<GameOverScene>(GameOverScene::Template(2));
    over->LoadGameProgress(board);
    EXPECT_EQ(over->resultLabel->Text(), "You gave up");
    EXPECT_EQ(over->XpEarned(), 0);
    Seconds(0.6);
    // A game that earned nothing still shows its zero after the entry, where an empty label would
    // look as if the entry had not run.
    EXPECT_EQ(over->xpLabel->Text(), "+0 XP");
    EXPECT_TRUE(over->continueButton->ActiveInHierarchy());
}

TEST_F(ScoreCardTest, LosingToTheThirdPlayerShowsItsOwnPicture) {
    // The third seat wins with 270. A loss to the second seat shows the LOST picture instead, so
    // the choice depends on which seat won and not just on the person losing.
    auto board = BoardWith(GameMode::ThreePlayers, {{{0, 0, 270}, {0, 0, 0}}});
    auto [root, over] = Open<GameOverScene>(GameOverScene::Template(3));
    over->LoadGameProgress(board);
    EXPECT_EQ(over->wonImage->GetComponent<Engine::Image>()->GetPicture(),
              over->gameOverImages[GameOverScene::LOST_TO_THIRD]);
    EXPECT_EQ(over->resultLabel->Text(), "Computer 3 wins");
}

}  // namespace
