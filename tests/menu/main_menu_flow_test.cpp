// The main menu's flow: which screen it opens with (the first-time screen or the strip,
// and the strip's order and resume views, Contract included), the first-time screen's
// tutorial and skip, the question asked before a new game replaces the saved one
// (cancel, new, resume, and a new game taken back by cancel), and the strip's buttons
// locked after a tap.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/image.h"
#include "engine/text_label.h"
#include "menu/menu_background.h"
#include "services/settings_access_layer.h"
#include "table/game_scene_script.h"
#include "menu/difficulty_options.h"
#include "menu/game_in_progress_alert.h"
#include "menu/game_in_progress_layout.h"
#include "menu/game_type_options_layout.h"
#include "menu/main_menu_layout.h"
#include "main_menu_test_support.h"

namespace {

using Vantrel::GameAccessLayer;
using Vantrel::GameMode;
using Vantrel::GameType;

// The helpers work on the menu that script points to, and OpenMenu alone sets that pointer. After
// a change to a game scene or a TearDown it still points to the old menu, so a test must call
// OpenMenu again before it uses them.
class MainMenuFlowTest : public MainMenuTest {
protected:
    // Many frames and scene changes, no pixels looked at: a small screen, drawn now and then.
    MainMenuFlowTest() {
        // Set in the constructor because gtest runs it before SetUp, so the values are in place
        // when the base fixture starts.
        screenWidth = 480;
        screenHeight = 270;
        drawEvery = 50;
    }
    // Needs the first-time screen as the current menu. The part is looked up by its name in the
    // layout table, so a renamed part needs no change here.
    void TapFirstTime(GameTypeOptionsLayout::FirstTimeId id) {
        Tap(script->CurrentMenu()->FindInChildren(GameTypeOptionsLayout::kFirstTimeTable.Part(id).name));
    }
    /// Taps a mode card and lets the question enter.
    void ChooseMode(GameMode mode) {
        // CardOf gives null when no strip is shown, so the caller must have the strip open.
        Tap(CardOf(mode)->Object());
        Frame(kPopFrames);
    }
    // Needs an open question, since InProgressAlert() is null without one. During the exit
    // animation the question still exists, so its buttons can be found and tapped until it has
    // gone.
    Engine::GameObject* AlertButton(GameInProgressLayout::Id id) {
        return script->InProgressAlert()->Object()->FindInChildren(GameInProgressLayout::kTable.Part(id).name);
    }
    // Gives one entry for each button found under the current menu. For the strip that makes
    // three: its two cards and the Contract card beside them. Buttons of the header and of the
    // question are not counted.
    std::vector<bool> StripButtonsInteractable() {
        std::vector<Engine::Button*> buttons;
        script->CurrentMenu()->GetComponentsInChildren(buttons, true);
        std::vector<bool> live;
        for (Engine::Button* button : buttons) live.push_back(button->Interactable());
        return live;
    }
};

// A plain TEST, as the tables can be checked without an app or a store. The other tests find their
// objects by names from these tables, so an unsound table can make those fail too.
TEST(MainMenuLayoutsTest, TheTablesAreSound) {
    EXPECT_TRUE(MainMenuLayout::kTable.Problems().empty());
    EXPECT_TRUE(GameTypeOptionsLayout::kStripTable.Problems().empty());
    EXPECT_TRUE(GameTypeOptionsLayout::kFirstTimeTable.Problems().empty());
    EXPECT_TRUE(GameInProgressLayout::kTable.Problems().empty());
}

// Any one of level two, the skip flag or a saved game is enough to bring the strip, and the
// first-time screen needs all three to be absent. "level 1 with a Standard game" shows this for
// the save: level and flag are both false, yet the strip comes, with Standard marked to resume.
TEST_F(MainMenuFlowTest, TheFirstScreenDependsOnLevelFlagAndSavedGame) {
    struct Case {
        const char* what;
        bool levelTwo;
        bool skipped;
        std::optional<GameMode> saved;
        bool firstTime;
        // Stays empty for the first-time screen, because StripCards returns no cards when Strip()
        // is null.
        std::vector<Shown> strip;
        // Kept apart from the strip's list because the Contract card is not among MainMenuCards().
        // A saved Contract game therefore leaves the order plain and marks only that card.
        bool contractResume;
    };
    const std::vector<Shown> plain = {{GameMode::Standard, false}, {GameMode::ThreePlayers, false}};
    const std::vector<Case> cases = {
        {"a new player", false, false, std::nullopt, true, {}, false},
        {"skipped before", false, true, std::nullopt, false, plain, false},
        {"level 2", true, false, std::nullopt, false, plain, false},
        {"level 1 with a Standard game", false, false, GameMode::Standard, false,
         {{GameMode::Standard, true}, {GameMode::ThreePlayers, false}}, false},
        {"a three-player game", true, true, GameMode::ThreePlayers, false,
         {{GameMode::ThreePlayers, true}, {GameMode::Standard, false}}, false},
        {"a Contract game", true, true, GameMode::Contract, false, plain, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a store without the level, flag and save of the one before. The first
        // TearDown pairs with the SetUp gtest has already run, and the last SetUp pairs with
        // gtest's own TearDown.
        TearDown();
        SetUp();
        // The player's state has to be written after SetUp, which restarts the store, and before
        // OpenMenu, so that the menu finds it when it picks its screen.
        if (c.levelTwo) ReachLevelTwo();
        if (c.skipped) StorageManager::SetLocalFlag(MainMenuScript::DISPLAYED_FTUE_FLAG, true);
        if (c.saved) SaveGameOf(*c.saved);
        OpenMenu();
        EXPECT_EQ(ShowsFirstTimeScreen(), c.firstTime);
        EXPECT_EQ(StripCards(), c.strip);
        if (!c.firstTime) {
            // An ASSERT, since the next line dereferences the card. It ends the whole test, so the
            // cases after a failing one do not run.
            ASSERT_NE(CardOf(GameMode::Contract), nullptr);
            EXPECT_EQ(CardOf(GameMode::Contract)->IsResume(), c.contractResume);
        }
        // The difficulty picker goes with the strip, not with the first-time screen.
        EXPECT_EQ(script->Difficulties() && script->Difficulties()->Object()->ActiveSelf(), !c.firstTime);
    }
}

// The two halves start from the same new player and differ in the button tapped. Playing leaves
// the skip flag unset, while skipping stores it.
TEST_F(MainMenuFlowTest, TheFirstTimeScreenPlaysTheTutorialOrIsSkippedForGood) {
    OpenMenu();
    ASSERT_TRUE(ShowsFirstTimeScreen());
    TapFirstTime(GameTypeOptionsLayout::FirstTimeId::PlayButton);
    AwaitSceneChange();
    EXPECT_EQ(Scene(), GameScene::kTwoPlayerScene);
    EXPECT_EQ(GameAccessLayer::GetCurrentGame(), GameType::Tutorial);
    EXPECT_EQ(GameAccessLayer::GetCurrentGameMode(), GameMode::Standard);
    EXPECT_FALSE(GameAccessLayer::GetLoadSavedGame());
    // A configuration built without arguments takes its type from the current game: Tutorial here,
    // and Single once the strip has taken over.
    Vantrel::RummyConfiguration defaults;
    EXPECT_EQ(defaults.Difficulty(), Vantrel::Difficulty::Easy);
    EXPECT_EQ(defaults.Type(), GameType::Tutorial);
    EXPECT_FALSE(StorageManager::LocalFlag(MainMenuScript::DISPLAYED_FTUE_FLAG));

    // Skipping leads to the strip, and the screen does not come back.
    TearDown();
    SetUp();
    OpenMenu();
    TapFirstTime(GameTypeOptionsLayout::FirstTimeId::SkipButton);
    EXPECT_EQ(Plays(Sounds::ButtonTap), 1);
    EXPECT_TRUE(StorageManager::LocalFlag(MainMenuScript::DISPLAYED_FTUE_FLAG));
    EXPECT_EQ(GameAccessLayer::GetCurrentGame(), GameType::Single);
    // Standard and ThreePlayers; the Contract card is not part of this count.
    EXPECT_EQ(StripCards().size(), 2u);
    // Loads the scene again on the same store, with no TearDown between, so the stored flag has to
    // keep the first-time screen away.
    OpenMenu();
    EXPECT_FALSE(ShowsFirstTimeScreen());
    ASSERT_NE(Strip(), nullptr);
    // The game the strip then starts is a plain one: no tutorial's head start.
    Tap(CardOf(GameMode::Standard)->Object());
    AwaitSceneChange();
    Frame(5);
    // The test saves nothing itself here: the board read back is the one the game scene stored for
    // its new game.
    const auto board = GameAccessLayer::SavedGame(GameType::Single);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->Config()->Type(), GameType::Single);
    // One score for each of the two players, both at zero.
    EXPECT_EQ(board->PlayerScores(), std::vector<int>({0, 0}));
}

// The menu starts on the first-time screen and has to change to the strip while it is open,
// without the scene being loaded again.
TEST_F(MainMenuFlowTest, ReachingLevelTwoOnTheFirstTimeScreenShowsTheStrip) {
    OpenMenu();
    ASSERT_TRUE(ShowsFirstTimeScreen());
    // Adds 150 experience, above the 100 at which level 2 starts. No frame runs before the checks,
    // so the screen must be exchanged within this call.
    ReachLevelTwo();
    EXPECT_NE(Strip(), nullptr);
    EXPECT_EQ(GameAccessLayer::GetCurrentGame(), GameType::Single);
    EXPECT_EQ(Vantrel::RummyConfiguration().Type(), GameType::Single);
    // Later experience leaves the strip alone.
    GameTypeOptions* strip = Strip();
    // Brings the total to 160. The pointer comparison below shows that the strip was kept and not
    // built anew.
    Vantrel::StatisticsAccessLayer::RecordExperience(10);
    EXPECT_EQ(Strip(), strip);
}

TEST_F(MainMenuFlowTest, AModeCardStartsItsGameWhenNoGameIsSaved) {
    for (GameMode mode : {GameMode::Standard, GameMode::ThreePlayers, GameMode::Contract}) {
        SCOPED_TRACE(Vantrel::Enums::Name(mode));
        TearDown();
        SetUp();
        StorageManager::SetLocalFlag(MainMenuScript::DISPLAYED_FTUE_FLAG, true);
        OpenMenu();
        Tap(CardOf(mode)->Object());
        // Expected to be one in every round, so the count has to start afresh with the fixture.
        EXPECT_EQ(Plays(Sounds::ButtonTap), 1);
        // While the scene fades over, nothing of the menu answers a tap.
        ASSERT_EQ(Scene(), MainMenuScene::kSceneName);
        EXPECT_TRUE(script->LoadingGame());
        std::vector<Engine::Button*> buttons;
        // Searches from the menu's own object and not from CurrentMenu(), so the header's buttons
        // are covered as well as the strip's.
        script->Object()->GetComponentsInChildren(buttons, true);
        // Without this the loop below would pass on an empty list.
        EXPECT_FALSE(buttons.empty());
        for (Engine::Button* button : buttons) EXPECT_FALSE(button->Interactable()) << button->Object()->Name();
        AwaitSceneChange();
        // The scene follows from the number of players, so Standard and Contract share the
        // two-player scene and ThreePlayers has its own.
        EXPECT_EQ(Scene(), GameScene::SceneForMode(Vantrel::RummyConfiguration::PlayerCountForMode(mode)));
        EXPECT_EQ(GameAccessLayer::GetCurrentGameMode(), mode);
        EXPECT_FALSE(GameAccessLayer::GetLoadSavedGame());
    }
}

TEST_F(MainMenuFlowTest, TheQuestionBeforeANewGameCancelsStartsOrResumes) {
    struct Case {
        const char* what;
        GameMode saved;
        GameMode chosen;
        // Tapped one after another with no wait between, so a second tap arrives before the first
        // has taken effect and can overrule it.
        std::vector<GameInProgressLayout::Id> taps;
        // Empty: the menu stays.
        std::string scene;
        bool resume;
        // The mode current at the end. Choosing a card already sets it, and cancelling does not
        // put it back; resuming changes it to the saved game's mode.
        GameMode playing;
    };
    using GameInProgressLayout::Id;
    // In "new game then cancel" Standard is saved and Contract chosen: the second tap takes the
    // new game back, the menu stays and Contract remains current. In "cancel then resume" Contract
    // is saved and ThreePlayers chosen: the resume wins, the two-player scene opens and the
    // current mode returns to Contract.
    const std::vector<Case> cases = {
        {"cancel", GameMode::ThreePlayers, GameMode::Standard, {Id::CancelButton}, "", false, GameMode::Standard},
        {"new game", GameMode::ThreePlayers, GameMode::Standard, {Id::NewButton}, GameScene::kTwoPlayerScene, false,
         GameMode::Standard},
        {"resume", GameMode::ThreePlayers, GameMode::Standard, {Id::ResumeButton}, GameScene::kThreePlayerScene, true,
         GameMode::ThreePlayers},
        {"new game then cancel", GameMode::Standard, GameMode::Contract, {Id::NewButton, Id::CancelButton}, "",
         false, GameMode::Contract},
        {"cancel then resume", GameMode::Contract, GameMode::ThreePlayers, {Id::CancelButton, Id::ResumeButton},
         GameScene::kTwoPlayerScene, true, GameMode::Contract},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        StorageManager::SetLocalFlag(MainMenuScript::DISPLAYED_FTUE_FLAG, true);
        const auto saved = SaveGameOf(c.saved);
        OpenMenu();
        ChooseMode(c.chosen);
        ASSERT_NE(script->InProgressAlert(), nullptr);
        EXPECT_EQ(Scene(), MainMenuScene::kSceneName);
        // The taps after the first catch the buttons on their way out.
        for (Id tap : c.taps) TapObject(AlertButton(tap));
        // First the question's exit, then the fade. The choice takes effect only after the exit,
        // which is why a later tap can still change it, so waiting for the fade alone could be too
        // short.
        Frame(kPopFrames);
        AwaitSceneChange();
        if (c.scene.empty()) {
            EXPECT_EQ(Scene(), MainMenuScene::kSceneName);
            EXPECT_EQ(script->InProgressAlert(), nullptr);
            // Back at a strip whose buttons answer again; the saved game is untouched.
            ASSERT_NE(Strip(), nullptr);
            for (bool live : StripButtonsInteractable()) EXPECT_TRUE(live);
            // Read from the store again, to show that tapping New and then Cancel has not dropped
            // or replaced the saved game.
            const auto still = GameAccessLayer::SavedGame(GameType::Single);
            ASSERT_NE(still, nullptr);
            EXPECT_EQ(still->Config()->Variant(), c.saved);
        } else {
            EXPECT_EQ(Scene(), c.scene);
            // Tells a resumed game from a new one, which the scene alone cannot do when both modes
            // are played by two.
            EXPECT_EQ(GameAccessLayer::GetLoadSavedGame(), c.resume);
        }
        EXPECT_EQ(GameAccessLayer::GetCurrentGameMode(), c.playing);
    }
}

// The skip flag is never set here, so it is the saved tutorial that brings the strip. The new game
// then has to replace that save and carry the type Single.
TEST_F(MainMenuFlowTest, ATutorialLeftUnfinishedMakesNoTutorialOfTheStripsNewGames) {
    // The tutorial was started and left by the in-game menu: its game is saved.
    OpenMenu();
    TapFirstTime(GameTypeOptionsLayout::FirstTimeId::PlayButton);
    AwaitSceneChange();
    ASSERT_EQ(Scene(), GameScene::kTwoPlayerScene);
    Frame(3);
    // A tutorial is found under GameType::Single too; the type in its configuration is what tells
    // it from a plain game.
    const auto tutorial = GameAccessLayer::SavedGame(GameType::Single);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->Config()->Type(), GameType::Tutorial);
    OpenMenu();
    ASSERT_NE(Strip(), nullptr) << "the game to resume comes first";
    // The tutorial is played in Standard mode, so the Standard card offers to resume it.
    EXPECT_TRUE(CardOf(GameMode::Standard)->IsResume());
    ChooseMode(GameMode::ThreePlayers);
    TapObject(AlertButton(GameInProgressLayout::Id::NewButton));
    Frame(kPopFrames);
    AwaitSceneChange();
    ASSERT_EQ(Scene(), GameScene::kThreePlayerScene);
    EXPECT_EQ(GameAccessLayer::GetCurrentGame(), GameType::Single);
    Frame(3);
    // The same slot that held the tutorial now has to hold the new three-player game.
    const auto game = GameAccessLayer::SavedGame(GameType::Single);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Config()->Variant(), GameMode::ThreePlayers);
    EXPECT_EQ(game->Config()->Type(), GameType::Single);
}

// The saved mode's card and the other cards behave differently: Standard raises the question
// because a Contract game is saved, while the Contract card goes straight to its scene.
TEST_F(MainMenuFlowTest, AResumeCardResumesAtOnceAndATapLocksEveryButtonOfTheStrip) {
    StorageManager::SetLocalFlag(MainMenuScript::DISPLAYED_FTUE_FLAG, true);
    SaveGameOf(GameMode::Contract);
    OpenMenu();
    // A new game first: the question opens and the strip no longer answers.
    ChooseMode(GameMode::Standard);
    ASSERT_NE(script->InProgressAlert(), nullptr);
    const std::vector<bool> live = StripButtonsInteractable();
    // Comparing whole vectors checks the number of buttons as well as their state.
    EXPECT_EQ(live, std::vector<bool>(3, false));
    script->InProgressAlert()->CancelSelected();
    Frame(kPopFrames);
    // The question must be gone before the Contract card is tapped, as the strip is locked while
    // it is open.
    ASSERT_EQ(script->InProgressAlert(), nullptr);

    // The Contract card shows the saved game: a tap resumes it without a question.
    ASSERT_TRUE(CardOf(GameMode::Contract)->IsResume());
    Tap(CardOf(GameMode::Contract)->Object());
    AwaitSceneChange();
    EXPECT_EQ(Scene(), GameScene::kTwoPlayerScene);
    EXPECT_TRUE(GameAccessLayer::GetLoadSavedGame());
    EXPECT_EQ(GameAccessLayer::GetCurrentGameMode(), GameMode::Contract);
}

TEST_F(MainMenuFlowTest, TheBackKeyCancelsTheQuestionAndClosesTheDialogsOfTheHeader) {
    StorageManager::SetLocalFlag(MainMenuScript::DISPLAYED_FTUE_FLAG, true);
    SaveGameOf(GameMode::Standard);
    OpenMenu();
    ChooseMode(GameMode::ThreePlayers);
    ASSERT_NE(script->InProgressAlert(), nullptr);
    PressBackKey();
    Frame(kPopFrames);
    EXPECT_EQ(script->InProgressAlert(), nullptr);
    // The back key closes the question and goes no further: the menu stays open.
    EXPECT_EQ(Scene(), MainMenuScene::kSceneName);

    for (MainMenuLayout::Id button : {MainMenuLayout::Id::StatisticsButton, MainMenuLayout::Id::ThemesButton}) {
        Tap(script->Object()->FindInChildren(MainMenuLayout::kTable.Part(button).name));
        Frame(kPopFrames);
        // Makes sure a dialog did open, as otherwise the check after the back key would pass
        // without one.
        ASSERT_NE(script->OpenDialog(), nullptr);
        PressBackKey();
        Frame(kPopFrames);
        EXPECT_EQ(script->OpenDialog(), nullptr);
    }
}

// The game to resume is not made by SaveGameOf but stored by the game scene while it runs, so this
// covers the way from a card to a game and back.
TEST_F(MainMenuFlowTest, TheGamesMenuLeadsBackToTheMainMenuWithTheGameToResume) {
    StorageManager::SetLocalFlag(MainMenuScript::DISPLAYED_FTUE_FLAG, true);
    OpenMenu();
    Tap(CardOf(GameMode::ThreePlayers)->Object());
    AwaitSceneChange();
    ASSERT_EQ(Scene(), GameScene::kThreePlayerScene);
    Frame(3);
    GameSceneScript* driver = nullptr;
    // The test holds no pointer to the game scene's script, so it searches under every root object
    // of the tree.
    for (Engine::GameObject* root : app.Tree().Roots()) {
        if (auto* found = root->GetComponentInChildren<GameSceneScript>()) driver = found;
    }
    ASSERT_NE(driver, nullptr);
    // What the in-game menu's "Main menu" and the end of a game do.
    driver->ReturnToMain();
    Frame();
    ASSERT_EQ(Scene(), MainMenuScene::kSceneName);
    // The menu is already open, but script still points to the one left when the game began.
    // Loading the scene again finds the new one.
    OpenMenu();
    // The parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(StripCards(), (std::vector<Shown>{{GameMode::ThreePlayers, true}, {GameMode::Standard, false}}));
}

TEST_F(MainMenuFlowTest, TheTextsBuiltWithTheMenuAreRenderedInItsBuildInFrontOfTheBackground) {
    StorageManager::SetLocalFlag(MainMenuScript::DISPLAYED_FTUE_FLAG, true);
    // Does the first steps of OpenMenu by hand, because OpenMenu also runs two frames and the
    // texts have to be checked before any frame.
    PlayerManager::Initialize();
    // Loaded outside a frame, the scene is built at once: nothing of it is drawn yet.
    app.Scenes().LoadScene(MainMenuScene::kSceneName);
    std::vector<Engine::TextLabel*> labels;
    for (Engine::GameObject* root : app.Tree().Roots()) root->GetComponentsInChildren(labels, false);
    ASSERT_GE(labels.size(), 3u) << "the logo and the header's buttons at least";
    for (Engine::TextLabel* label : labels) {
        EXPECT_TRUE(label->IsRendered()) << label->Object()->Name() << ": \"" << label->Text() << "\"";
    }
    // The background, taken last, still lies behind everything else of the canvas.
    MenuBackground* background = nullptr;
    for (Engine::GameObject* root : app.Tree().Roots()) {
        if (!background) background = root->GetComponentInChildren<MenuBackground>();
    }
    ASSERT_NE(background, nullptr);
    ASSERT_NE(background->Object()->Parent(), nullptr);
    // The first child is drawn first and so lies behind its siblings.
    EXPECT_EQ(background->Object()->Parent()->Children().front().get(), background->Object());
    ASSERT_NE(background->Object()->GetComponent<Engine::Image>(), nullptr);
    EXPECT_NE(background->Object()->GetComponent<Engine::Image>()->GetPicture(), nullptr);
}

TEST_F(MainMenuFlowTest, TheBackgroundFollowsTheTheme) {
    StorageManager::SetLocalFlag(MainMenuScript::DISPLAYED_FTUE_FLAG, true);
    OpenMenu();
    // The search starts at the parent because the background lies outside the menu's own object.
    auto* background = script->Object()->Parent()->GetComponentInChildren<MenuBackground>();
    ASSERT_NE(background, nullptr);
    auto* image = background->Object()->GetComponent<Engine::Image>();
    ASSERT_NE(image->GetPicture(), nullptr);
    const Engine::PicturePtr western = image->GetPicture();
    // No frame runs between this call and the checks, so the picture must be exchanged within it.
    Vantrel::SettingsAccessLayer::UpdateTheme("Ocean");
    ASSERT_NE(image->GetPicture(), nullptr);
    EXPECT_NE(image->GetPicture(), western);
    // A different picture alone would not prove the right theme, so its name is checked too.
    EXPECT_NE(image->GetPicture()->name.find("Ocean"), std::string::npos) << image->GetPicture()->name;
}

}  // namespace
