#include "toolkit/windowsize.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <optional>

#include <xcb/xcb.h>

namespace pelkor {

namespace {

QSize extent(const QMargins& frame) {
    return {frame.left() + frame.right(), frame.top() + frame.bottom()};
}

bool onScreen(const QWidget* window) {
    return window->isVisible() && window->testAttribute(Qt::WA_Mapped);
}

// What the program asked for, owned by the window. It is applied at once with the frame as far
// as it is known. Under X the window manager answers later, and the toolkit may report stale
// geometries on the way; so once the window has been quiet for a moment, what it shows is
// compared with what was asked for and, a few times at most, applied again. A new frame, as some
// window managers report it only after mapping, counts as a new request. A window the player
// moves afterwards stays where it is, and a window manager that refuses a place has the last
// word.
class OuterGeometryKeeper final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
  public:
    explicit OuterGeometryKeeper(QWidget* window) : QObject(window), window_(window) {
        settle_.setSingleShot(true);
        settle_.setInterval(kQuietMs);
        connect(&settle_, &QTimer::timeout, this, &OuterGeometryKeeper::settled);
        window->installEventFilter(this);
        // The frame's extents come as a property of the X window, with no other event.
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~OuterGeometryKeeper() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    OuterGeometryKeeper(const OuterGeometryKeeper&) = delete;
    OuterGeometryKeeper& operator=(const OuterGeometryKeeper&) = delete;

    static OuterGeometryKeeper* of(const QWidget* window) {
        return window->findChild<OuterGeometryKeeper*>(QString(), Qt::FindDirectChildrenOnly);
    }

    static OuterGeometryKeeper& forWindow(QWidget* window) {
        OuterGeometryKeeper* keeper = of(window);
        return keeper != nullptr ? *keeper : *new OuterGeometryKeeper(window);
    }

    // The corner stays unset until the program places the window.
    std::optional<QPoint> topLeft;
    QSize size;

    void request() {
        attemptsLeft_ = kAttempts;
        apply();
        settle_.start();
    }

    // On the screen the corner stays where the player sees it. A corner asked for that the
    // window no longer shows, as the player has moved it since, is forgotten: the window
    // manager keeps the window where it is, to the device pixel.
    void keepCornerOnScreen() {
        const QWindow* handle = window_->windowHandle();
        if (topLeft && !sameCorner(handle->geometry(), clientFor(handle->frameMargins())))
            topLeft.reset();
    }

    // The outer geometry on the screen, as what was asked for while the window shows it.
    QRect shownOuter() const {
        const QWindow* handle = window_->windowHandle();
        const QMargins frame = handle->frameMargins();
        const QRect client = handle->geometry();
        const QRect asked = clientFor(frame);
        QRect outer = handle->frameGeometry();
        if (sameCorner(client, asked))
            outer.moveTopLeft(asked.topLeft() - QPoint(frame.left(), frame.top()));
        if (sameSize(client, asked))
            outer.setSize(asked.size() + extent(frame));
        return outer;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Expose:
                settle_.start();
                break;
            case QEvent::WinIdChange:
                watchHandle();
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        xcb_window_t subject = XCB_NONE;
        switch (event->response_type & ~0x80) {
            case XCB_PROPERTY_NOTIFY:
                subject = static_cast<const xcb_property_notify_event_t*>(message)->window;
                break;
            case XCB_REPARENT_NOTIFY:
                subject = static_cast<const xcb_reparent_notify_event_t*>(message)->window;
                break;
            default:
                break;
        }
        if (subject != XCB_NONE && subject == window_->internalWinId())
            settle_.start();
        return false;
    }

  private:
    static constexpr int kAttempts = 3;
    static constexpr int kQuietMs = 150;

    // At a fractional scale the client area and each side of the frame are rounded to whole
    // logical pixels, and the window manager sizes the window in steps of the toolkit's size
    // increment, a whole number of device pixels: the client area may end up a logical pixel
    // off, and the frame's outer size more. Within that, the window shows what was asked for.
    static bool near(int a, int b) { return qAbs(a - b) <= 1; }
    static bool sameCorner(const QRect& a, const QRect& b) {
        return near(a.x(), b.x()) && near(a.y(), b.y());
    }
    static bool sameSize(const QRect& a, const QRect& b) {
        return near(a.width(), b.width()) && near(a.height(), b.height());
    }
    bool showsAsked(const QRect& client, const QMargins& frame) const {
        const QRect asked = clientFor(frame);
        return sameCorner(client, asked) && sameSize(client, asked);
    }

    // The client area that shows the outer geometry asked for within this frame.
    QRect clientFor(const QMargins& frame) const {
        const QSize client = (size - extent(frame)).expandedTo(window_->minimumSizeHint());
        const QPoint corner =
            topLeft ? *topLeft + QPoint(frame.left(), frame.top()) : window_->geometry().topLeft();
        return {corner, client};
    }

    void apply() {
        watchHandle();
        const QWindow* handle = window_->windowHandle();
        const QRect client = clientFor(handle != nullptr ? handle->frameMargins() : QMargins());
        // Only the program sets the size: the player cannot drag it.
        window_->setFixedSize(client.size());
        if (!topLeft)
            return;
        if (handle == nullptr)
            // Before the window exists, move() places the frame's corner.
            window_->move(*topLeft);
        else if (handle->geometry() != client)
            window_->setGeometry(client);
    }

    void settled() {
        const QWindow* handle = window_->windowHandle();
        if (handle == nullptr || !onScreen(window_))
            return;
        const QMargins frame = handle->frameMargins();
        if (frame != settledFrame_) {
            settledFrame_ = frame;
            attemptsLeft_ = kAttempts;
        }
        if (attemptsLeft_ == 0)
            return;
        if (showsAsked(handle->geometry(), frame)) {
            attemptsLeft_ = 0;
            return;
        }
        --attemptsLeft_;
        apply();
    }

    // The expose event that marks the window as mapped goes to its QWindow, not to the widget.
    void watchHandle() {
        QWindow* handle = window_->windowHandle();
        if (handle == nullptr || handle == watchedHandle_)
            return;
        watchedHandle_ = handle;
        handle->installEventFilter(this);
    }

    QWidget* window_;
    QPointer<QWindow> watchedHandle_;
    QTimer settle_;
    QMargins settledFrame_;
    int attemptsLeft_ = 0;
};

// The size the program last asked for, or the real one.
QSize askedSize(QWidget* window) {
    const OuterGeometryKeeper* keeper = OuterGeometryKeeper::of(window);
    return keeper != nullptr ? keeper->size : outerSize(window);
}

}  // namespace

QRect outerGeometry(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    const QRect real = handle != nullptr ? handle->frameGeometry() : window->frameGeometry();
    const OuterGeometryKeeper* keeper = OuterGeometryKeeper::of(window);
    if (keeper == nullptr)
        return real;
    // Until the window is on the screen, what was asked for is all there is.
    if (!onScreen(window))
        return {keeper->topLeft.value_or(real.topLeft()), keeper->size};
    return keeper->shownOuter();
}

QSize outerSize(const QWidget* window) {
    return outerGeometry(window).size();
}

void setOuterGeometry(QWidget* window, const QRect& outer) {
    OuterGeometryKeeper& keeper = OuterGeometryKeeper::forWindow(window);
    keeper.topLeft = outer.topLeft();
    keeper.size = outer.size();
    keeper.request();
}

void setOuterSize(QWidget* window, int width, int height) {
    OuterGeometryKeeper& keeper = OuterGeometryKeeper::forWindow(window);
    if (onScreen(window))
        keeper.keepCornerOnScreen();
    keeper.size = QSize(width, height);
    keeper.request();
}

void setOuterWidth(QWidget* window, int width) {
    setOuterSize(window, width, askedSize(window).height());
}

void setOuterHeight(QWidget* window, int height) {
    setOuterSize(window, askedSize(window).width(), height);
}

}  // namespace pelkor

#include "windowsize.moc"
