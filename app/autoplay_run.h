#pragma once
// AutoplayRun: `rummy --play MODE --autoplay N`: N games in a row in which the computer's
// hints play the person's seat through pointer events (HintAutoplayer), each game a new
// load of the game scene. It stops at the first disagreement between the table and the
// board, or at a game that does not end, and reports what it played.
#include <cstdint>
#include <string>

#include "engine/app.h"
#include "rules/rummy_enums.h"

class GameSceneScript;
class HintAutoplayer;

class AutoplayRun {
public:
    /// Games of `mode` in the scene `sceneName`, `games` of them.
    AutoplayRun(Engine::App& app, std::string sceneName, int games);

    /// Registers the scene, with the game scene's preparation, so that each load of it is
    /// played by the hints.
    void RegisterScene(int playerCount);
    /// Runs frames of `frameSeconds` until the last game has ended or a failure stopped
    /// the run; true when every game ended with the table agreeing with the board.
    bool Run(double frameSeconds);
    /// What was played, for the report.
    std::string Summary(double wallSeconds) const;
    const std::string& Failure() const { return failure; }

    /// Frames a single game may take before the run gives it up as not ending.
    static constexpr std::uint64_t kMaxFramesPerGame = 400000;

private:
    void Attach(GameSceneScript* driver);
    void GameLeft(GameSceneScript* driver);
    void Fail(const std::string& report);

    Engine::App& app;
    std::string sceneName;
    int gamesWanted;
    int gamesDone = 0;
    int personWins = 0;
    int movesChecked = 0;
    int personMoves = 0;
    int hands = 0;
    std::uint64_t frames = 0;
    std::uint64_t gameStartFrame = 0;
    /// The player of the game under way (it lives with the game's scene).
    HintAutoplayer* player = nullptr;
    std::string failure;
};
