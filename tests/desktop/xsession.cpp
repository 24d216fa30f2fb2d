#include "xsession.h"

// Qt before Xlib, whose macros clash with Qt's names.
#include <QThread>

#include "support/waituntil.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <sys/prctl.h>

#include <csignal>

namespace pelkor::testing {

namespace {

// Windows come and go while we look at them; a vanished one is no reason to stop.
int ignoreXErrors(Display* /*display*/, XErrorEvent* /*error*/) {
    // Returning lets Xlib go on; its default handler would end the whole test process on a
    // BadWindow from a window that vanished between two calls.
    return 0;
}

}  // namespace

// The names become parts of the test names that the suites print.
const char* nameOf(Frames frames) {
    switch (frames) {
        case Frames::none:
            return "NoWindowManager";
        case Frames::openbox:
            return "Openbox";
        case Frames::late:
            return "LateFrame";
        case Frames::afterSettling:
            return "FrameAfterSettling";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

bool waitFor(const std::function<bool()>& condition) {
    // One limit for every wait, so a stuck step fails after ten seconds instead of hanging the
    // run.
    return waitUntil(condition, kWaitMs);
}

void endWithTheTest(QProcess& process) {
    // The modifier runs in the child between fork and exec, so the kernel sends the child SIGTERM
    // when its parent goes away, even if the parent is killed and runs no destructors.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

XSession::XSession(Frames frames) : frames_(frames) {
    // Installed for the whole process before this session makes any Xlib call.
    XSetErrorHandler(ignoreXErrors);
    startServer();
    // The window manager needs display_, so it is not tried when the server or the connection
    // failed.
    if (error_.isEmpty())
        startWindowManager();
}

XSession::~XSession() {
    // Closed first, so the connection does not outlive the server it talks to.
    if (display_ != nullptr)
        XCloseDisplay(display_);
    // The window manager, a client of the server, is ended before the server.
    for (QProcess* process : {&windowManager_, &server_}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        // Three seconds for a clean exit after SIGTERM, then SIGKILL and a wait with the default
        // limit.
        if (!process->waitForFinished(3000)) {
            process->kill();
            process->waitForFinished();
        }
    }
}

void XSession::startServer() {
    // The server picks a free display number and writes it once it takes connections.
    endWithTheTest(server_);
    server_.setProgram(QStringLiteral("Xvfb"));
    // -displayfd 1 makes Xvfb choose a free display number and write it to its standard output;
    // the 24-bit depth is what grab relies on, and -nolisten tcp keeps it to local connections.
    server_.setArguments({"-displayfd", "1", "-screen", "0", "2400x2000x24", "-nolisten", "tcp"});
    server_.setProcessChannelMode(QProcess::SeparateChannels);
    server_.setStandardErrorFile(QProcess::nullDevice());
    server_.start();
    if (!server_.waitForStarted()) {
        error_ = QStringLiteral("Xvfb cannot be started: ") + server_.errorString();
        return;
    }
    // canReadLine waits for the whole number and its newline, so a number split over two reads is
    // not taken early.
    while (!server_.canReadLine()) {
        if (!server_.waitForReadyRead(kWaitMs)) {
            error_ = QStringLiteral("Xvfb gave no display number");
            return;
        }
    }
    // An output line "12\n" gives the name ":12".
    displayName_ = QStringLiteral(":") + QString::fromLatin1(server_.readLine()).trimmed();
    display_ = XOpenDisplay(displayName_.toLatin1().constData());
    if (display_ == nullptr)
        error_ = QStringLiteral("cannot connect to Xvfb on ") + displayName_;
}

void XSession::startWindowManager() {
    const Window root = DefaultRootWindow(display_);
    // Frames::late and Frames::afterSettling start no window manager; they only declare support
    // for frame extents on the root, and waitForWindow writes the extents later.
    if (frames_ == Frames::late || frames_ == Frames::afterSettling) {
        // The toolkit reads the frame extents only from a window manager that offers them.
        const Atom extents = atom("_NET_FRAME_EXTENTS");
        // PropModeReplace with one atom: _NET_SUPPORTED then lists _NET_FRAME_EXTENTS and nothing
        // else.
        XChangeProperty(display_, root, atom("_NET_SUPPORTED"), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&extents), 1);
        // Synced so the property is on the server before the game connects.
        XSync(display_, False);
        return;
    }
    // Frames::none sets up nothing at all.
    if (frames_ != Frames::openbox)
        return;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), displayName_);
    // openbox gets the session's own temporary folder as its home.
    environment.insert(QStringLiteral("HOME"), home_.path());
    windowManager_.setProcessEnvironment(environment);
    endWithTheTest(windowManager_);
    windowManager_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    windowManager_.setStandardOutputFile(QProcess::nullDevice());
    // --sm-disable keeps openbox from connecting to a session manager.
    windowManager_.start(QStringLiteral("openbox"), {"--sm-disable"});
    if (!windowManager_.waitForStarted()) {
        error_ = QStringLiteral("openbox cannot be started: ") + windowManager_.errorString();
        return;
    }
    // Ready once it frames a window: it announces itself on the root window long before.
    const Window probe = XCreateSimpleWindow(display_, root, 0, 0, 10, 10, 0, 0, 0);
    XMapWindow(display_, probe);
    // The probe's parent stays the root until openbox reparents it into a frame.
    const bool ready = waitFor([&] {
        Window probeRoot = None;
        Window parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        XQueryTree(display_, probe, &probeRoot, &parent, &children, &count);
        if (children != nullptr)
            XFree(children);
        return parent != None && parent != root;
    });
    // The probe is removed whether or not openbox came up.
    XDestroyWindow(display_, probe);
    XSync(display_, False);
    if (!ready)
        error_ = QStringLiteral("openbox did not come up");
}

unsigned long XSession::atom(const char* name) {
    // False lets the server create an atom it does not know yet, so any name gets an atom.
    return XInternAtom(display_, name, False);
}

bool XSession::belongsTo(unsigned long window, qint64 pid) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // At most one 32-bit CARDINAL item is read; a window without the property, or with another
    // type, leaves items at 0 and is not ours.
    XGetWindowProperty(display_, window, atom("_NET_WM_PID"), 0, 1, False, XA_CARDINAL, &type,
                       &format, &items, &after, &data);
    // Xlib returns 32-bit items as longs, hence the unsigned long read; for pid 4242 the property
    // holds the single item 4242.
    const bool ours = items == 1 && *reinterpret_cast<unsigned long*>(data) == quint64(pid);
    if (data != nullptr)
        XFree(data);
    return ours;
}

unsigned long XSession::findWindow(unsigned long parent, qint64 pid) {
    Window root = None;
    Window parentOfParent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display_, parent, &root, &parentOfParent, &children, &count) == 0)
        return 0;
    unsigned long found = 0;
    // Depth first through XQueryTree's stacking order, bottom to top; the first match ends the
    // loop.
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        XWindowAttributes attributes{};
        // Windows that are not viewable are skipped together with everything below them.
        if (XGetWindowAttributes(display_, children[i], &attributes) == 0 ||
            attributes.map_state != IsViewable)
            continue;
        // A window manager's frame holds the client one level down. Menus are no top-level
        // windows of the game's own.
        const bool ours = attributes.override_redirect == False && belongsTo(children[i], pid);
        // A non-matching child is searched in turn; override-redirect children are never matched
        // themselves but are still searched below.
        found = ours ? children[i] : findWindow(children[i], pid);
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

unsigned long XSession::waitForWindow(qint64 pid) {
    unsigned long window = 0;
    waitFor([&] {
        // Searched again from the root on each poll until a viewable window carries the pid.
        window = findWindow(DefaultRootWindow(display_), pid);
        return window != 0;
    });
    // The extents go onto the client itself, only once it is viewable, with no ConfigureNotify;
    // kLateFrame gives the EWMH order left, right, top, bottom as {4, 4, 24, 4}.
    if (window != 0 && (frames_ == Frames::late || frames_ == Frames::afterSettling)) {
        // A further second, kSettledMs, passes after the window shows.
        if (frames_ == Frames::afterSettling)
            QThread::msleep(kSettledMs);
        const long extents[] = {kLateFrame.left(), kLateFrame.right(), kLateFrame.top(),
                                kLateFrame.bottom()};
        // Format 32 takes an array of long, which is why extents is long.
        XChangeProperty(display_, window, atom("_NET_FRAME_EXTENTS"), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(extents), 4);
        XSync(display_, False);
    }
    return window;
}

unsigned long XSession::waitForPopup(qint64 pid) {
    unsigned long popup = 0;
    waitFor([&] {
        Window root = None;
        Window parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        // Only direct children of the root: override-redirect windows are never put into frames.
        XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
        for (unsigned int i = 0; i < count && popup == 0; ++i) {
            XWindowAttributes attributes{};
            if (XGetWindowAttributes(display_, children[i], &attributes) != 0 &&
                attributes.map_state == IsViewable && attributes.override_redirect != False &&
                belongsTo(children[i], pid))
                popup = children[i];
        }
        if (children != nullptr)
            XFree(children);
        return popup != 0;
    });
    return popup;
}

QRect XSession::clientGeometry(unsigned long window) {
    // XSync first so the answer reflects every request sent on this connection so far.
    XSync(display_, False);
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display_, window, &attributes) == 0)
        return {};
    int x = 0;
    int y = 0;
    Window child = None;
    // The client's origin translated to the root gives its place on the screen even inside a
    // frame; width and height are the client's own.
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

QMargins XSession::frameExtents(unsigned long window) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display_, window, atom("_NET_FRAME_EXTENTS"), 0, 4, False, XA_CARDINAL,
                       &type, &format, &count, &after, &data);
    // Without the property, or with fewer than four items, the frame is zero on every side and
    // outerGeometry equals the client geometry.
    QMargins frame;
    if (count == 4) {
        // Left, right, top, bottom.
        const auto* value = reinterpret_cast<const long*>(data);
        // Reordered into QMargins' left, top, right, bottom: {4, 4, 24, 4} becomes QMargins(4, 24,
        // 4, 4).
        frame = QMargins(int(value[0]), int(value[2]), int(value[1]), int(value[3]));
    }
    if (data != nullptr)
        XFree(data);
    return frame;
}

QImage XSession::grab(unsigned long window) {
    XSync(display_, False);
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display_, window, &attributes) == 0)
        return {};
    XImage* pixels =
        XGetImage(display_, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (pixels == nullptr)
        return {};
    // The display is 24-bit true colour: a pixel is 0xRRGGBB, as QImage keeps it.
    QImage image(attributes.width, attributes.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = 0xff000000U | (XGetPixel(pixels, x, y) & 0xffffffU);
    }
    XDestroyImage(pixels);
    return image;
}

void XSession::click(QPoint onScreen, int times) {
    // Screen -1 means the current screen; CurrentTime lets the server stamp the events.
    XTestFakeMotionEvent(display_, -1, onScreen.x(), onScreen.y(), CurrentTime);
    // Each pass is one press and release of button 1; times of 2 sends them back to back.
    for (int i = 0; i < times; ++i) {
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    }
    // XSync makes the events reach the server before the test goes on.
    XSync(display_, False);
}

void XSession::requestClose(unsigned long window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.format = 32;
    if (frames_ == Frames::openbox) {
        // As a pager or a task bar asks for it; openbox then asks the window.
        event.xclient.message_type = atom("_NET_CLOSE_WINDOW");
        event.xclient.data.l[0] = CurrentTime;
        // data.l[1] is the source indication, 2 for a pager or task bar acting for the player.
        event.xclient.data.l[1] = 2;
        // A request to the window manager goes to the root with both substructure masks.
        XSendEvent(display_, DefaultRootWindow(display_), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
    } else {
        event.xclient.message_type = atom("WM_PROTOCOLS");
        // The message a window manager sends for its close box; sent straight to the window with
        // no event mask, so only the window's owner gets it.
        event.xclient.data.l[0] = static_cast<long>(atom("WM_DELETE_WINDOW"));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display_, window, False, NoEventMask, &event);
    }
    XSync(display_, False);
}

}  // namespace pelkor::testing
