#pragma once
// The command line of `rummy`: which scene to open, whether to run in a window or
// headless with the hand-driven clock, how many frames to run, where to write a
// screenshot, whether to check it or report timings, and the data and resource
// folders. Parsing never exits the process: it answers an error text instead.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/rummy_enums.h"

struct CommandLineOptions {
    bool headless = false;
    /// Frames to run before stopping; 0 runs until the window is closed. Headless
    /// runs take kDefaultHeadlessFrames when none are given.
    int frames = 0;
    std::string screenshotPath;
    /// Read the screenshot back and check that it shows the gallery.
    bool verify = false;
    /// Print frame times, start-up time and peak memory after the run.
    bool measure = false;
    /// Drive the headless gallery with synthetic gestures and check its answers.
    bool selfTest = false;
    /// The seed of the process-wide random source. Headless runs are seeded (with
    /// kDefaultHeadlessSeed unless --seed says otherwise), so they repeat exactly.
    std::optional<std::uint64_t> seed;
    /// Open the main menu at once, without the loading scene.
    bool menu = false;
    /// Open the gallery of card views and effects.
    bool gallery = false;
    /// Play a game of this mode instead of opening the gallery.
    std::optional<Vantrel::GameMode> playMode;
    /// The computer opponents' difficulty for the game (else the one last chosen).
    std::optional<Vantrel::Difficulty> difficulty;
    /// Resume the saved game instead of starting a new one (a new one when none).
    bool resume = false;
    /// Let the computer's hints play the person's seat for this many games.
    int autoplayGames = 0;
    /// Headless runs draw one frame in this many.
    int drawEvery = 1;
    std::string dataDir;
    std::string resourcesDir;
    bool showHelp = false;

    static constexpr int kDefaultHeadlessFrames = 120;
    static constexpr std::uint64_t kDefaultHeadlessSeed = 1;
    static constexpr int kMaxAutoplayGames = 100000;
    static constexpr int kMaxDrawEvery = 1000;
};

struct CommandLineResult {
    CommandLineOptions options;
    /// Empty when the command line is sound; else what is wrong with it.
    std::string error;
    bool Ok() const { return error.empty(); }
};

/// Reads the arguments after the program name.
CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments);
/// The text `rummy --help` prints.
std::string UsageText();
