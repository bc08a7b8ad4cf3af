#pragma once
// Runs `rummy` as the command line asks: opens the store and the resources folder,
// starts the engine in a window or headless, opens the scene, runs the frames, and
// writes, checks and reports what was asked for. Returns the process's exit status.
#include <chrono>

#include "command_line.h"

int RunProgram(const CommandLineOptions& options, std::chrono::steady_clock::time_point mainEntered);
