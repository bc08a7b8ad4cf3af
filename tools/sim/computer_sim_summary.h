#pragma once
// The tally of a batch of simulated games: wins per seat with 95 % intervals, hands,
// final scores and moves per game, and the pace of the run, as a table or as JSON.
#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel {

/// The outcome of one simulated game as the summary needs it.
struct SimulatedGameResult {
    /// Seat of the winner, or -1 when the game was stopped before it had one.
    int winner = -1;
    int hands = 0;
    int moves = 0;
    std::vector<int> finalScores;
    /// The difficulty each seat played at, by name.
    std::vector<std::string> seatDifficulties;
    /// Why a safety net gave the game up ("hand 3 still open after 2000 moves ..."),
    /// empty for a game that ended or was stopped on purpose.
    std::string stall = {};
};

/// How one difficulty fared over the seats it played in a run.
struct DifficultyRecord {
    std::string difficulty;
    /// Seats it played, summed over the games (twice per game when both seats had it).
    int seatGames = 0;
    int wins = 0;
};

/// A proportion with its 95 % Wilson score interval.
struct ProportionInterval {
    double rate = 0;
    double low = 0;
    double high = 0;
};

/// A mean with the half-width of its 95 % interval (normal approximation).
struct MeanInterval {
    double mean = 0;
    double halfWidth = 0;
};

class ComputerSimSummary {
public:
    /// `seatLabels` names each seat in the table ("One (Expert)"); its size is the seat count.
    explicit ComputerSimSummary(std::vector<std::string> seatLabels);

    /// What was played, repeated in the table's heading and in the JSON object.
    void SetRunInfo(std::string mode, std::vector<std::string> difficulties, std::uint64_t seed);
    void Add(const SimulatedGameResult& result);
    /// Wall time of the whole run, for the games per second.
    void SetElapsedSeconds(double seconds) { elapsedSeconds = seconds; }
    /// A step of a computer computation and where it was; the slowest of the run is kept.
    void NoteStep(double milliseconds, const std::string& where);

    int Games() const { return games; }
    /// Games that ended with a winner.
    int FinishedGames() const { return games - unfinished; }
    /// Games given up by a safety net, and the first of them with its reason.
    int StalledGames() const { return stalled; }
    const std::string& FirstStall() const { return firstStall; }
    int SeatCount() const { return static_cast<int>(seatLabels.size()); }
    int Wins(int seat) const;
    /// Wins of a seat over all games, with its 95 % interval.
    ProportionInterval WinRate(int seat) const;
    MeanInterval HandsPerGame() const;
    MeanInterval MovesPerGame() const;
    MeanInterval FinalScore(int seat) const;
    double GamesPerSecond() const;
    /// Wins by difficulty, in the order the difficulties first appeared.
    const std::vector<DifficultyRecord>& ByDifficulty() const { return byDifficulty; }
    double SlowestStepMilliseconds() const { return slowestStepMilliseconds; }
    const std::string& SlowestStep() const { return slowestStep; }

    /// A plain-text table for a terminal.
    std::string ToTable() const;
    /// The same figures as one JSON object (one line).
    std::string ToJson() const;

    /// Wilson score interval of `successes` out of `trials` at 95 %.
    static ProportionInterval Wilson(int successes, int trials);

private:
    struct Moments {
        double sum = 0;
        double sumOfSquares = 0;
        int count = 0;
        void Add(double value);
        MeanInterval Interval() const;
    };

    std::vector<std::string> seatLabels;
    std::string mode;
    std::vector<std::string> difficulties;
    std::uint64_t seed = 0;
    int games = 0;
    int unfinished = 0;
    int stalled = 0;
    std::string firstStall;
    std::vector<int> wins;
    Moments hands;
    Moments moves;
    std::vector<Moments> scores;
    std::vector<DifficultyRecord> byDifficulty;
    double elapsedSeconds = 0;
    double slowestStepMilliseconds = 0;
    std::string slowestStep;
};

}  // namespace Vantrel
