/*
 * Turns the arguments into options in two passes: a loop reads each argument by itself, then
 * defaults are filled in and the combination as a whole is checked. The first problem found ends
 * the parsing, and its text travels back in the result, with the options read so far. Values go
 * through small parsers that answer nullopt for anything malformed or out of range, which leaves
 * the wording of the message to the caller. Options may come in any order, because rules that
 * involve more than one of them wait until the loop is done.
 */
#include "command_line.h"

#include <charconv>
#include <filesystem>

namespace {

// The largest frame count accepted: a bit over an hour at 60 frames per second.
constexpr int kMaxFrames = 250000;

// The whole text as a decimal number of type T (no sign, spaces or other characters).
template <typename T>
std::optional<T> ParseWholeNumber(const std::string& text) {
    T value = 0;
    const char* end = text.data() + text.size();
    // from_chars skips no spaces, takes no plus sign and reports a number too large for T as an
    // error instead of wrapping it. It stops quietly at the first foreign character, though: "12x"
    // gives 12 with last at the x, so last must also be compared with the end.
    auto [last, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || last != end) return std::nullopt;
    return value;
}

std::optional<int> ParseFrameCount(const std::string& text) {
    auto value = ParseWholeNumber<int>(text);
    // The lower bound turns away negative numbers as well as 0, since from_chars reads a minus
    // sign for a signed type. Zero must not pass, because in the options it means running without
    // a frame limit.
    if (!value || *value <= 0 || *value > kMaxFrames) return std::nullopt;
    return value;
}

// A member of an enumeration by its exact name (numbers are not names here).
template <typename T>
std::optional<T> ParseName(const std::string& text) {
    T value{};
    // Comparing the name of the parsed value with the text demands the exact spelling, whatever
    // other forms TryParse may accept.
    if (!Vantrel::Enums::TryParse<T>(text, value, value) || Vantrel::Enums::Name(value) != text) return std::nullopt;
    return value;
}

// Checks combinations that each option alone cannot see.
std::string CheckCombination(const CommandLineOptions& options) {
    // The scene choices are compared in pairs first, so that the checks below can count on at most
    // one of --gallery, --menu and --play being set. An empty answer at the end means that the
    // combination is sound.
    if (options.playMode && options.gallery) return "--gallery and --play cannot be combined";
    if (options.menu && options.gallery) return "--gallery and --menu cannot be combined";
    if (options.menu && options.playMode) return "--menu and --play cannot be combined";
    if (!options.playMode) {
        if (options.difficulty) return "--difficulty needs --play MODE";
        if (options.resume) return "--resume needs --play MODE";
        // Zero stands for "not given" here, which works because the parser refuses --autoplay 0.
        if (options.autoplayGames > 0) return "--autoplay needs --play MODE";
    }
    // Only one of --menu and --play can be set by now, so the message names the right one. When
    // both checks were asked for, --verify is the one named.
    if ((options.playMode || options.menu) && (options.verify || options.selfTest)) {
        return std::string(options.verify ? "--verify" : "--self-test") + " checks the gallery; it cannot be combined with " +
               (options.menu ? "--menu" : "--play");
    }
    if (options.verify && options.screenshotPath.empty()) return "--verify needs --screenshot FILE";
    if (options.selfTest && !options.headless) return "--self-test needs --headless";
    // Reached when no scene was chosen at all: --self-test --headless alone passes the checks
    // above and stops here, since a start without a scene option does not open the gallery.
    if ((options.verify || options.selfTest) && !options.gallery) {
        return std::string(options.verify ? "--verify" : "--self-test") + " checks the gallery; it needs --gallery";
    }
    // --draw-every 1 equals the default and so passes without --headless.
    if (options.drawEvery > 1 && !options.headless) return "--draw-every needs --headless";
    if (!options.resourcesDir.empty() && !std::filesystem::is_directory(options.resourcesDir)) {
        return "--resources: \"" + options.resourcesDir + "\" is not a folder";
    }
    if (!options.screenshotPath.empty()) {
        // Only the folder has to exist, not the file. A bare name such as "shot.png" has an empty
        // parent path, which means the current folder and needs no check.
        auto folder = std::filesystem::path(options.screenshotPath).parent_path();
        if (!folder.empty() && !std::filesystem::is_directory(folder)) {
            return "--screenshot: the folder \"" + folder.string() + "\" does not exist";
        }
    }
    return "";
}

}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLineResult result;
    // A reference into the result, so that each return below hands back what was read up to then.
    CommandLineOptions& options = result.options;
    bool framesGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Options with a value take it from the next argument or after "=".
        std::string name = argument;
        std::optional<std::string> inlineValue;
        // Only arguments that begin with "--" are split, and at the first "=": "--data-dir=a=b"
        // gives the value "a=b", while "-h=1" stays whole and ends as an unknown argument.
        if (auto equals = argument.find('='); argument.rfind("--", 0) == 0 && equals != std::string::npos) {
            name = argument.substr(0, equals);
            inlineValue = argument.substr(equals + 1);
        }
        // Taking the value from the next argument moves the loop's index past it, so an option
        // must call this once only. The next argument is taken whatever it looks like: in
        // "--screenshot --verify" the file name is "--verify". An inline value may be empty, as in
        // "--seed=", which is not the same as having none.
        auto takeValue = [&]() -> std::optional<std::string> {
            if (inlineValue) return inlineValue;
            if (i + 1 < arguments.size()) return arguments[++i];
            return std::nullopt;
        };
        // Sets the error and returns a copy of the result, so that a branch can report a missing
        // value in one return statement.
        auto needsValue = [&](const std::string& what) {
            result.error = name + " needs " + what;
            return result;
        };
        // A new option without a value belongs in this list as well as in the chain below;
        // otherwise "--name=x" would be accepted and its value ignored.
        bool isFlag = name == "--help" || name == "-h" || name == "--gallery" || name == "--headless" ||
                      name == "--verify" || name == "--measure" || name == "--self-test" || name == "--resume" ||
                      name == "--menu";
        if (isFlag && inlineValue) {
            result.error = name + " takes no value";
            return result;
        }
        if (name == "--help" || name == "-h") {
            options.showHelp = true;
        } else if (name == "--gallery") {
            options.gallery = true;
        } else if (name == "--menu") {
            options.menu = true;
        } else if (name == "--resume") {
            options.resume = true;
        } else if (name == "--play") {
            auto value = takeValue();
            // The names in these messages are written out by hand, unlike the parsing, which
            // follows the enumeration. A new mode or difficulty needs them changed, and the usage
            // text too.
            if (!value) return needsValue("a game mode (Standard, ThreePlayers or Contract)");
            options.playMode = ParseName<Vantrel::GameMode>(*value);
            if (!options.playMode) {
                result.error = "--play: \"" + *value + "\" is not a game mode (Standard, ThreePlayers or Contract)";
                return result;
            }
        } else if (name == "--difficulty") {
            auto value = takeValue();
            if (!value) return needsValue("a difficulty (Easy, Medium, Hard or Expert)");
            options.difficulty = ParseName<Vantrel::Difficulty>(*value);
            if (!options.difficulty) {
                result.error = "--difficulty: \"" + *value + "\" is not a difficulty (Easy, Medium, Hard or Expert)";
                return result;
            }
        } else if (name == "--autoplay") {
            auto value = takeValue();
            if (!value) return needsValue("a number of games");
            auto games = ParseWholeNumber<int>(*value);
            // The range test reads *games only after the check for nullopt, and the order of the
            // conditions keeps it that way. An option given twice keeps its last value.
            if (!games || *games <= 0 || *games > CommandLineOptions::kMaxAutoplayGames) {
                result.error = "--autoplay: \"" + *value + "\" is not a whole number from 1 to " +
                               std::to_string(CommandLineOptions::kMaxAutoplayGames);
                return result;
            }
            options.autoplayGames = *games;
        } else if (name == "--draw-every") {
            auto value = takeValue();
            if (!value) return needsValue("a number of frames");
            auto every = ParseWholeNumber<int>(*value);
            if (!every || *every <= 0 || *every > CommandLineOptions::kMaxDrawEvery) {
                result.error = "--draw-every: \"" + *value + "\" is not a whole number from 1 to " +
                               std::to_string(CommandLineOptions::kMaxDrawEvery);
                return result;
            }
            options.drawEvery = *every;
        } else if (name == "--headless") {
            options.headless = true;
        } else if (name == "--verify") {
            options.verify = true;
        } else if (name == "--measure") {
            options.measure = true;
        } else if (name == "--self-test") {
            options.selfTest = true;
        } else if (name == "--frames") {
            auto value = takeValue();
            if (!value) return needsValue("a number of frames");
            auto frames = ParseFrameCount(*value);
            if (!frames) {
                result.error = "--frames: \"" + *value + "\" is not a whole number from 1 to " +
                               std::to_string(kMaxFrames);
                return result;
            }
            options.frames = *frames;
            framesGiven = true;
        } else if (name == "--seed") {
            auto value = takeValue();
            if (!value) return needsValue("a number");
            // The unsigned type makes from_chars refuse a minus sign. Zero is a valid seed, which
            // is why the option is an optional and not a number with 0 for "not given".
            options.seed = ParseWholeNumber<std::uint64_t>(*value);
            if (!options.seed) {
                result.error = "--seed: \"" + *value + "\" is not a whole number from 0 to 2^64 - 1";
                return result;
            }
        } else if (name == "--screenshot") {
            auto value = takeValue();
            // An empty name counts as missing, because an empty path means "no screenshot" to the
            // checks that follow.
            if (!value || value->empty()) return needsValue("a file name");
            options.screenshotPath = *value;
        } else if (name == "--data-dir") {
            auto value = takeValue();
            if (!value || value->empty()) return needsValue("a folder");
            options.dataDir = *value;
        } else if (name == "--resources") {
            auto value = takeValue();
            if (!value || value->empty()) return needsValue("a folder");
            options.resourcesDir = *value;
        } else {
            // Shows the argument as typed, with any "=value" part, rather than the split name.
            result.error = "unknown argument \"" + argument + "\"";
            return result;
        }
    }
    // Help skips the combination checks, so "--help --resume" still prints the text. A malformed
    // argument anywhere on the line has already returned its error by now, even when it follows
    // --help.
    if (options.showHelp) return result;
    // An autoplay run ends with its last game; other headless runs after their frames.
    if (options.headless && !framesGiven && options.autoplayGames == 0) {
        // Autoplay keeps frames at 0 here, as a default of 120 would cut its games short. With
        // --headless --autoplay 5 --frames 900 the given 900 stays.
        options.frames = CommandLineOptions::kDefaultHeadlessFrames;
    }
    // Done after the loop so that --seed may stand before or after --headless: with --seed 7 the 7
    // stays, without it the seed becomes 1. A run in a window without --seed keeps an empty seed.
    if (options.headless && !options.seed) options.seed = CommandLineOptions::kDefaultHeadlessSeed;
    result.error = CheckCombination(options);
    return result;
}

std::string UsageText() {
    // One fixed text: the defaults in it (120 frames, seed 1) are typed in, not taken from the
    // constants in CommandLineOptions, so a change there has to be repeated here.
    return "Usage: rummy [options]\n"
           "\n"
           "Starts the game: the loading scene, then the main menu (a first start gives the\n"
           "first balances and offers a tutorial game). --menu opens the main menu at once,\n"
           "--play a game against the computer, --gallery the gallery of the game's card\n"
           "views and effects. The end of a game and the game's menu lead to the main menu.\n"
           "In a game, Escape (the back key) closes the topmost dialog or opens the game's\n"
           "menu (sounds, speed, instructions, statistics, forfeit, back to the main menu);\n"
           "on the main menu it closes what is open over it; in the gallery it closes the\n"
           "window.\n"
           "\n"
           "Options:\n"
           "  --menu               open the main menu at once, without the loading scene: the\n"
           "                       mode cards, the difficulty, the statistics and the themes\n"
           "                       (the first-time screen for a new player)\n"
           "  --play MODE          play a game: Standard, ThreePlayers or Contract\n"
           "  --difficulty D       the computer's difficulty for the game: Easy, Medium, Hard\n"
           "                       or Expert (else the one chosen last; needs --play)\n"
           "  --resume             go on with the saved game (a new one when there is none;\n"
           "                       needs --play)\n"
           "  --autoplay N         let the computer's hints play your seat through the same\n"
           "                       taps and drags as a person, for N games, checking after\n"
           "                       every move that the table shows the board; stops with a\n"
           "                       report at the first disagreement (needs --play)\n"
           "  --gallery            open the gallery of card views and effects\n"
           "  --headless           draw without a window or sound, with a clock that advances\n"
           "                       1/60 s per frame and a seeded random source, so that a\n"
           "                       run repeats exactly\n"
           "  --draw-every N       draw one frame in N (needs --headless; a screenshot still\n"
           "                       shows the last frame): a long autoplay check, which looks\n"
           "                       at the objects and never at the pixels, runs faster\n"
           "  --frames N           stop after N frames (headless default: 120; an autoplay\n"
           "                       run stops after its games)\n"
           "  --screenshot FILE    write the last frame as a PNG file\n"
           "  --verify             read the screenshot back and fail unless it shows the\n"
           "                       gallery (needs --gallery and --screenshot)\n"
           "  --measure            print frame times (mean, worst), start-up time, the time\n"
           "                       to the main menu's first frame and peak memory after\n"
           "                       the run\n"
           "  --self-test          drag a card, tap a card, close and reopen the dialog and\n"
           "                       press a sound button with synthetic input, and fail\n"
           "                       unless the gallery answers each (needs --gallery and\n"
           "                       --headless)\n"
           "  --seed N             seed the random source with N (headless default: 1)\n"
           "  --data-dir DIR       keep the game's store in DIR (else RUMMY_DATA_DIR,\n"
           "                       $XDG_DATA_HOME/rummy or ~/.local/share/rummy; a headless\n"
           "                       run without --data-dir keeps it in memory)\n"
           "  --resources DIR      load pictures, sounds and data from DIR (else\n"
           "                       RUMMY_RESOURCES, else the installed share/rummy,\n"
           "                       else the build's resources folder)\n"
           "  -h, --help           print this text\n"
           "\n"
           "Exit status: 0 on success, 1 when the program or a check fails (an autoplay run\n"
           "whose table and board disagreed), 2 for a wrong command line.\n";
}
