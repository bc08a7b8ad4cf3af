#pragma once
// Lowers the process's file-size limit while it lives, so that a write growing a file
// past the limit fails as on a full disk (EFBIG instead of the SIGXFSZ that would end
// the process). Works for every user, root included.
#include <signal.h>
#include <sys/resource.h>

namespace PlatformTest {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous);
        previousHandler = signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = previous;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous);
        signal(SIGXFSZ, previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous{};
    sighandler_t previousHandler = SIG_DFL;
};

}  // namespace PlatformTest
