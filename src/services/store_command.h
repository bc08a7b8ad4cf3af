#pragma once
// The command line of the store tool (rummy-store): inspects the key-value store of a
// data folder without changing it. It lists the keys, prints one value, prints the saved
// game as indented JSON and checks that the saved game decodes and is consistent. The
// store is opened read-only, so a missing store is never created and a file of another
// program is never touched.
#include <iosfwd>
#include <string>
#include <vector>

class StoreCommand {
public:
    /// Exit codes of the tool.
    static constexpr int OK = 0;
    /// The store file is damaged, or the saved game does not decode or is inconsistent.
    static constexpr int DAMAGED = 1;
    /// The command line is wrong (the usage text follows the message).
    static constexpr int USAGE = 2;
    /// The data folder or its store cannot be read.
    static constexpr int NO_STORE = 3;
    /// The asked key, or the saved game, is absent.
    static constexpr int ABSENT = 4;

    /// Runs the tool on `arguments` (without the program name): results go to `out`,
    /// messages to `err`; returns the exit code.
    static int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

    /// The usage text printed by --help and after a wrong command line.
    static std::string Usage();
};
