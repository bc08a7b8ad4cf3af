// rummy: the game's program. For now it opens the gallery of card views and effects.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "command_line.h"
#include "program_run.h"

int main(int argc, char** argv) {
    auto mainEntered = std::chrono::steady_clock::now();
    CommandLineResult parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.Ok()) {
        std::fprintf(stderr, "rummy: %s\nTry \"rummy --help\" for the options.\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.showHelp) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    return RunProgram(parsed.options, mainEntered);
}
