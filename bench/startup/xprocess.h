#pragma once

// What the start-up and closing timers share: the clock, a process's peak memory, a median, and
// the X display's side of a top-level window (its mapping, its close box).
#include <X11/Xlib.h>
#include <sys/select.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace pelkor::bench {

using Clock = std::chrono::steady_clock;

inline double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The process's peak resident memory (VmHWM) so far; -1 once it has gone.
inline long peakResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A window that went away while it was probed must not end the timer.
inline int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

// Waits for the first top-level window of any client to be mapped; none within the time: empty.
// The root window's SubstructureNotify events must be selected.
inline std::optional<Window> waitForMappedWindow(Display* display, double timeoutMs,
                                                 Clock::time_point started) {
    while (msSince(started) < timeoutMs) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect)
                return event.xmap.window;
        }
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(ConnectionNumber(display), &readable);
        timeval wait{0, 1000};
        select(ConnectionNumber(display) + 1, &readable, nullptr, nullptr, &wait);
    }
    return std::nullopt;
}

// What a window manager's close box sends; a message box so closed is answered.
inline void requestClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// Takes a leading "--answer" off the arguments: the first window is then a message to answer.
inline bool takeAnswerOption(int& argc, char**& argv) {
    if (argc < 2 || std::string(argv[1]) != "--answer")
        return false;
    --argc;
    ++argv;
    return true;
}

// Opens the display and watches for top-level windows being mapped; says why and answers null
// when there is none.
inline Display* openDisplayWatchingWindows() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return nullptr;
    }
    XSetErrorHandler(ignoreErrors);
    // Top-level windows are children of the root window: their mapping is reported here.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    return display;
}

// Starts the program once what earlier runs left on the display is dropped; `started` receives
// the moment of the start.
inline pid_t startProgram(Display* display, char* const program[], Clock::time_point& started) {
    XSync(display, True);
    started = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(program[0], program);
        _exit(127);
    }
    return child;
}

// The program's window, mapped within 10 s of its start. With `answer`, the first window is a
// message that comes before it: it is closed at once, as its close box would, and the window
// mapped next is the program's.
inline std::optional<Window> waitForProgramWindow(Display* display, Clock::time_point started,
                                                  bool answer) {
    std::optional<Window> window = waitForMappedWindow(display, 10000, started);
    if (window && answer) {
        requestClose(display, *window);
        window = waitForMappedWindow(display, 10000, started);
    }
    return window;
}

}  // namespace pelkor::bench
