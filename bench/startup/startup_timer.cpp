// Starts a program again and again and measures, from exec to the first window mapped on the
// X display, how long it takes; then, once it has settled, how much memory it holds.
//
//   startup_timer RUNS SETTLE_MS PROGRAM [ARGS...]
//
// Prints the median and the fastest start in milliseconds and the median resident memory.
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

long residentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

template <typename T>
T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s RUNS SETTLE_MS PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const int settleMs = std::atoi(argv[2]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    // Top-level windows are children of the root window: their mapping is reported here.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    std::vector<double> startMs;
    std::vector<long> memoryKiB;
    for (int run = 0; run < runs; ++run) {
        XSync(display, True);  // drop what earlier runs left
        const auto started = std::chrono::steady_clock::now();
        const pid_t child = fork();
        if (child == 0) {
            execv(argv[3], argv + 3);
            _exit(127);
        }
        XEvent event;
        for (;;) {
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect)
                break;
        }
        const auto mapped = std::chrono::steady_clock::now();
        startMs.push_back(std::chrono::duration<double, std::milli>(mapped - started).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
        memoryKiB.push_back(residentKiB(child));
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
    }
    XCloseDisplay(display);
    std::printf("%s: median %.1f ms, fastest %.1f ms, resident %.1f MB\n", argv[3], median(startMs),
                *std::min_element(startMs.begin(), startMs.end()), median(memoryKiB) / 1024.0);
    return 0;
}
