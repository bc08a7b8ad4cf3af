/*
 * Tallies finished games one by one and turns the running totals into win rates, means and two
 * reports. Each added game updates the seat wins, the records per difficulty and the sums behind
 * the means; nothing is averaged until a figure is asked for, so reports can be taken at any point
 * of a run. Both reports draw on the same interval methods, so they differ only in rounding and
 * layout. Nothing here locks, so calls from several threads need outside ordering.
 */
#include "sim/computer_sim_summary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include <nlohmann/json.hpp>

namespace Vantrel {
namespace {

// The two-sided 95 % quantile of the standard normal distribution.
constexpr double Z95 = 1.959963984540054;

// The pattern may hold up to three floating-point conversions; arguments it does not use are
// ignored. Text beyond 127 characters is cut off.
std::string Format(const char* pattern, double a, double b = 0, double c = 0) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, pattern, a, b, c);
    return buffer;
}

// Rounded to `decimals` places, so that the JSON reads 0.6032 rather than 0.60320000001.
double Round(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

}  // namespace

// The counters take their size from the member seatLabels, not from the moved-from parameter. This
// relies on seatLabels being declared before wins and scores in the class.
ComputerSimSummary::ComputerSimSummary(std::vector<std::string> labels)
    : seatLabels(std::move(labels)), wins(seatLabels.size(), 0), scores(seatLabels.size()) {}

void ComputerSimSummary::SetRunInfo(std::string runMode, std::vector<std::string> runDifficulties,
                                    std::uint64_t runSeed) {
    mode = std::move(runMode);
    difficulties = std::move(runDifficulties);
    seed = runSeed;
}

void ComputerSimSummary::Moments::Add(double value) {
    sum += value;
    sumOfSquares += value * value;
    ++count;
}

// The interval comes from the sums alone, without keeping the values. For 2, 4 and 6 the sums are
// 12 and 56, the mean is 4, the variance (56 - 48) / 2 = 4 and the half-width 1.96 * sqrt(4 / 3),
// about 2.26. No values give zeros, and a single value gives its mean with half-width 0.
MeanInterval ComputerSimSummary::Moments::Interval() const {
    MeanInterval result;
    if (count == 0) return result;
    result.mean = sum / count;
    if (count > 1) {
        double variance = (sumOfSquares - count * result.mean * result.mean) / (count - 1);
        // Rounding can push the variance of nearly equal values slightly below zero, which would
        // make the square root NaN.
        result.halfWidth = Z95 * std::sqrt(std::max(0.0, variance) / count);
    }
    return result;
}

void ComputerSimSummary::Add(const SimulatedGameResult& result) {
    ++games;
    if (!result.stall.empty()) {
        // Games is already incremented, so the number in the text counts from 1. The
        // post-increment lets only the first stall set the text.
        if (stalled++ == 0) firstStall = "game " + std::to_string(games) + ": " + result.stall;
    }
    // A stalled game without a winner counts here as well, so the two counts can overlap.
    if (result.winner < 0 || result.winner >= SeatCount()) {
        ++unfinished;
    } else {
        ++wins[static_cast<std::size_t>(result.winner)];
    }
    for (std::size_t seat = 0; seat < result.seatDifficulties.size(); ++seat) {
        const std::string& name = result.seatDifficulties[seat];
        auto it = std::find_if(byDifficulty.begin(), byDifficulty.end(),
                               [&](const DifficultyRecord& record) { return record.difficulty == name; });
        // The insertion may move the records in memory, so the iterator it returns replaces the
        // old one.
        if (it == byDifficulty.end()) it = byDifficulty.insert(byDifficulty.end(), DifficultyRecord{name, 0, 0});
        ++it->seatGames;
        if (static_cast<int>(seat) == result.winner) ++it->wins;
    }
    hands.Add(result.hands);
    moves.Add(result.moves);
    for (std::size_t seat = 0; seat < scores.size(); ++seat) {
        // A seat without a score enters as 0, which keeps every seat's mean over the same number
        // of games.
        scores[seat].Add(seat < result.finalScores.size() ? result.finalScores[seat] : 0);
    }
}

void ComputerSimSummary::NoteStep(double milliseconds, const std::string& where) {
    // On a tie the earlier step stays. A time of 0 is never recorded, so without timed steps the
    // name stays empty and the table omits its line.
    if (milliseconds <= slowestStepMilliseconds) return;
    slowestStepMilliseconds = milliseconds;
    slowestStep = where;
}

int ComputerSimSummary::Wins(int seat) const {
    if (seat < 0 || seat >= SeatCount()) return 0;
    return wins[static_cast<std::size_t>(seat)];
}

// Unlike the plain normal interval, this one keeps a width at 0 or all successes: 0 of 10 gives 0
// to about 0.278. For 60 of 100 the centre is about 0.596 and the spread 0.094, so the interval
// runs from 0.502 to 0.691 around a rate of 0.6.
ProportionInterval ComputerSimSummary::Wilson(int successes, int trials) {
    ProportionInterval result;
    if (trials <= 0) return result;
    double n = trials;
    double p = successes / n;
    double z2 = Z95 * Z95;
    double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    double spread = Z95 * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    result.rate = p;
    result.low = std::max(0.0, centre - spread);
    result.high = std::min(1.0, centre + spread);
    return result;
}

// Games without a winner stay in the divisor, so the seats' rates can add up to less than 1.
ProportionInterval ComputerSimSummary::WinRate(int seat) const { return Wilson(Wins(seat), games); }
MeanInterval ComputerSimSummary::HandsPerGame() const { return hands.Interval(); }
MeanInterval ComputerSimSummary::MovesPerGame() const { return moves.Interval(); }

MeanInterval ComputerSimSummary::FinalScore(int seat) const {
    if (seat < 0 || seat >= SeatCount()) return {};
    return scores[static_cast<std::size_t>(seat)].Interval();
}

double ComputerSimSummary::GamesPerSecond() const {
    return elapsedSeconds > 0 ? games / elapsedSeconds : 0;
}

std::string ComputerSimSummary::ToTable() const {
    std::ostringstream out;
    out << "Mode " << mode << ", seed " << seed << ", " << games << " games";
    if (unfinished > 0) out << " (" << unfinished << " without a winner)";
    out << "\n";
    if (stalled > 0) out << stalled << " given up as stalled; the first: " << firstStall << "\n";
    out << "\n";
    // Ten characters fit the heading "Difficulty", as both tables share this column width.
    std::size_t width = 10;
    for (const auto& label : seatLabels) width = std::max(width, label.size());
    char line[256];
    std::snprintf(line, sizeof line, "%-*s %8s %8s %17s %16s\n", static_cast<int>(width), "Seat", "Wins",
                  "Rate", "95 % interval", "Final score");
    out << line;
    for (int seat = 0; seat < SeatCount(); ++seat) {
        ProportionInterval rate = WinRate(seat);
        MeanInterval score = FinalScore(seat);
        std::snprintf(line, sizeof line, "%-*s %8d %7.1f%% %7.1f%% - %5.1f%% %8.1f +- %5.1f\n",
                      static_cast<int>(width), seatLabels[static_cast<std::size_t>(seat)].c_str(), Wins(seat),
                      100 * rate.rate, 100 * rate.low, 100 * rate.high, score.mean, score.halfWidth);
        out << line;
    }
    // A single difficulty would add no comparison, so the table drops this part; the JSON lists
    // the records regardless.
    if (byDifficulty.size() > 1) {
        std::snprintf(line, sizeof line, "\n%-*s %8s %8s %17s\n", static_cast<int>(width), "Difficulty", "Wins", "Rate",
                      "95 % interval");
        out << line;
        for (const auto& record : byDifficulty) {
            // The trials are seats, not games: a two-seat game with one difficulty on both sides
            // adds two trials and at most one win.
            ProportionInterval rate = Wilson(record.wins, record.seatGames);
            std::snprintf(line, sizeof line, "%-*s %8d %7.1f%% %7.1f%% - %5.1f%%   of %d seats played\n",
                          static_cast<int>(width), record.difficulty.c_str(), record.wins, 100 * rate.rate,
                          100 * rate.low, 100 * rate.high, record.seatGames);
            out << line;
        }
    }
    MeanInterval handsPerGame = HandsPerGame();
    MeanInterval movesPerGame = MovesPerGame();
    out << "\n";
    out << "Hands per game   " << Format("%.2f +- %.2f", handsPerGame.mean, handsPerGame.halfWidth) << "\n";
    out << "Moves per game   " << Format("%.1f +- %.1f", movesPerGame.mean, movesPerGame.halfWidth) << "\n";
    out << "Games per second " << Format("%.1f", GamesPerSecond()) << "\n";
    if (!slowestStep.empty()) {
        out << "Slowest step     " << Format("%.3f ms", slowestStepMilliseconds) << " (" << slowestStep << ")\n";
    }
    return out.str();
}

std::string ComputerSimSummary::ToJson() const {
    // The ordered variant writes keys in the order they are assigned, so moving an assignment
    // changes the output.
    nlohmann::ordered_json object;
    object["mode"] = mode;
    object["difficulties"] = difficulties;
    object["seed"] = seed;
    object["games"] = games;
    object["unfinished"] = unfinished;
    object["stalled"] = stalled;
    object["firstStall"] = firstStall;
    object["wins"] = wins;
    nlohmann::ordered_json rates = nlohmann::ordered_json::array();
    nlohmann::ordered_json finalScores = nlohmann::ordered_json::array();
    for (int seat = 0; seat < SeatCount(); ++seat) {
        ProportionInterval rate = WinRate(seat);
        rates.push_back({{"seat", seatLabels[static_cast<std::size_t>(seat)]},
                         {"rate", Round(rate.rate, 4)},
                         {"low", Round(rate.low, 4)},
                         {"high", Round(rate.high, 4)}});
        MeanInterval score = FinalScore(seat);
        finalScores.push_back({{"mean", Round(score.mean, 2)}, {"halfWidth", Round(score.halfWidth, 2)}});
    }
    object["winRates"] = rates;
    nlohmann::ordered_json difficultyRecords = nlohmann::ordered_json::array();
    for (const auto& record : byDifficulty) {
        ProportionInterval rate = Wilson(record.wins, record.seatGames);
        difficultyRecords.push_back({{"difficulty", record.difficulty},
                                     {"seatGames", record.seatGames},
                                     {"wins", record.wins},
                                     {"rate", Round(rate.rate, 4)},
                                     {"low", Round(rate.low, 4)},
                                     {"high", Round(rate.high, 4)}});
    }
    object["byDifficulty"] = difficultyRecords;
    MeanInterval handsPerGame = HandsPerGame();
    MeanInterval movesPerGame = MovesPerGame();
    object["handsPerGame"] = {{"mean", Round(handsPerGame.mean, 3)},
                              {"halfWidth", Round(handsPerGame.halfWidth, 3)}};
    object["finalScores"] = finalScores;
    object["movesPerGame"] = {{"mean", Round(movesPerGame.mean, 2)},
                              {"halfWidth", Round(movesPerGame.halfWidth, 2)}};
    object["gamesPerSecond"] = Round(GamesPerSecond(), 2);
    object["slowestStepMs"] = Round(slowestStepMilliseconds, 3);
    object["slowestStep"] = slowestStep;
    // Without an indent argument the dump holds no line breaks. It throws if a string is not valid
    // UTF-8.
    return object.dump();
}

}  // namespace Vantrel
