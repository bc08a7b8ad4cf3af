// The game simulator: its command line, seeded whole games of every mode under the
// referee, exact replays from a seed, a game stopped and resumed through a data folder,
// and the referee itself turning away moves that break the rules.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sim/computer_game_runner.h"
#include "sim/computer_move_check.h"
#include "sim/computer_sim_options.h"
#include "sim/computer_sim_summary.h"
#include "sim/computer_simulation.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/random.h"
#include "rules/moves/move.h"
#include "rules/rummy_board.h"
#include "services/game_access_layer.h"
#include "services/statistics_access_layer.h"
#include "services/storage_manager.h"

namespace {

using Vantrel::ComputerSimOptions;
using Vantrel::ComputerSimulation;
using Vantrel::ComputerSimulationReport;
using Vantrel::Difficulty;
using Vantrel::GameMode;
using Vantrel::GameStage;
using Vantrel::ParseComputerSimArguments;
using Vantrel::PlayerId;
using Vantrel::RummyBoard;

// A fresh folder under the system's temporary folder, removed with the object.
class TemporaryFolder {
public:
    // mkdtemp writes the folder's real name over the six X characters, so it needs the string's
    // own writable buffer. If it fails, path stays empty, which the tests assert against and the
    // destructor tests for.
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "rummy-sim-test-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~TemporaryFolder() {
        // With an error code, remove_all reports a failed removal there instead of throwing out of
        // the destructor.
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

// Opens the store of a data folder as the game does, for reading what a run left there.
class StoreReader {
public:
    // The earlier shared store is kept before the body replaces it. The services are then shut
    // down and reset before they start, because starting is when they read the shared store;
    // without the restart they would go on with what they had read from another one.
    explicit StoreReader(const std::string& folder) : previous(Platform::KeyValueStore::SharedPointer()) {
        Platform::KeyValueStore::SetShared(Platform::KeyValueStore::OpenFile(Platform::StoreFileInFolder(folder)));
        StorageManager::Shutdown();
        Vantrel::GameAccessLayer::Reset();
        StorageManager::Start();
        Vantrel::GameAccessLayer::Initialize();
    }
    // The services stop while the folder's store is still the shared one, and only then does the
    // earlier store return. They are not started again here, so whatever follows a reader has to
    // start them itself.
    ~StoreReader() {
        StorageManager::Shutdown();
        Vantrel::GameAccessLayer::Reset();
        Platform::KeyValueStore::SetShared(previous);
    }

private:
    std::shared_ptr<Platform::KeyValueStore> previous;
};

// Every run built here has the referee on and the progress output off. Fields not set here, such
// as the data folder, the jobs and the seat alternation, keep their defaults until a test changes
// them on the returned copy.
ComputerSimOptions Options(GameMode mode, std::vector<Difficulty> difficulties, int games, std::uint64_t seed) {
    ComputerSimOptions options;
    options.mode = mode;
    options.difficulties = std::move(difficulties);
    options.games = games;
    options.seed = seed;
    options.check = true;
    options.progress = false;
    return options;
}

// The log level is shared by the whole process, so TearDown has to raise the detail again for the
// tests that follow. A fixture that overrides these two methods must call them itself, as
// InMemoryGameTest does.
class ComputerSimTest : public ::testing::Test {
protected:
    // Thousands of saves log a line each; the tests keep warnings and worse.
    void SetUp() override { Platform::Log::SetMinimumLevel(Platform::LogLevel::Warning); }
    void TearDown() override { Platform::Log::SetMinimumLevel(Platform::LogLevel::Information); }
};

// ----- Command line ---------------------------------------------------------------------

TEST_F(ComputerSimTest, UnderstandsEveryOption) {
    // Both spellings of a value are covered, "--mode Contract" and "--difficulty=Expert,Easy". The
    // seed is 2^64 - 1, the largest 64-bit unsigned number, so parsing it through a signed type
    // could not give it back.
    auto parsed = ParseComputerSimArguments({"--games", "12", "--mode", "Contract", "--difficulty=Expert,Easy",
                                             "--seed", "18446744073709551615", "--data-dir", "/tmp/x", "--check",
                                             "--json", "--no-progress", "--alternate-seats", "--jobs", "3"});
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    const auto& options = parsed.options;
    EXPECT_EQ(options.games, 12);
    EXPECT_EQ(options.mode, GameMode::Contract);
    EXPECT_EQ(options.difficulties, (std::vector<Difficulty>{Difficulty::Expert, Difficulty::Easy}));
    EXPECT_EQ(options.seed, 18446744073709551615ull);
    EXPECT_EQ(options.dataDir, "/tmp/x");
    EXPECT_TRUE(options.check && options.json && options.alternateSeats);
    EXPECT_FALSE(options.progress);
    EXPECT_EQ(options.jobs, 3);
    // A data folder has one store: its games are played one at a time.
    EXPECT_EQ(Vantrel::ThreadsForRun(options), 1);
    // Without a data folder the job count is used as given. With no arguments at all, just a lower
    // bound of one thread is asked for.
    EXPECT_EQ(Vantrel::ThreadsForRun(ParseComputerSimArguments({"-j", "5"}).options), 5);
    EXPECT_GE(Vantrel::ThreadsForRun(ParseComputerSimArguments({}).options), 1);

    // Stopping after a number of moves makes sense for one game, so the count of games becomes 1
    // without --games; the table of bad arguments in the next test shows that asking for 3 is
    // refused.
    auto stop = ParseComputerSimArguments({"--data-dir", "d", "--stop-after-moves", "40"});
    ASSERT_TRUE(stop.Ok()) << stop.error;
    EXPECT_EQ(stop.options.stopAfterMoves, 40);
    EXPECT_EQ(stop.options.games, 1);
}

TEST_F(ComputerSimTest, TurnsAwayBadArgumentsWithTheReason) {
    struct Case {
        std::vector<std::string> arguments;
        // A part of the expected message, searched for within it, so the wording around it may
        // change without breaking the test.
        std::string reason;
    };
    // Zero, a negative, a word and a number too large for a 32-bit int (99999999999) must all end
    // in the same "at least 1" message. "Expert," counts as naming an empty second seat. The seat
    // counts depend on the mode: three names are too many for Standard, two too few for
    // ThreePlayers.
    const std::vector<Case> cases = {
        {{"--games"}, "needs a value"},
        {{"--games", "0"}, "at least 1"},
        {{"--games", "-3"}, "at least 1"},
        {{"--games", "ten"}, "at least 1"},
        {{"--games", "99999999999"}, "at least 1"},
        {{"--mode", "Gin"}, "unknown mode \"Gin\""},
        {{"--difficulty", "Expert,Impossible"}, "unknown difficulty \"Impossible\""},
        {{"--difficulty", "Expert,"}, "one per seat"},
        {{"--difficulty", "Easy,Easy,Easy"}, "names 3 seats but a game of mode Standard has 2"},
        {{"--mode", "ThreePlayers", "--difficulty", "Easy,Hard"}, "names 2 seats"},
        {{"--seed", "-1"}, "non-negative"},
        {{"--seed", "1x"}, "non-negative"},
        {{"--data-dir", ""}, "needs a folder"},
        {{"--stop-after-moves", "10"}, "needs --data-dir"},
        {{"--resume"}, "needs --data-dir"},
        {{"--data-dir", "d", "--stop-after-moves", "10", "--resume"}, "cannot be combined"},
        {{"--data-dir", "d", "--stop-after-moves", "10", "--games", "3"}, "single game"},
        {{"--data-dir", "d", "--stop-after-moves", "0"}, "at least 1"},
        {{"--jobs", "0"}, "--jobs needs a whole number of at least 1"},
        {{"-j", "many"}, "--jobs needs a whole number of at least 1"},
        {{"--check=yes"}, "takes no value"},
        {{"--fast"}, "unknown argument \"--fast\""},
        {{"12"}, "unknown argument \"12\""},
    };
    for (const auto& c : cases) {
        auto parsed = ParseComputerSimArguments(c.arguments);
        // The arguments joined into one text, so that a failure tells which row of the table it
        // came from.
        std::string shown;
        for (const auto& argument : c.arguments) shown += argument + " ";
        EXPECT_FALSE(parsed.Ok()) << shown;
        EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << shown << "-> " << parsed.error;
    }
    EXPECT_NE(Vantrel::ComputerSimUsage("rummy-sim").find("--stop-after-moves N"), std::string::npos);
}

TEST_F(ComputerSimTest, AlternatingSeatsGivesEachDifficultySeatOneInTurn) {
    ComputerSimOptions options = Options(GameMode::Standard, {Difficulty::Expert, Difficulty::Easy}, 4, 1);
    options.alternateSeats = true;
    // The arguments are the number of seats and the game counted from 0. Game 0 keeps the order as
    // given and game 1 shifts it by one seat, so Expert, Easy becomes Easy, Expert.
    EXPECT_EQ(Vantrel::SeatDifficultiesForGame(options, 2, 0),
              (std::vector<Difficulty>{Difficulty::Expert, Difficulty::Easy}));
    EXPECT_EQ(Vantrel::SeatDifficultiesForGame(options, 2, 1),
              (std::vector<Difficulty>{Difficulty::Easy, Difficulty::Expert}));
    // A single difficulty fills every seat, here three, and alternating then changes nothing.
    options.difficulties = {Difficulty::Hard};
    EXPECT_EQ(Vantrel::SeatDifficultiesForGame(options, 3, 1),
              (std::vector<Difficulty>{Difficulty::Hard, Difficulty::Hard, Difficulty::Hard}));
}

// ----- Whole games ----------------------------------------------------------------------

TEST_F(ComputerSimTest, SeededGamesOfEveryModeKeepEveryRule) {
    struct Case {
        GameMode mode;
        std::vector<Difficulty> difficulties;
    };
    const std::vector<Case> cases = {
        {GameMode::Standard, {Difficulty::Expert, Difficulty::Easy}},
        {GameMode::Standard, {Difficulty::Medium, Difficulty::Hard}},
        {GameMode::ThreePlayers, {Difficulty::Easy, Difficulty::Hard, Difficulty::Expert}},
        {GameMode::Contract, {Difficulty::Hard, Difficulty::Medium}},
        {GameMode::Contract, {Difficulty::Easy, Difficulty::Expert}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Vantrel::Enums::Name(c.mode));
        ComputerSimulationReport report = ComputerSimulation::Run(Options(c.mode, c.difficulties, 3, 7));
        // An assertion that ends the test, since the games examined below mean nothing after a
        // failed run. Either text, the error or the broken rule, explains the failure.
        ASSERT_TRUE(report.Ok()) << report.error << report.violation;
        ASSERT_EQ(report.games.size(), 3u);
        for (const auto& game : report.games) {
            // The winner is a seat index counted from 0; -1 stands for a game without a winner.
            EXPECT_GE(game.winner, 0);
            EXPECT_LT(game.winner, static_cast<int>(c.difficulties.size()));
            EXPECT_EQ(game.finalScores.size(), c.difficulties.size());
            if (c.mode == GameMode::Contract) {
                // A Contract game ends after a fixed four hands, whatever the scores. The other
                // two modes play on until a score is high enough, so there the winner must have at
                // least 250 points and the number of hands is left open.
                EXPECT_EQ(game.hands, 4);
            } else {
                EXPECT_GE(game.finalScores[static_cast<std::size_t>(game.winner)], 250);
            }
            // A full turn is at least a draw and a discard, so a hand has to take more than two
            // moves: a game of four hands needs more than 8.
            EXPECT_GT(game.moves, 2 * game.hands);
        }
        EXPECT_EQ(report.summary.FinishedGames(), 3);
    }
}

TEST_F(ComputerSimTest, OneSeedReplaysEveryGameExactly) {
    // One difficulty is given for three seats, so all of them play at Medium and the seed is the
    // sole difference between the runs.
    auto run = [](std::uint64_t seed) {
        return ComputerSimulation::Run(Options(GameMode::ThreePlayers, {Difficulty::Medium}, 2, seed)).games;
    };
    auto first = run(42);
    auto second = run(42);
    auto other = run(43);
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 2u);
    // Equal results for seed 42 would also come from a run that ignored its seed. Seed 43 rules
    // that out, and one differing game of the two is enough, as two separate games may agree in
    // moves and scores by chance.
    bool otherDiffers = false;
    for (std::size_t game = 0; game < first.size(); ++game) {
        EXPECT_EQ(first[game].winner, second[game].winner);
        EXPECT_EQ(first[game].hands, second[game].hands);
        EXPECT_EQ(first[game].moves, second[game].moves);
        EXPECT_EQ(first[game].finalScores, second[game].finalScores);
        // The size of this run is not asserted above, so the index is tested before it is used.
        if (game < other.size() &&
            (first[game].moves != other[game].moves || first[game].finalScores != other[game].finalScores)) {
            otherDiffers = true;
        }
    }
    EXPECT_TRUE(otherDiffers);
}

// The moves of every game of a run, by game, as the boards applied them.
struct RecordedRun {
    ComputerSimulationReport report;
    // Indexed by game and then by the order of play, each move as its text.
    std::vector<std::vector<std::string>> moves;
};

// The hooks are taken by value because afterMove is set here: one passed in by the caller is
// replaced, while others, such as progress, go through to the run. The lists are sized before the
// run starts, so each game number already has its place when its first move arrives.
RecordedRun RunRecordingMoves(const ComputerSimOptions& options, Vantrel::ComputerSimulationHooks hooks = {}) {
    RecordedRun run;
    run.moves.resize(static_cast<std::size_t>(options.games));
    std::mutex lock;
    // With several jobs this is called from several threads, hence the lock around the shared
    // lists. Moves of different games may arrive interleaved, but each goes to its own game's
    // list, so the order within a game is kept. The lambda refers to locals of this function and
    // is valid only during this call.
    hooks.afterMove = [&](int game, const Vantrel::Move& move) {
        std::lock_guard<std::mutex> hold(lock);
        run.moves[static_cast<std::size_t>(game)].push_back(move.ToString());
    };
    run.report = ComputerSimulation::Run(options, hooks);
    return run;
}

// Both runs must have succeeded with equally many games before anything is indexed. The assertions
// leave this helper only, not the test that called it, so the caller's later checks still run.
void ExpectSameGames(const RecordedRun& expected, const RecordedRun& actual, const std::string& what) {
    ASSERT_TRUE(expected.report.Ok()) << what << expected.report.error << expected.report.violation;
    ASSERT_TRUE(actual.report.Ok()) << what << actual.report.error << actual.report.violation;
    ASSERT_EQ(actual.report.games.size(), expected.report.games.size()) << what;
    for (std::size_t game = 0; game < expected.report.games.size(); ++game) {
        const auto& want = expected.report.games[game];
        const auto& got = actual.report.games[game];
        EXPECT_EQ(got.winner, want.winner) << what << ", game " << game;
        EXPECT_EQ(got.hands, want.hands) << what << ", game " << game;
        EXPECT_EQ(got.finalScores, want.finalScores) << what << ", game " << game;
        EXPECT_EQ(got.moves, want.moves) << what << ", game " << game;
        // The strictest comparison: two games could reach the same winner, scores and number of
        // moves by different play, but not with the same list of moves.
        EXPECT_EQ(actual.moves[game], expected.moves[game]) << what << ", game " << game;
    }
}

// Without a data folder the boards do not save; with one they save after every move
// through the real store. Either way the same seeded games are played, move for move.
TEST_F(ComputerSimTest, SavingSwitchedOffPlaysTheGamesThatTheStorePlays) {
    for (GameMode mode : {GameMode::Standard, GameMode::ThreePlayers, GameMode::Contract}) {
        // Each mode gets a new folder, so its statistics begin at zero and the count of 2 below
        // comes from this run's two games alone.
        TemporaryFolder folder;
        ASSERT_FALSE(folder.path.empty());
        ComputerSimOptions throughStore = Options(mode, {Difficulty::Hard}, 2, 31);
        throughStore.dataDir = folder.path;
        const RecordedRun saved = RunRecordingMoves(throughStore);
        {
            // The store received the games: both ended, so it counts them and holds no saved game.
            StoreReader store(folder.path);
            EXPECT_EQ(Vantrel::StatisticsAccessLayer::GetStatistic(mode, Vantrel::StatisticType::GameCount,
                                                                   Difficulty::Hard),
                      2);
            EXPECT_EQ(Vantrel::GameAccessLayer::SavedGame(Vantrel::GameType::Single), nullptr);
        }
        // Equal to the first options except for the data folder. The reader's block has ended by
        // now, so its store is no longer the shared one when this run begins.
        ComputerSimOptions inMemory = Options(mode, {Difficulty::Hard}, 2, 31);
        // A run with a data folder plays on one thread; one job here leaves saving as the
        // difference between the two runs.
        inMemory.jobs = 1;
        const RecordedRun unsaved = RunRecordingMoves(inMemory);
        ExpectSameGames(saved, unsaved, Vantrel::Enums::Name(mode));
        // Two empty lists would also compare equal, so this makes sure that a game of real length
        // was recorded.
        EXPECT_GT(saved.moves.front().size(), 50u);
    }
}

// Games are seeded one by one and tallied in their order: four threads give the very
// summary and games of one, and the progress counts every thread's games once.
TEST_F(ComputerSimTest, AnyNumberOfJobsGivesTheSameGamesAndSummary) {
    // The speed, the longest step and the name of that step depend on the machine's timing and
    // differ even between equal runs, so they are taken out before comparing. The ordered JSON
    // type keeps the keys as written, so the rest has to match in order as well as in value.
    auto withoutPace = [](const ComputerSimulationReport& report) {
        auto json = nlohmann::ordered_json::parse(report.summary.ToJson());
        for (const char* timing : {"gamesPerSecond", "slowestStepMs", "slowestStep"}) json.erase(timing);
        return json.dump();
    };
    // Twelve games are more than the four threads can hold at once, so threads must take further
    // games as they finish. Alternating seats makes the seating depend on the game's number, which
    // must not turn into the order in which threads pick games up.
    ComputerSimOptions options = Options(GameMode::Standard, {Difficulty::Expert, Difficulty::Medium}, 12, 8);
    options.alternateSeats = true;
    options.jobs = 1;
    const RecordedRun one = RunRecordingMoves(options);
    options.jobs = 4;
    std::vector<int> progress;
    Vantrel::ComputerSimulationHooks hooks;
    // The vector has no lock of its own: the test relies on progress being reported one call at a
    // time. The exact list 1 to 12 expected below relies on that too, whichever game finishes
    // first.
    hooks.progress = [&progress](int done, int total) {
        EXPECT_EQ(total, 12);
        progress.push_back(done);
    };
    const RecordedRun four = RunRecordingMoves(options, hooks);
    ExpectSameGames(one, four, "jobs 4");
    EXPECT_EQ(withoutPace(four.report), withoutPace(one.report));
    EXPECT_EQ(four.report.summary.Games(), 12);
    EXPECT_EQ(progress, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST_F(ComputerSimTest, StoppedGameStaysSavedAndResumesToItsEndWithStatistics) {
    TemporaryFolder folder;
    ASSERT_FALSE(folder.path.empty());

    ComputerSimOptions stop = Options(GameMode::Contract, {Difficulty::Hard, Difficulty::Easy}, 1, 5);
    stop.dataDir = folder.path;
    stop.stopAfterMoves = 25;
    ComputerSimulationReport stopped = ComputerSimulation::Run(stop);
    ASSERT_TRUE(stopped.Ok()) << stopped.error << stopped.violation;
    // A stop on request is a success, not an error: the report is Ok, the game is listed with
    // exactly the 25 moves allowed, and its winner is -1 because nobody has won yet.
    EXPECT_TRUE(stopped.stoppedInGame);
    ASSERT_EQ(stopped.games.size(), 1u);
    EXPECT_EQ(stopped.games[0].winner, -1);
    EXPECT_EQ(stopped.games[0].moves, 25);
    {
        StoreReader store(folder.path);
        auto saved = Vantrel::GameAccessLayer::SavedGame(Vantrel::GameType::Single);
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->Config()->Variant(), GameMode::Contract);
        EXPECT_NE(saved->Stage(), GameStage::GameOver);
        // An unfinished game must not count yet. Easy is the key to look under because it is the
        // difficulty of the second seat, the opponent of the first.
        EXPECT_EQ(Vantrel::StatisticsAccessLayer::GetStatistic(GameMode::Contract, Vantrel::StatisticType::GameCount,
                                                               Difficulty::Easy),
                  0);
    }

    // A resume that does not fit the saved game is turned away and leaves it in place.
    const std::vector<std::pair<std::vector<std::string>, std::string>> misfits = {
        {{"--mode", "Standard"}, "is a game of mode Contract, not Standard"},
        {{"--difficulty", "Easy,Hard,Expert"}, "the saved game has 2 seats but --difficulty names 3"},
    };
    for (const auto& [extra, reason] : misfits) {
        std::vector<std::string> misfit = {"--data-dir", folder.path, "--resume", "--no-progress"};
        misfit.insert(misfit.end(), extra.begin(), extra.end());
        auto parsed = ParseComputerSimArguments(misfit);
        // Parsing has to succeed even for three difficulties, which a new Standard game would
        // refuse at this point. With --resume the number of seats is known only once the saved
        // game has been read, so the refusal comes from the run.
        ASSERT_TRUE(parsed.Ok()) << parsed.error;
        ComputerSimulationReport refused = ComputerSimulation::Run(parsed.options);
        EXPECT_NE(refused.error.find(reason), std::string::npos) << refused.error;
        EXPECT_TRUE(refused.games.empty());
    }

    // The saved game names the mode: --resume needs neither --mode nor --games.
    auto arguments = ParseComputerSimArguments({"--data-dir", folder.path, "--resume", "--check",
                                                "--difficulty", "Hard,Easy", "--no-progress"});
    ASSERT_TRUE(arguments.Ok()) << arguments.error;
    // This also proves that the two refused attempts left the saved game usable. It ends after
    // four hands, as a Contract game played without a stop does.
    ComputerSimulationReport resumed = ComputerSimulation::Run(arguments.options);
    ASSERT_TRUE(resumed.Ok()) << resumed.error << resumed.violation;
    ASSERT_EQ(resumed.games.size(), 1u);
    EXPECT_GE(resumed.games[0].winner, 0);
    EXPECT_EQ(resumed.games[0].hands, 4);
    {
        StoreReader store(folder.path);
        // A finished game leaves no saved game, and counts once under the opponents'
        // difficulty, with its experience.
        EXPECT_EQ(Vantrel::GameAccessLayer::SavedGame(Vantrel::GameType::Single), nullptr);
        EXPECT_EQ(Vantrel::StatisticsAccessLayer::GetStatistic(GameMode::Contract, Vantrel::StatisticType::GameCount,
                                                               Difficulty::Easy),
                  1);
        EXPECT_GT(Vantrel::StatisticsAccessLayer::GetExperience(), 0);
    }

    // Nothing is left to resume.
    ComputerSimulationReport again = ComputerSimulation::Run(arguments.options);
    EXPECT_NE(again.error.find("no saved game"), std::string::npos) << again.error;
}

TEST_F(ComputerSimTest, ResumingAnEmptyFolderIsAClearError) {
    TemporaryFolder folder;
    ComputerSimOptions options = Options(GameMode::Standard, {}, 1, 1);
    options.dataDir = folder.path;
    options.resume = true;
    ComputerSimulationReport report = ComputerSimulation::Run(options);
    // A resume with nothing saved must name the folder and play nothing, rather than quietly begin
    // a new game.
    EXPECT_NE(report.error.find("there is no saved game in " + folder.path), std::string::npos) << report.error;
    EXPECT_TRUE(report.games.empty());
}

// ----- The runner's safety net and the referee ---------------------------------------

// A seeded process with its store in memory, as the runner finds it inside a run.
class InMemoryGameTest : public ComputerSimTest {
protected:
    // The store must be in place before the services start, since they read it then. The seed
    // comes last, right before the test body, so the deals of each test are the same in every run.
    void SetUp() override {
        ComputerSimTest::SetUp();
        Platform::KeyValueStore::SetShared(Platform::KeyValueStore::OpenInMemory());
        StorageManager::Shutdown();
        Vantrel::GameAccessLayer::Reset();
        StorageManager::Start();
        Platform::Random::Seed(99);
    }
    void TearDown() override {
        StorageManager::Shutdown();
        Vantrel::GameAccessLayer::Reset();
        // Without this, later tests in the same process would go on drawing from the fixed
        // sequence.
        Platform::Random::Unseed();
        ComputerSimTest::TearDown();
    }
};

TEST_F(InMemoryGameTest, AHandThatNeverEndsIsGivenUpAsStalled) {
    Vantrel::ComputerGameSettings settings;
    settings.mode = GameMode::Contract;
    // A limit far below what a hand normally needs, so that the hand is cut off while still open.
    // Stalled is kept apart from finished: the result has no winner and exactly 30 moves.
    settings.maxMovesPerHand = 30;
    Vantrel::ComputerGameOutcome outcome = Vantrel::ComputerGameRunner(settings).PlayNewGame();
    EXPECT_TRUE(outcome.stalled);
    EXPECT_FALSE(outcome.finished);
    EXPECT_EQ(outcome.result.winner, -1);
    EXPECT_EQ(outcome.result.moves, 30);
    EXPECT_NE(outcome.result.stall.find("hand 1 still open after 30 moves"), std::string::npos) << outcome.result.stall;

    // A stalled game counts as stalled and not as finished, and the table quotes the reason of the
    // first one. Games are numbered from 1 in that text.
    Vantrel::ComputerSimSummary summary({"One", "Two"});
    summary.Add(outcome.result);
    EXPECT_EQ(summary.StalledGames(), 1);
    EXPECT_EQ(summary.FinishedGames(), 0);
    EXPECT_NE(summary.ToTable().find("1 given up as stalled; the first: game 1: hand 1"), std::string::npos)
        << summary.ToTable();
}

TEST_F(InMemoryGameTest, TimesEveryStepAndNamesTheSlowest) {
    // A clock that runs 1 ms per reading, and 5 ms once at the fourth step of the game:
    // the first step of the first meld-phase computation (the draw takes steps 0 to 2).
    int readings = 0;
    Vantrel::ComputerGameSettings settings;
    settings.seatDifficulties = {Difficulty::Hard, Difficulty::Easy};
    // Four moves are enough to get past the first draw and into the first meld phase, where the
    // slow step lies.
    settings.stopAfterMoves = 4;
    settings.stepClock = [&readings] {
        ++readings;
        // Taking a start and an end reading for each step, the first three steps use readings 1 to
        // 6 and last 1 ms each. The fourth starts at reading 7, which gives 7, and ends at reading
        // 8, which gives 12: 5 ms. After that every reading is shifted by the same 4, so the
        // differences are 1 ms again.
        return readings <= 7 ? readings : readings + 4.0;
    };
    Vantrel::ComputerGameOutcome outcome = Vantrel::ComputerGameRunner(settings).PlayNewGame();
    ASSERT_TRUE(outcome.stopped);
    EXPECT_DOUBLE_EQ(outcome.slowestStepMilliseconds, 5.0);
    // The seed decides which player moves first, so either name is accepted, each with its own
    // difficulty.
    EXPECT_TRUE(outcome.slowestStep == "hand 1, Meld computation of One (Hard), step 0" ||
                outcome.slowestStep == "hand 1, Meld computation of Two (Easy), step 0")
        << outcome.slowestStep;
}

class ComputerMoveCheckTest : public InMemoryGameTest {
protected:
    // The check follows a hand step by step, so it is told of the deal and of the upturn in the
    // order in which the board makes them; an empty string means that it found no fault.
    // Afterwards the board is at the stage Draw. A fatal failure here keeps the test body from
    // running.
    void SetUp() override {
        InMemoryGameTest::SetUp();
        board = std::make_shared<RummyBoard>(std::make_shared<Vantrel::RummyConfiguration>(GameMode::Standard));
        auto deal = board->StartNewHand();
        ASSERT_EQ(check.StartHand(*board, *deal), "");
        board->DiscardUpturnCard();
        ASSERT_EQ(check.AfterUpturn(*board), "");
    }

    RummyBoard::HandPtr Hand(PlayerId player) { return board->HandForPlayer(player); }

    /// The current player draws from the deck and discards the card drawn, both moves
    /// accepted by the check; the discard is applied but not yet checked after.
    std::shared_ptr<Vantrel::DiscardMove> DrawAndDiscard() {
        PlayerId mover = board->CurrentPlayer();
        auto draw = std::make_shared<Vantrel::DrawMove>(mover, Vantrel::DrawType::Deck, board->Deck()->GetLastCard());
        EXPECT_EQ(check.BeforeMove(*board, draw), "");
        board->ApplyMove(draw);
        EXPECT_EQ(check.AfterMove(*board, draw), "");
        auto discard = std::make_shared<Vantrel::DiscardMove>(mover, Hand(mover)->GetLastCard());
        EXPECT_EQ(check.BeforeMove(*board, discard), "");
        board->ApplyMove(discard);
        return discard;
    }

    std::shared_ptr<RummyBoard> board;
    // Carries what it learned from one call to the next, so it must see each move of this board
    // twice: before it is applied and after.
    Vantrel::ComputerMoveCheck check;
};

TEST_F(ComputerMoveCheckTest, AcceptsALegalTurn) {
    auto discard = DrawAndDiscard();
    EXPECT_EQ(check.AfterMove(*board, discard), "");
}

TEST_F(ComputerMoveCheckTest, TurnsAwayMovesThatBreakTheRules) {
    PlayerId mover = board->CurrentPlayer();
    PlayerId other = board->NextPlayer(mover);
    const auto& deck = *board->Deck();
    // The other end of the deck from its top, and so a card that nobody may draw now.
    auto notTop = deck[0];

    struct Case {
        std::shared_ptr<Vantrel::Move> move;
        std::string reason;
    };
    // These moves are judged but not applied, so each row meets the same board at the stage Draw.
    // The legal draw after the loop also shows that refusals leave the check ready to go on.
    std::vector<Case> cases = {
        {std::make_shared<Vantrel::DrawMove>(other, Vantrel::DrawType::Deck, deck.GetLastCard()), "while"},
        {std::make_shared<Vantrel::DrawMove>(mover, Vantrel::DrawType::Deck, notTop), "not the top of the deck"},
        {std::make_shared<Vantrel::DiscardMove>(mover, Hand(mover)->GetLastCard()), "a discard in the stage Draw"},
        {nullptr, "no move"},
    };
    for (const auto& c : cases) {
        std::string fault = check.BeforeMove(*board, c.move);
        EXPECT_NE(fault.find(c.reason), std::string::npos) << c.reason << " -> " << fault;
    }

    // The stage has to move on before discards and melds can be judged on their own merits. Taking
    // the card from the pile rather than the deck sets up the first row of the next table.
    auto draw = std::make_shared<Vantrel::DrawMove>(mover, Vantrel::DrawType::Discard, board->DiscardPile()->GetLastCard());
    ASSERT_EQ(check.BeforeMove(*board, draw), "");
    board->ApplyMove(draw);
    ASSERT_EQ(check.AfterMove(*board, draw), "");

    // Three cards of the mover's hand that make no meld: the first three of different
    // ranks and suits, or simply any three when the hand happens to hold none.
    auto hand = Hand(mover);
    auto meld = std::make_shared<Vantrel::RummyMeld>();
    // A set needs equal ranks and a run needs one suit, so cards that differ in both can form
    // neither. With 5 of hearts chosen, 9 of hearts is passed over for its suit and 5 of spades
    // for its rank, while a jack of clubs is taken. If the hand offers too few such cards, the
    // meld stays shorter than three.
    for (const auto& card : *hand) {
        if (meld->Count() == 3) break;
        bool related = false;
        for (const auto& chosen : *meld) {
            related = related || chosen->Rank() == card->Rank() || chosen->Suit() == card->Suit() || card->IsWildCard();
        }
        // Wild cards are tested again here because the inner loop does not run while the meld is
        // still empty, and a joker as the first card could complete a valid meld.
        if (!related && !card->IsWildCard()) meld->AppendCard(card);
    }
    cases = {
        {std::make_shared<Vantrel::DiscardMove>(mover, board->DrawnCard()), "the card just taken from the discard pile"},
        {std::make_shared<Vantrel::DiscardMove>(mover, Hand(other)->GetLastCard()), "does not hold"},
        {std::make_shared<Vantrel::MeldMove>(mover, meld), "an invalid meld"},
    };
    for (const auto& c : cases) {
        std::string fault = check.BeforeMove(*board, c.move);
        EXPECT_NE(fault.find(c.reason), std::string::npos) << c.reason << " -> " << fault;
    }
}

TEST_F(ComputerMoveCheckTest, FindsACardThatIsInTwoPlacesOrLost) {
    PlayerId mover = board->CurrentPlayer();
    auto draw = std::make_shared<Vantrel::DrawMove>(mover, Vantrel::DrawType::Deck, board->Deck()->GetLastCard());
    ASSERT_EQ(check.BeforeMove(*board, draw), "");
    board->ApplyMove(draw);
    // The same card also left on the discard pile: a duplication the board must never make.
    board->DiscardPile()->AppendCard(Hand(mover)->GetLastCard());
    EXPECT_NE(check.AfterMove(*board, draw).find("is both in"), std::string::npos);
    // The copy was appended last, so removing the last card restores the pile exactly. The same
    // draw is then accepted, which shows that a reported fault does not use up the move.
    board->DiscardPile()->RemoveCard(board->DiscardPile()->GetLastCard());
    EXPECT_EQ(check.AfterMove(*board, draw), "");

    auto discard = std::make_shared<Vantrel::DiscardMove>(mover, Hand(mover)->GetLastCard());
    ASSERT_EQ(check.BeforeMove(*board, discard), "");
    board->ApplyMove(discard);
    // The discard has left the hand and is now taken off the pile too, so it lies nowhere. The
    // check has to notice this from the cards that it knew before.
    board->DiscardPile()->RemoveCard(board->DiscardPile()->GetLastCard());
    EXPECT_NE(check.AfterMove(*board, discard).find("has disappeared"), std::string::npos);
}

// The points the players' panels show must be those of the cards: the deadwood after a
// discard (as the table's points after every move, which seeded games check).
TEST_F(ComputerMoveCheckTest, FindsPointsThatAreNotThoseOfTheCards) {
    const PlayerId mover = board->CurrentPlayer();
    auto discard = DrawAndDiscard();
    // A natural card of the hand worth another number of points than the board counted.
    auto card = Hand(mover)->Item(0);
    for (const auto& held : *Hand(mover)) {
        if (!held->IsWildCard()) card = held;
    }
    ASSERT_FALSE(card->IsWildCard());
    const int rank = card->Rank();
    // A 9 becomes a 2, and a 2 becomes a 3, so the rank differs in every case. The hand holds the
    // same card object, so its cards now add up differently while the points that the board
    // counted at the discard stay as they were.
    card->SetRank(rank == 2 ? 3 : 2);
    EXPECT_NE(check.AfterMove(*board, discard).find("the hand points of " + Vantrel::Enums::Name(mover)),
              std::string::npos);
    // With the old rank back, the same discard passes, so the changed card alone caused the fault.
    card->SetRank(rank);
    EXPECT_EQ(check.AfterMove(*board, discard), "");
}

TEST_F(ComputerMoveCheckTest, FindsADealThatIsShortOfACard) {
    // A separate board and check are used, because three players are dealt 7 cards each and the
    // fixture's own pair belongs to a Standard hand.
    auto nextHand = std::make_shared<RummyBoard>(std::make_shared<Vantrel::RummyConfiguration>(GameMode::ThreePlayers));
    auto deal = nextHand->StartNewHand();
    Vantrel::ComputerMoveCheck fresh;
    ASSERT_EQ(fresh.StartHand(*nextHand, *deal), "");
    auto hand = nextHand->HandForPlayer(PlayerId::Three);
    // The card is taken from the board's hand while the record of the deal stays untouched.
    // Starting the hand a second time with that record must then find 6 cards in place of 7.
    hand->RemoveCard(hand->GetLastCard());
    EXPECT_NE(fresh.StartHand(*nextHand, *deal).find("the deal gave 6 cards to Three where 7 were expected"),
              std::string::npos);
}

// ----- The summary ----------------------------------------------------------------------

TEST_F(ComputerSimTest, SummaryCountsWinsWithTheirIntervals) {
    // The values are those of the 95% Wilson score interval, with z about 1.96. For 0 wins in 10
    // the upper end is (z²/10) / (1 + z²/10) = 0.384 / 1.384, about 0.2775, so even a player
    // without a win keeps a range above zero.
    auto interval = Vantrel::ComputerSimSummary::Wilson(50, 100);
    EXPECT_NEAR(interval.rate, 0.5, 1e-9);
    EXPECT_NEAR(interval.low, 0.4038, 1e-4);
    EXPECT_NEAR(interval.high, 0.5962, 1e-4);
    auto none = Vantrel::ComputerSimSummary::Wilson(0, 10);
    EXPECT_EQ(none.low, 0);
    EXPECT_NEAR(none.high, 0.2775, 1e-4);

    Vantrel::ComputerSimSummary summary({"One", "Two"});
    summary.SetRunInfo("Standard", {"Expert", "Easy"}, 3);
    // The values are the winning seat, the hands, the moves, the final scores by seat and the
    // difficulties by seat. In the second game the difficulties have changed seats.
    summary.Add({0, 3, 120, {260, 100}, {"Expert", "Easy"}});
    summary.Add({1, 5, 180, {200, 255}, {"Easy", "Expert"}});
    summary.Add({0, 4, 150, {270, 30}, {"Expert", "Easy"}});
    EXPECT_EQ(summary.Wins(0), 2);
    EXPECT_EQ(summary.Wins(1), 1);
    // Hands are (3 + 5 + 4) / 3 = 4, moves (120 + 180 + 150) / 3 = 150, and the second seat's
    // scores 100 + 255 + 30 = 385 over three games.
    EXPECT_NEAR(summary.HandsPerGame().mean, 4.0, 1e-9);
    EXPECT_NEAR(summary.MovesPerGame().mean, 150.0, 1e-9);
    EXPECT_NEAR(summary.FinalScore(1).mean, 385.0 / 3, 1e-9);
    ASSERT_EQ(summary.ByDifficulty().size(), 2u);
    EXPECT_EQ(summary.ByDifficulty()[0].difficulty, "Expert");
    // Wins by difficulty follow the player and not the seat: Expert won twice from the first seat
    // and once from the second, which makes 3, although no seat has more than 2.
    EXPECT_EQ(summary.ByDifficulty()[0].wins, 3);
    EXPECT_EQ(summary.ByDifficulty()[1].wins, 0);

    std::string json = summary.ToJson();
    // The texts are matched to the character: the JSON has no spaces after its colons and commas,
    // and the table has three spaces before the mean, so a change of layout shows up here.
    EXPECT_NE(json.find("\"games\":3"), std::string::npos) << json;
    EXPECT_NE(json.find("\"wins\":[2,1]"), std::string::npos) << json;
    EXPECT_NE(summary.ToTable().find("Hands per game   4.00"), std::string::npos) << summary.ToTable();
}

}  // namespace
