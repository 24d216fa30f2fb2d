#pragma once

#include <QImage>
#include <QMargins>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <ostream>

struct _XDisplay;  // NOLINT(bugprone-reserved-identifier): Xlib's name for a display

namespace pelkor::testing {

// How long anything on the display may take: starting, showing, resizing, closing.
inline constexpr int kWaitMs = 10000;

// Runs the event loop until the condition holds; false if it still does not after kWaitMs.
bool waitFor(const std::function<bool()>& condition);

// The process is ended with the test, even when the test itself is killed.
void endWithTheTest(QProcess& process);

// What frames the windows on the display.
enum class Frames {
    none,     // no window manager: a window is its client area
    openbox,  // openbox from Debian, with its default theme
    // No window manager moves anything, but a frame is reported only after the window is
    // mapped, with no move or resize to go with it, as some window managers do.
    late,
    // The same frame, reported only once the window has long been quiet on the screen.
    afterSettling,
};

const char* nameOf(Frames frames);
inline void PrintTo(Frames frames, std::ostream* out) {
    *out << nameOf(frames);
}

// A virtual X display of our own on a free display number, with its window manager, seen
// through the X server as a player's desktop would be. Everything it starts ends with it.
class XSession {
  public:
    explicit XSession(Frames frames);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Empty once the display and its window manager run.
    QString error() const { return error_; }
    QString displayName() const { return displayName_; }

    // The top-level window that the process shows, once it is on the screen; 0 if none comes.
    unsigned long waitForWindow(qint64 pid);
    // A menu that the process pops up, once it is on the screen: a top-level window that no
    // window manager frames. 0 if none comes.
    unsigned long waitForPopup(qint64 pid);
    // The window's client area and its frame as the window manager reports it, on the screen.
    QRect clientGeometry(unsigned long window);
    QMargins frameExtents(unsigned long window);
    QRect outerGeometry(unsigned long window) {
        return clientGeometry(window).marginsAdded(frameExtents(window));
    }

    // The window's pixels as the X server holds them; a null image if it cannot be read.
    QImage grab(unsigned long window);

    // Real input: the pointer moves there and the left button clicks; twice is a double click.
    void click(QPoint onScreen, int times = 1);
    // What the close box does: asks the window to close, through the window manager when there
    // is one, else as a window manager would.
    void requestClose(unsigned long window);

    // The frame that Frames::late and Frames::afterSettling report, and how long the latter
    // waits after the window shows: many times the moment the game waits for quiet.
    static constexpr QMargins kLateFrame{4, 24, 4, 4};
    static constexpr int kSettledMs = 1000;

  private:
    void startServer();
    void startWindowManager();
    unsigned long atom(const char* name);
    bool belongsTo(unsigned long window, qint64 pid);
    unsigned long findWindow(unsigned long parent, qint64 pid);

    Frames frames_;
    QTemporaryDir home_;  // the window manager's
    QString error_;
    QString displayName_;
    QProcess server_;
    QProcess windowManager_;
    _XDisplay* display_ = nullptr;
};

}  // namespace pelkor::testing
