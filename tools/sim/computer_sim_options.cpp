/*
 * Turns the command line into options for a simulation run and derives from them what the run
 * needs for each game. Parsing goes from left to right and stops at the first bad argument with an
 * error text; rules that join several options are tested after the loop, so the order of the
 * arguments does not matter to them. The thread count, the seed of a game and the difficulties of
 * its seats are computed from their inputs alone, with no shared state, so games can be prepared
 * in any order.
 */
#include "sim/computer_sim_options.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <thread>

#include "cards/card_enums.h"

namespace Vantrel {
namespace {

template <typename T>
std::optional<T> ParseMember(const std::string& text) {
    // The match is exact and respects case, so a name must be typed as MemberList prints it.
    for (const auto& member : CardLibrary::EnumMembers<T>::members) {
        if (member.name == text) return member.value;
    }
    return std::nullopt;
}

template <typename T>
std::string MemberList() {
    std::string names;
    for (const auto& member : CardLibrary::EnumMembers<T>::members) {
        if (!names.empty()) names += ", ";
        names += member.name;
    }
    return names;
}

std::optional<std::uint64_t> ParseUnsigned(const std::string& text) {
    // strtoull by itself accepts leading blanks and signs and would turn "-1" into the largest
    // 64-bit number, so anything but digits is refused first.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    // strtoull sets errno on overflow but does not clear it on success, so an old ERANGE would
    // otherwise spoil a good number. 18446744073709551616 is one too large and gives no value.
    errno = 0;
    char* end = nullptr;
    unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    if (errno == ERANGE || *end != '\0') return std::nullopt;
    return static_cast<std::uint64_t>(value);
}

std::optional<int> ParseCount(const std::string& text) {
    auto value = ParseUnsigned(text);
    // The limit is tested before the cast: 2147483647 passes where int has 32 bits, 2147483648
    // does not. Zero passes here, and the callers that need at least 1 refuse it themselves.
    if (!value || *value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(*value);
}

}  // namespace

ComputerSimArguments ParseComputerSimArguments(const std::vector<std::string>& arguments) {
    ComputerSimArguments result;
    ComputerSimOptions& options = result.options;
    // Tells a count typed by the user from the default, which the rules for stopping and resuming
    // below treat differently.
    bool gamesGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::string value;
        bool hasValue = false;
        // Only names with two dashes are split, and at the first equals sign: "--data-dir=a=b"
        // gives the value "a=b", while "-n=5" stays whole and ends as an unknown argument.
        if (auto equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
            hasValue = true;
        }
        // Without an equals sign the next argument is consumed whatever it looks like, and the
        // loop index moves past it. In "--games --json" the value is therefore "--json", which the
        // number test then refuses.
        auto needValue = [&]() -> bool {
            if (hasValue) return true;
            if (i + 1 >= arguments.size()) {
                result.error = "option " + name + " needs a value";
                return false;
            }
            value = arguments[++i];
            return true;
        };
        // Switches refuse even an empty value, so "--json=" is an error.
        auto noValue = [&]() -> bool {
            if (!hasValue) return true;
            result.error = "option " + name + " takes no value";
            return false;
        };

        if (name == "--help" || name == "-h") {
            if (!noValue()) return result;
            options.help = true;
        } else if (name == "--games" || name == "-n") {
            if (!needValue()) return result;
            auto count = ParseCount(value);
            if (!count || *count < 1) {
                result.error = "--games needs a whole number of at least 1, not \"" + value + "\"";
                return result;
            }
            options.games = *count;
            gamesGiven = true;
        } else if (name == "--mode") {
            if (!needValue()) return result;
            auto mode = ParseMember<GameMode>(value);
            if (!mode) {
                result.error = "unknown mode \"" + value + "\" (one of " + MemberList<GameMode>() + ")";
                return result;
            }
            options.mode = *mode;
            options.modeGiven = true;
        } else if (name == "--difficulty") {
            if (!needValue()) return result;
            // A repeated option replaces the earlier list instead of adding to it.
            options.difficulties.clear();
            std::stringstream list(value);
            std::string item;
            while (std::getline(list, item, ',')) {
                auto difficulty = ParseMember<Difficulty>(item);
                if (!difficulty) {
                    result.error = "unknown difficulty \"" + item + "\" (one of " + MemberList<Difficulty>() +
                                   ", separated by commas in seat order)";
                    return result;
                }
                options.difficulties.push_back(*difficulty);
            }
            // getline yields no item after a final comma, so "Expert," would pass as a single
            // difficulty without the second test. The first test covers an empty value and also
            // keeps back() from being called on an empty string.
            if (options.difficulties.empty() || value.back() == ',') {
                result.error = "--difficulty needs one difficulty or one per seat, as in Expert,Easy";
                return result;
            }
        } else if (name == "--seed") {
            if (!needValue()) return result;
            auto seed = ParseUnsigned(value);
            // Unlike the counts, a seed may be 0 and may use the full 64 bits.
            if (!seed) {
                result.error = "--seed needs a non-negative whole number, not \"" + value + "\"";
                return result;
            }
            options.seed = *seed;
        } else if (name == "--data-dir") {
            if (!needValue()) return result;
            if (value.empty()) {
                result.error = "--data-dir needs a folder";
                return result;
            }
            options.dataDir = value;
        } else if (name == "--jobs" || name == "-j") {
            if (!needValue()) return result;
            auto count = ParseCount(value);
            if (!count || *count < 1) {
                result.error = "--jobs needs a whole number of at least 1, not \"" + value + "\"";
                return result;
            }
            options.jobs = *count;
        } else if (name == "--stop-after-moves") {
            if (!needValue()) return result;
            auto count = ParseCount(value);
            if (!count || *count < 1) {
                result.error = "--stop-after-moves needs a whole number of at least 1, not \"" + value + "\"";
                return result;
            }
            options.stopAfterMoves = *count;
        } else if (name == "--resume") {
            if (!noValue()) return result;
            options.resume = true;
        } else if (name == "--check") {
            if (!noValue()) return result;
            options.check = true;
        } else if (name == "--alternate-seats") {
            if (!noValue()) return result;
            options.alternateSeats = true;
        } else if (name == "--json") {
            if (!noValue()) return result;
            options.json = true;
        } else if (name == "--no-progress") {
            if (!noValue()) return result;
            options.progress = false;
        } else {
            result.error = "unknown argument \"" + arguments[i] + "\"";
            return result;
        }
    }

    // Help skips the rules on combinations, but an argument refused in the loop has already
    // returned its error.
    if (options.help) return result;
    // A resumed game brings its own mode: its seats are counted when it is read.
    int seats = options.mode == GameMode::ThreePlayers ? 3 : 2;
    // A single difficulty fits any number of seats. "Expert,Easy" with ThreePlayers names 2 seats
    // where 3 are needed and is refused.
    if (!options.resume && options.difficulties.size() > 1 && static_cast<int>(options.difficulties.size()) != seats) {
        result.error = "--difficulty names " + std::to_string(options.difficulties.size()) +
                       " seats but a game of mode " + CardLibrary::EnumName(options.mode) + " has " +
                       std::to_string(seats);
        return result;
    }
    // This comes before the test for combining both options, so giving the two without a folder
    // reports the missing folder, under the name --resume.
    if ((options.stopAfterMoves > 0 || options.resume) && options.dataDir.empty()) {
        result.error = std::string(options.resume ? "--resume" : "--stop-after-moves") +
                       " needs --data-dir: the saved game lives in the data folder";
        return result;
    }
    if (options.stopAfterMoves > 0 && options.resume) {
        result.error = "--stop-after-moves and --resume cannot be combined";
        return result;
    }
    // Stopping leaves one game in the middle; more games would replace its saved game.
    if (options.stopAfterMoves > 0) {
        // Only an explicit count other than 1 is an error; the default count is quietly replaced
        // by 1 below.
        if (gamesGiven && options.games != 1) {
            result.error = "--stop-after-moves plays a single game; leave out --games or give --games 1";
            return result;
        }
        options.games = 1;
    }
    // Resuming without a count plays just the saved game; a count given by the user is kept.
    if (options.resume && !gamesGiven) options.games = 1;
    return result;
}

// The names of modes and difficulties come from the same tables the parser searches, so they
// follow the enums. The defaults are plain text and must be changed together with the options'
// initial values.
std::string ComputerSimUsage(const std::string& programName) {
    std::ostringstream out;
    out << "Usage: " << programName << " [options]\n"
        << "Plays whole games of Rummy between computer players, seat One included, and\n"
        << "prints a summary of the results.\n\n"
        << "Options:\n"
        << "  --games N             number of games (default 100)\n"
        << "  --mode MODE           " << MemberList<GameMode>() << " (default Standard)\n"
        << "  --difficulty LIST     one difficulty, or one per seat in seat order, from\n"
        << "                        " << MemberList<Difficulty>() << " (e.g. Expert,Easy)\n"
        << "  --alternate-seats     swap the seats' difficulties every second game (rotate\n"
        << "                        them with three seats)\n"
        << "  --seed S              seed of the whole run (default 1); equal seeds replay\n"
        << "                        every game exactly, with any number of jobs\n"
        << "  --jobs N, -j N        games played at once on N threads (default: one per\n"
        << "                        core); with --data-dir one at a time\n"
        << "  --data-dir DIR        play through the store in DIR: the game is saved after\n"
        << "                        every move, statistics and experience are recorded as\n"
        << "                        in a real game (default: in memory, saving switched off)\n"
        << "  --stop-after-moves N  stop one game after N moves, leaving it saved in DIR\n"
        << "  --resume              continue the saved game of DIR to its end first\n"
        << "  --check               verify every move and the cards after it; stop with a\n"
        << "                        report at the first fault\n"
        << "  --json                print the summary as one JSON object\n"
        << "  --no-progress         no progress bar\n"
        << "  --help                this text\n\n"
        << "The summary names the slowest step: the longest single frame of computer\n"
        << "computation, by the monotonic clock.\n\n"
        << "Exit status: 0 done; 1 the data folder, its store or its saved game cannot be\n"
        << "used; 2 wrong command line; 3 a move failed --check; 4 a write to the store\n"
        << "failed (a full disk, a damaged file): the run stops at the first one.\n";
    return out.str();
}

int ThreadsForRun(const ComputerSimOptions& options) {
    // A data folder holds one saved game that is written during play, so it overrides even an
    // explicit --jobs.
    if (!options.dataDir.empty()) return 1;
    if (options.jobs > 0) return options.jobs;
    // hardware_concurrency may return 0 when the number of cores is unknown; the run then uses one
    // thread. The literal is unsigned because std::max needs both arguments of one type.
    return std::max(1u, std::thread::hardware_concurrency());
}

std::uint64_t GameSeed(std::uint64_t runSeed, int gameIndex) {
    // SplitMix64 of the run's seed stepped once per game: neighbouring seeds and game
    // numbers give unrelated streams.
    std::uint64_t z = runSeed + 0x9E3779B97F4A7C15ull * (static_cast<std::uint64_t>(gameIndex) + 1);
    // The arithmetic wraps modulo 2^64 on purpose. The game number was raised by 1 because seed 0
    // with game 0 would otherwise start from 0, and these steps turn 0 into 0 again. Changing a
    // constant or shift changes the games that a known seed replays.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::vector<Difficulty> SeatDifficultiesForGame(const ComputerSimOptions& options, int playerCount,
                                                int gameIndex) {
    std::vector<Difficulty> seats;
    // An empty list means that no difficulty was chosen, and the runner then plays each seat at
    // the configured one.
    if (options.difficulties.empty() || playerCount <= 0) return seats;
    for (int seat = 0; seat < playerCount; ++seat) {
        // The remainder repeats a list shorter than the table: Expert,Easy on three seats gives
        // Expert, Easy, Expert. This can happen with a resumed game, whose seats are not compared
        // with the list during parsing.
        seats.push_back(options.difficulties.size() == 1
                            ? options.difficulties.front()
                            : options.difficulties[static_cast<std::size_t>(seat) % options.difficulties.size()]);
    }
    if (options.alternateSeats && playerCount > 1) {
        // Rotate by one seat per game so that over playerCount games every difficulty
        // sits on every seat once; with two seats that is a swap every second game.
        int shift = gameIndex % playerCount;
        // A second list is needed, as writing into the first would overwrite difficulties that
        // later seats still have to read.
        std::vector<Difficulty> rotated(seats.size());
        for (int seat = 0; seat < playerCount; ++seat) {
            // With A, B, C the first game has shift 0 and keeps that order, the next gives B, C,
            // A, then C, A, B, and the fourth starts over. Expert,Easy becomes Easy,Expert in each
            // game with an odd index.
            rotated[static_cast<std::size_t>(seat)] = seats[static_cast<std::size_t>((seat + shift) % playerCount)];
        }
        seats = rotated;
    }
    return seats;
}

}  // namespace Vantrel
