// Closes a program as its close box does while a file of a given size lies at a name it may
// look at, and measures for each run:
//   closing   the close request to the program's end,
//   peak      the peak resident memory (VmHWM) of the whole run, polled until its end.
// Before each closing the file at PATH is made anew: SIZE bytes, sparse, a minute old, as
// garbage left at a lock's name would be.
//
//   closing_timer [--answer] RUNS SETTLE_MS PATH SIZE PROGRAM
//
// With --answer, the first window is a message that comes before the program's window: it is
// closed at once, as its close box would, and the window mapped next is the one closed. Prints
// the medians and the worst run. A closing that takes longer than two minutes ends the
// program and the timer.
#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "xprocess.h"

namespace {

using namespace pelkor::bench;

constexpr double kLongestClosingMs = 120'000;

struct Run {
    double closingMs = 0;
    double peakMiB = 0;
};

bool makeSparseAndOld(const char* path, off_t size) {
    const int file = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0)
        return false;
    const bool sized = ::ftruncate(file, size) == 0;
    timespec times[2];
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= 60;
    times[1] = times[0];
    const bool aged = ::futimens(file, times) == 0;
    ::close(file);
    return sized && aged;
}

std::optional<Run> runOnce(Display* display, char* const program[], int settleMs, const char* path,
                           off_t size, bool answer) {
    Clock::time_point started;
    const pid_t child = startProgram(display, program, started);
    const std::optional<Window> window = waitForProgramWindow(display, started, answer);
    if (!window) {
        std::fprintf(stderr, "%s mapped no window\n", program[0]);
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    if (!makeSparseAndOld(path, size)) {
        std::perror(path);
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        return std::nullopt;
    }

    Run run;
    long peakKiB = 0;
    const Clock::time_point closing = Clock::now();
    requestClose(display, *window);
    while (waitpid(child, nullptr, WNOHANG) == 0) {
        peakKiB = std::max(peakKiB, peakResidentKiB(child));
        if (msSince(closing) > kLongestClosingMs) {
            std::fprintf(stderr, "still closing after %.0f s, at %.0f MiB\n",
                         kLongestClosingMs / 1000, peakKiB / 1024.0);
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    run.closingMs = msSince(closing);
    run.peakMiB = peakKiB / 1024.0;
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    const bool answer = takeAnswerOption(argc, argv);
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s [--answer] RUNS SETTLE_MS PATH SIZE PROGRAM\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const int settleMs = std::atoi(argv[2]);
    const char* path = argv[3];
    const off_t size = std::strtoll(argv[4], nullptr, 10);
    Display* display = openDisplayWatchingWindows();
    if (display == nullptr)
        return 2;

    std::vector<double> closings;
    std::vector<double> peaks;
    for (int run = 0; run < runs; ++run) {
        char* program[] = {argv[5], nullptr};
        const std::optional<Run> result = runOnce(display, program, settleMs, path, size, answer);
        if (!result)
            return 1;
        closings.push_back(result->closingMs);
        peaks.push_back(result->peakMiB);
    }
    XCloseDisplay(display);
    std::printf("%d runs              closing ms  peak RSS MiB\n", runs);
    std::printf("%-18s %12.1f %13.1f\n", "median", median(closings), median(peaks));
    std::printf("%-18s %12.1f %13.1f\n", "worst run",
                *std::max_element(closings.begin(), closings.end()),
                *std::max_element(peaks.begin(), peaks.end()));
    return 0;
}
