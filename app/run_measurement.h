#pragma once
// What `rummy --measure` reports: the time from the start of the process to the first
// frame on screen and to the end of the main menu's first frame, the work time of the
// frames after the first (mean and worst), the first frame on its own (it loads fonts
// and pictures), and the peak memory.
#include <chrono>
#include <cstdint>
#include <string>

struct RunMeasurement {
    double startupSeconds = 0;
    /// Negative when the main menu was not shown.
    double mainMenuSeconds = -1;
    double firstFrameSeconds = 0;
    std::uint64_t frames = 0;  // after the first
    double meanFrameSeconds = 0;
    double worstFrameSeconds = 0;
    std::uint64_t worstFrame = 0;  // its number, counting the first frame as 1
    long peakResidentKilobytes = 0;

    /// The report, one value per line.
    std::string Format() const;
};

/// The process's peak resident memory so far, in kilobytes (0 when unknown).
long PeakResidentKilobytes();
/// Seconds from the process's start (as the system counts it, so the loading of the
/// program and its libraries is included) to `moment`; falls back to the time since
/// `mainEntered` when the system does not say.
double SecondsSinceProcessStart(std::chrono::steady_clock::time_point moment,
                                std::chrono::steady_clock::time_point mainEntered);
