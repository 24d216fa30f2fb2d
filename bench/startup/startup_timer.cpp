// Starts two programs in turn, again and again, on one X display and measures for each run:
//   mapped     exec to the first top-level window mapped,
//   complete   exec to the moment a probe pixel of that window reaches its final colour,
//   peak       the peak resident memory (VmHWM) once the program has settled.
// The probe pixel lies 8 px from the window's right edge, a third of the way down: in the game
// that is the background picture beside the board, in a bare window its plain fill.
//
//   startup_timer [--answer] RUNS SETTLE_MS YARDSTICK PROGRAM
//   startup_timer [--answer] RUNS SETTLE_MS PROGRAM
//
// Prints the medians of both programs side by side and the ratios PROGRAM / YARDSTICK, or the
// medians and the worst run of the one program. With --answer, the first window is a message
// that comes before the program's window: it is closed at once, as its close box would, and the
// window mapped next is the one measured.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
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

struct Run {
    double mappedMs = 0;
    double completeMs = 0;
    double peakMiB = 0;
};

struct Results {
    std::string name;
    std::vector<double> mapped;
    std::vector<double> complete;
    std::vector<double> peak;
};

std::optional<unsigned long> probePixel(Display* display, Window window, int x, int y) {
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr)
        return std::nullopt;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel;
}

std::optional<Run> runOnce(Display* display, char* const program[], int settleMs, bool answer) {
    Clock::time_point started;
    const pid_t child = startProgram(display, program, started);
    Run run;
    const std::optional<Window> window = waitForProgramWindow(display, started, answer);
    if (window) {
        run.mappedMs = msSince(started);
        XWindowAttributes attributes;
        XGetWindowAttributes(display, *window, &attributes);
        const int x = attributes.width - 8;
        const int y = attributes.height / 3;
        // Every change of the probe pixel until the program has settled; the last one is the
        // moment it took its final colour.
        std::optional<unsigned long> last;
        run.completeMs = run.mappedMs;
        while (msSince(started) < settleMs) {
            const double at = msSince(started);
            const std::optional<unsigned long> pixel = probePixel(display, *window, x, y);
            if (pixel && pixel != last) {
                last = pixel;
                run.completeMs = at;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(250));
        }
        run.peakMiB = peakResidentKiB(child) / 1024.0;
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    if (!window) {
        std::fprintf(stderr, "%s mapped no window\n", program[0]);
        return std::nullopt;
    }
    return run;
}

void printRow(const char* label, double mapped, double complete, double peak) {
    std::printf("%-22s %10.1f %12.1f %13.1f\n", label, mapped, complete, peak);
}

}  // namespace

int main(int argc, char** argv) {
    const bool answer = takeAnswerOption(argc, argv);
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: %s [--answer] RUNS SETTLE_MS [YARDSTICK] PROGRAM\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const int settleMs = std::atoi(argv[2]);
    Display* display = openDisplayWatchingWindows();
    if (display == nullptr)
        return 2;

    std::vector<Results> results;
    for (int which = 3; which < argc; ++which)
        results.push_back({argv[which], {}, {}, {}});
    for (int run = 0; run < runs; ++run) {
        // In turn, so that both see the same machine.
        for (Results& r : results) {
            char* program[] = {r.name.data(), nullptr};
            const std::optional<Run> result = runOnce(display, program, settleMs, answer);
            if (!result)
                return 1;
            r.mapped.push_back(result->mappedMs);
            r.complete.push_back(result->completeMs);
            r.peak.push_back(result->peakMiB);
        }
    }
    XCloseDisplay(display);

    std::printf("medians of %d runs        mapped ms  complete ms  peak RSS MiB\n", runs);
    for (const Results& r : results) {
        const std::string name = r.name.substr(r.name.find_last_of('/') + 1);
        printRow(name.c_str(), median(r.mapped), median(r.complete), median(r.peak));
    }
    if (results.size() == 1) {
        const Results& r = results[0];
        printRow("worst run", *std::max_element(r.mapped.begin(), r.mapped.end()),
                 *std::max_element(r.complete.begin(), r.complete.end()),
                 *std::max_element(r.peak.begin(), r.peak.end()));
        return 0;
    }
    const Results& bare = results[0];
    const Results& game = results[1];
    printRow("ratio", median(game.mapped) / median(bare.mapped),
             median(game.complete) / median(bare.complete), median(game.peak) / median(bare.peak));
    std::printf("complete frame / yardstick's mapped window: %.2f\n",
                median(game.complete) / median(bare.mapped));
    return 0;
}
