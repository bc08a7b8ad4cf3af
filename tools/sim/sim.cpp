// rummy-sim: plays whole games of Rummy between computer players (seat One included,
// through the hint computation) with the real board, frame by frame and without a
// window, and prints how they went. See --help.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "sim/computer_simulation.h"
#include "platform/log.h"
#include "platform/tick_clock.h"

namespace {

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A one-line bar on standard error, redrawn in place, with the pace and the time left.
class ProgressBar {
public:
    explicit ProgressBar(bool enabled) : enabled(enabled), start(WallSeconds()) {}
    ~ProgressBar() { Finish(); }

    void Show(int done, int total) {
        if (!enabled || total <= 0) return;
        constexpr int width = 40;
        int filled = static_cast<int>(static_cast<long long>(done) * width / total);
        std::string bar(static_cast<std::size_t>(filled), '#');
        bar.append(static_cast<std::size_t>(width - filled), '.');
        const double elapsed = WallSeconds() - start;
        const double pace = elapsed > 0 ? done / elapsed : 0;
        const double left = pace > 0 ? (total - done) / pace : 0;
        std::fprintf(stderr, "\r[%s] %d/%d games, %.1f/s, %.0f s left ", bar.c_str(), done, total, pace, left);
        std::fflush(stderr);
        drawn = true;
    }

    void Finish() {
        if (drawn) std::fputs("\n", stderr);
        drawn = false;
    }

private:
    bool enabled;
    double start;
    bool drawn = false;
};

}  // namespace

int main(int argc, char** argv) {
    const std::string program = argc > 0 ? argv[0] : "rummy-sim";
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    Vantrel::ComputerSimArguments parsed = Vantrel::ParseComputerSimArguments(arguments);
    if (!parsed.Ok()) {
        std::cerr << program << ": " << parsed.error << "\n\n" << Vantrel::ComputerSimUsage(program);
        return 2;
    }
    Vantrel::ComputerSimOptions options = parsed.options;
    if (options.help) {
        std::cout << Vantrel::ComputerSimUsage(program);
        return 0;
    }

    // The game logs every saved game and statistics update; a run of thousands of games
    // keeps only warnings and worse.
    Platform::Log::SetMinimumLevel(Platform::LogLevel::Warning);

    ProgressBar bar(options.progress && isatty(STDERR_FILENO));
    Vantrel::ComputerSimulationHooks hooks;
    hooks.progress = [&](int done, int total) { bar.Show(done, total); };
    hooks.wallClock = WallSeconds;
    // Read twice for every step of a computation: the counter, not a call into the C library.
    hooks.stepClock = Platform::TickClock::Milliseconds;
    Vantrel::ComputerSimulationReport report = Vantrel::ComputerSimulation::Run(options, hooks);
    bar.Finish();

    if (!report.error.empty()) {
        std::cerr << program << ": " << report.error << "\n";
        return 1;
    }
    if (!report.violation.empty()) {
        std::cerr << program << ": " << report.violation;
        return 3;
    }
    if (!report.storeFailure.empty()) {
        std::cerr << program << ": the store in " << options.dataDir << " could not take a write, so the run stopped ("
                  << report.storeFailure << "); " << report.games.size()
                  << " games were played before it and are stored\n";
        return 4;
    }
    if (options.json) {
        std::cout << report.summary.ToJson() << "\n";
    } else {
        std::cout << report.summary.ToTable();
        if (report.stoppedInGame) {
            std::cout << "Stopped after " << options.stopAfterMoves << " moves; the game is saved in "
                      << options.dataDir << "\n";
        }
    }
    return 0;
}
