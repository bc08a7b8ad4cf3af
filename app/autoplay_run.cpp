/*
 * Plays a series of games by letting scene callbacks, not the frame loop, move the run forward.
 * Each load of the registered scene calls Attach, which puts a fresh player on the driver; when
 * the game is left, GameLeft books its figures and either quits or loads the scene again. Run only
 * steps the app, counts frames and waits for a quit. RegisterScene has to come before the scene is
 * loaded, and Run does not itself load it.
 */
#include "autoplay_run.h"

#include <cstdio>

#include "engine/game_object.h"
#include "rules/rummy_board.h"
#include "rules/score_card.h"
#include "services/game_access_layer.h"
#include "services/settings_access_layer.h"
#include "shell/game_scene.h"
#include "table/game_scene_script.h"
#include "table/hint_autoplayer.h"

AutoplayRun::AutoplayRun(Engine::App& runApp, std::string scene, int games)
    : app(runApp), sceneName(std::move(scene)), gamesWanted(games) {}

void AutoplayRun::RegisterScene(int playerCount) {
    // The callback keeps `this`, so the run must outlive any load of the scene.
    app.Scenes().RegisterScene(sceneName, [this, playerCount] { Attach(GameScene::Build(playerCount)); });
    app.Scenes().SetPreparation(sceneName, GameScene::Preparation);
}

void AutoplayRun::Attach(GameSceneScript* driver) {
    // The frame limit and the printed frame count are measured from here, so each load restarts
    // them.
    gameStartFrame = frames;
    driver->leaveGame = [this, driver] { GameLeft(driver); };
    player = driver->Object()->AddComponent<HintAutoplayer>();
    player->driver = driver;
    if (Engine::GameObject* playArea = driver->Object()->Parent()->FindChild("PlayArea")) {
        player->hintButton = playArea->FindChild("HintButton");
    }
    player->failed = [this](const std::string& report) {
        // gamesDone counts finished games: after two of them, the report names game 3.
        Fail("game " + std::to_string(gamesDone + 1) + ": " + report);
    };
}

void AutoplayRun::GameLeft(GameSceneScript* driver) {
    ++gamesDone;
    if (player) {
        movesChecked += player->CheckedMoves();
        personMoves += player->PersonMoves();
        // The player goes with its scene, so the pointer is dropped before the next load; its
        // totals were taken above.
        player = nullptr;
    }
    if (const auto& board = driver->Board()) {
        hands += board->ScoreCard()->HandCount();
        if (board->Winner() == Vantrel::PlayerId::One) ++personWins;
        std::printf("Game %d of %d: %d hands, won by %s, %llu frames\n", gamesDone, gamesWanted,
                    board->ScoreCard()->HandCount(), Vantrel::Enums::Name(board->Winner()).c_str(),
                    static_cast<unsigned long long>(frames - gameStartFrame));
        std::fflush(stdout);
    }
    if (gamesDone >= gamesWanted) {
        app.Quit();
        return;
    }
    // The next game is a new one.
    Vantrel::GameAccessLayer::UpdateLoadSavedGame(false);
    app.Scenes().LoadScene(sceneName);
}

void AutoplayRun::Fail(const std::string& report) {
    // The first report wins; a later one in the same step would hide the cause.
    if (!failure.empty()) return;
    failure = report;
    app.Quit();
}

bool AutoplayRun::Run(double frameSeconds) {
    while (!app.QuitRequested()) {
        app.Step(frameSeconds);
        ++frames;
        if (frames - gameStartFrame > kMaxFramesPerGame) {
            Fail("game " + std::to_string(gamesDone + 1) + " did not end within " + std::to_string(kMaxFramesPerGame) +
                 " frames (" + (player ? player->State() : std::string("no player")) + ")");
        }
    }
    // A quit from elsewhere leaves no failure text, so the count of games is checked too.
    return failure.empty() && gamesDone >= gamesWanted;
}

std::string AutoplayRun::Summary(double wallSeconds) const {
    char rate[64];
    std::snprintf(rate, sizeof rate, "%.0f", wallSeconds > 0 ? static_cast<double>(frames) / wallSeconds : 0.0);
    char seconds[64];
    std::snprintf(seconds, sizeof seconds, "%.1f", wallSeconds);
    return "Autoplay: " + std::to_string(gamesDone) + " of " + std::to_string(gamesWanted) + " games played by the hints through the pointer, " +
           std::to_string(hands) + " hands, " + std::to_string(personMoves) + " moves of the person, " +
           std::to_string(movesChecked) + " moves shown and checked against the board; the person won " +
           std::to_string(personWins) + ". " + std::to_string(frames) + " frames in " + seconds + " s (" + rate +
           " frames per second).\n";
}
