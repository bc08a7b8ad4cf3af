#include "run_measurement.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// When the process started, in seconds of the boot-time clock, from /proc/self/stat
// (field 22, in clock ticks since boot); negative when it cannot be read.
double ProcessStartSinceBoot() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name (field 2) may hold spaces; the fields after it start past ')'.
    auto close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    // Fields 3 to 21 come before the start time.
    for (int i = 3; i <= 21 && fields >> field;) ++i;
    unsigned long long ticks = 0;
    if (!(fields >> ticks)) return -1;
    long ticksPerSecond = sysconf(_SC_CLK_TCK);
    if (ticksPerSecond <= 0) return -1;
    return static_cast<double>(ticks) / ticksPerSecond;
}

double BootClockNow() {
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
    return now.tv_sec + now.tv_nsec / 1e9;
}

std::string Milliseconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f ms", seconds * 1000);
    return text;
}

}  // namespace

std::string RunMeasurement::Format() const {
    std::string report;
    report += "start-up (process start to first frame shown): " + Milliseconds(startupSeconds) + "\n";
    if (mainMenuSeconds >= 0) {
        report += "main menu (process start to the end of its first frame): " + Milliseconds(mainMenuSeconds) + "\n";
    }
    report += "first frame: " + Milliseconds(firstFrameSeconds) + "\n";
    report += "frames after the first: " + std::to_string(frames) + "\n";
    report += "frame time mean: " + Milliseconds(meanFrameSeconds) + "\n";
    report += "frame time worst: " + Milliseconds(worstFrameSeconds) + " (frame " + std::to_string(worstFrame) + ")\n";
    report += "peak memory (resident): " + std::to_string(peakResidentKilobytes / 1024) + " MB\n";
    return report;
}

long PeakResidentKilobytes() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return usage.ru_maxrss;  // kilobytes on Linux
}

double SecondsSinceProcessStart(std::chrono::steady_clock::time_point moment,
                                std::chrono::steady_clock::time_point mainEntered) {
    double sinceMain = std::chrono::duration<double>(moment - mainEntered).count();
    double started = ProcessStartSinceBoot();
    double now = BootClockNow();
    if (started < 0 || now < 0) return sinceMain;
    // The boot clock is read now, not at `moment`: take off what has passed since.
    double sinceMoment = std::chrono::duration<double>(std::chrono::steady_clock::now() - moment).count();
    double sinceStart = now - sinceMoment - started;
    // The start time is counted in whole ticks; never report less than main's own share.
    return sinceStart > sinceMain ? sinceStart : sinceMain;
}
