/*
 * Reads one value store and reports on it, with results on one stream and messages on another. Run
 * drives every call: Parse settles the command line, LogToStream redirects the log, OpenStore
 * finds and opens the store, and ListKeys, PrintValue or ReadSavedGame does the work and returns
 * the exit code. The later steps rely on Parse having let through only known commands with the
 * right number of operands. Damage is tested before a command starts and again after its first
 * read, and it outranks an absent key or saved game.
 */
#include "services/store_command.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <system_error>

#include "platform/key_value_store.h"
#include "platform/log.h"
#include "rules/rummy_board.h"
#include "rules/rummy_enums.h"
#include "services/saved_game_check.h"
#include "services/saved_game_codec.h"
#include "services/storage_manager.h"

namespace {

using Platform::KeyValueStore;

// When help is set the command may be empty and the operands unchecked, so Run looks at help
// before anything else.
struct CommandLine {
    std::string dataDir;
    std::string command;
    std::vector<std::string> operands;
    bool help = false;
};

// The parsed command line, or nullopt with the reason in `error`.
std::optional<CommandLine> Parse(const std::vector<std::string>& arguments, std::string& error) {
    CommandLine line;
    constexpr std::string_view kDataDir = "--data-dir";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Help and the data folder are recognised at every position, even after the command, so
        // "get --help" asks for help instead of looking up a key of that name.
        if (argument == "-h" || argument == "--help") {
            line.help = true;
        } else if (argument == kDataDir || argument.starts_with(std::string(kDataDir) + "=")) {
            std::string value;
            if (argument == kDataDir) {
                if (i + 1 >= arguments.size()) {
                    error = "--data-dir needs a folder";
                    return std::nullopt;
                }
                // Takes the next argument whatever it looks like and steps past it: "--data-dir
                // --help" names a folder called --help.
                value = arguments[++i];
            } else {
                // Skips the 10 characters of the option name and the equals sign, so
                // --data-dir=/tmp/x gives /tmp/x.
                value = argument.substr(kDataDir.size() + 1);
            }
            if (value.empty()) {
                error = "--data-dir needs a folder";
                return std::nullopt;
            }
            // A repeated option replaces the earlier folder.
            line.dataDir = value;
        } else if (argument.size() > 1 && argument.front() == '-' && line.command.empty()) {
            // Applies only until a command is known: in "get -x" the -x is kept as the key, so
            // keys that begin with a dash stay reachable. A lone dash is no option either.
            error = "unknown option \"" + argument + "\"";
            return std::nullopt;
        } else if (line.command.empty()) {
            line.command = argument;
        } else {
            line.operands.push_back(argument);
        }
    }
    // Help wins over a missing or unknown command, but an option error met during the scan has
    // already returned.
    if (line.help) return line;
    struct Known {
        const char* name;
        std::size_t operands;
    };
    // Each command with its exact operand count. A command added here also needs a branch in Run,
    // where a name without one falls through to the saved game check.
    constexpr Known kCommands[] = {{"keys", 0}, {"get", 1}, {"game", 0}, {"check", 0}};
    if (line.command.empty()) {
        error = "no command given";
        return std::nullopt;
    }
    for (const Known& known : kCommands) {
        if (line.command != known.name) continue;
        if (line.operands.size() != known.operands) {
            error = "\"" + line.command + "\" takes " +
                    (known.operands == 0 ? std::string("no argument") : std::string("one key"));
            return std::nullopt;
        }
        return line;
    }
    error = "unknown command \"" + line.command + "\"";
    return std::nullopt;
}

// The store of the data folder, read-only; nullptr after a message when there is none.
std::shared_ptr<KeyValueStore> OpenStore(const std::string& dataDir, std::ostream& err) {
    const std::string folder = Platform::ResolveDataFolder(dataDir);
    // Passing an error code keeps the file tests from throwing; a folder or file that cannot be
    // examined counts as absent.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        err << "rummy-store: no data folder at " << folder << "\n";
        return nullptr;
    }
    // The folder exists, so finding the file's name creates nothing.
    const std::string file = Platform::StoreFileInFolder(folder);
    if (!std::filesystem::is_regular_file(file, error)) {
        err << "rummy-store: no store in " << folder << " (expected " << file << ")\n";
        return nullptr;
    }
    auto store = KeyValueStore::OpenFileReadOnly(file);
    if (!store) err << "rummy-store: " << file << " is not a readable store of this game; it was left untouched\n";
    return store;
}

// A damaged store has no trustworthy values: it is named as damaged, never read as empty.
int ReportDamage(const KeyValueStore& store, std::ostream& err) {
    err << "rummy-store: the store " << store.Path() << " is damaged (" << store.Problem()
        << "); its values cannot be read, and it was left untouched\n";
    return StoreCommand::DAMAGED;
}

int ListKeys(const KeyValueStore& store, std::ostream& out, std::ostream& err) {
    // The keys are fetched before the damage test, so damage that shows only while reading is
    // reported instead of an incomplete list.
    const std::vector<std::string> keys = store.Keys();
    if (store.IsDamaged()) return ReportDamage(store, err);
    for (const std::string& key : keys) {
        if (store.IsInt(key)) {
            out << key << "\tint\t" << store.GetInt(key) << "\n";
        } else {
            // Only the size of a text is shown, which keeps the listing at one line per value even
            // when the text holds line breaks.
            out << key << "\ttext\t" << store.GetString(key).size() << " bytes\n";
        }
    }
    return StoreCommand::OK;
}

int PrintValue(const KeyValueStore& store, const std::string& key, std::ostream& out, std::ostream& err) {
    // The answer is held back until the damage test: in a damaged store a missing key proves
    // nothing, so the result is DAMAGED and not ABSENT.
    const bool present = store.HasKey(key);
    if (store.IsDamaged()) return ReportDamage(store, err);
    if (!present) {
        err << "rummy-store: no value under \"" << key << "\"\n";
        return StoreCommand::ABSENT;
    }
    if (store.IsInt(key)) {
        out << store.GetInt(key) << "\n";
    } else {
        out << store.GetString(key) << "\n";
    }
    return StoreCommand::OK;
}

// Reads the saved game, prints it as indented JSON when asked, and reports whether it
// decodes and is consistent.
int ReadSavedGame(const KeyValueStore& store, bool printJson, std::ostream& out, std::ostream& err) {
    const std::string stored = store.GetString(StorageManager::LOCAL_SAVED_GAME_KEY);
    if (store.IsDamaged()) return ReportDamage(store, err);
    // An empty text stands for no saved game. Printing one then fails with ABSENT, while checking
    // succeeds, since having no game is a normal state.
    if (stored.empty()) {
        if (printJson) {
            err << "rummy-store: no saved game\n";
            return StoreCommand::ABSENT;
        }
        out << "No saved game: nothing to check.\n";
        return StoreCommand::OK;
    }
    // Decoding has two stages with separate messages: first the packed text is unpacked to JSON,
    // then the JSON is read into a board.
    const auto text = StorageManager::UnZip(stored);
    if (!text) {
        err << "rummy-store: the saved game does not decode: it is not Base64 of an LZF stream\n";
        return StoreCommand::DAMAGED;
    }
    std::string error;
    const auto board = SavedGameCodec::FromText(*text, error);
    if (!board) {
        err << "rummy-store: the saved game does not decode: " << error << "\n";
        return StoreCommand::DAMAGED;
    }
    // The board as read, not the stored text: only what the reader accepted is printed.
    if (printJson) out << SavedGameCodec::ToJson(*board).dump(2) << "\n";
    // The consistency test follows the printing, so an inconsistent game is still shown for
    // inspection, and the exit code is DAMAGED although JSON went to the output.
    const std::vector<std::string> problems = SavedGameCheck::Problems(*board);
    if (!problems.empty()) {
        err << "rummy-store: the saved game is inconsistent and would not be resumed:\n";
        for (const std::string& problem : problems) err << "  " << problem << "\n";
        return StoreCommand::DAMAGED;
    }
    // The summary is left out when printing, so that the output holds nothing but JSON and can be
    // piped into another program.
    if (!printJson) {
        const auto config = board->Config();
        out << "Saved game is consistent: " << Vantrel::Enums::Name(config->Variant()) << ", "
            << config->PlayerCount() << " players, stage " << Vantrel::Enums::Name(board->Stage()) << ", "
            << (board->ScoreCard() ? board->ScoreCard()->HandCount() : 0) << " hands scored; " << stored.size()
            << " bytes stored, " << text->size() << " bytes of JSON.\n";
    }
    return StoreCommand::OK;
}

// Routes the game's log lines to the tool's message stream while it lives.
class LogToStream {
public:
    // Installing the new sink hands back the old one, which is kept for the destructor. The sink
    // holds a reference to the stream, so the stream must outlive this object.
    explicit LogToStream(std::ostream& err)
        : previous(Platform::Log::SetSink([&err](Platform::LogLevel level, const std::string& message) {
              err << Platform::LogLevelName(level) << ": " << message << "\n";
          })) {}
    ~LogToStream() { Platform::Log::SetSink(previous); }
    // Not copyable, because each copy would put the previous sink back when it ends, cutting the
    // redirection short.
    LogToStream(const LogToStream&) = delete;
    LogToStream& operator=(const LogToStream&) = delete;

private:
    Platform::Log::Sink previous;
};

}  // namespace

std::string StoreCommand::Usage() {
    return "Usage: rummy-store [--data-dir DIR] COMMAND\n"
           "\n"
           "Inspects the store of the game's data folder without changing it.\n"
           "\n"
           "Commands:\n"
           "  keys       list every key with its kind (int or text) and value or size\n"
           "  get KEY    print the value stored under KEY\n"
           "  game       print the saved game as indented JSON\n"
           "  check      check that the saved game decodes and is consistent\n"
           "\n"
           "Options:\n"
           "  --data-dir DIR  the data folder; without it RUMMY_DATA_DIR, then\n"
           "                  $XDG_DATA_HOME/rummy, then ~/.local/share/rummy\n"
           "  -h, --help      print this text\n"
           "\n"
           "Exit status: 0 done, 1 the store or its saved game is damaged, or the saved\n"
           "game is inconsistent, 2 wrong command line, 3 no readable store of this game,\n"
           "4 the key or the saved game is absent.\n";
}

int StoreCommand::Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    std::string error;
    const auto line = Parse(arguments, error);
    if (!line) {
        err << "rummy-store: " << error << "\n\n" << Usage();
        return USAGE;
    }
    if (line->help) {
        out << Usage();
        return OK;
    }
    // Declared before the store, so it is destroyed after it, and log lines written while opening,
    // reading or closing the store all reach the message stream.
    LogToStream log(err);
    const auto store = OpenStore(line->dataDir, err);
    if (!store) return NO_STORE;
    // A store can open and still be damaged; this keeps exit code 1 apart from the 3 for a store
    // that did not open.
    if (store->IsDamaged()) return ReportDamage(*store, err);
    if (line->command == "keys") return ListKeys(*store, out, err);
    // The operand is present because Parse accepts "get" only with exactly one.
    if (line->command == "get") return PrintValue(*store, line->operands.front(), out, err);
    // Only "game" and "check" are left here; they share one reader and differ in whether the JSON
    // is printed.
    return ReadSavedGame(*store, line->command == "game", out, err);
}
