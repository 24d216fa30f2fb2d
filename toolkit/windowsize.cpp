#include "toolkit/windowsize.h"

#include <QVariant>

namespace pelkor {

namespace {

constexpr const char* kPending = "pelkorPendingOuterSize";

QSize frameExtra(const QWidget* window) {
    return window->frameGeometry().size() - window->geometry().size();
}

bool frameKnown(const QWidget* window) {
    return window->isVisible() && window->testAttribute(Qt::WA_Mapped);
}

}  // namespace

QSize outerSize(const QWidget* window) {
    const QVariant pending = window->property(kPending);
    if (pending.isValid() && !frameKnown(window))
        return pending.toSize();
    return window->frameGeometry().size();
}

void setOuterSize(QWidget* window, int width, int height) {
    const QPoint topLeft = window->frameGeometry().topLeft();
    const QSize client = QSize(width, height) - frameExtra(window);
    // Only the program sets the size: the player cannot drag it.
    window->setFixedSize(client.expandedTo(window->minimumSizeHint()));
    if (frameKnown(window)) {
        window->setProperty(kPending, QVariant());
        window->move(topLeft);
    } else {
        window->setProperty(kPending, QSize(width, height));
    }
}

void setOuterWidth(QWidget* window, int width) {
    setOuterSize(window, width, outerSize(window).height());
}

void setOuterHeight(QWidget* window, int height) {
    setOuterSize(window, outerSize(window).width(), height);
}

void applyPendingOuterSize(QWidget* window) {
    const QVariant pending = window->property(kPending);
    if (!pending.isValid() || !frameKnown(window))
        return;
    const QSize size = pending.toSize();
    setOuterSize(window, size.width(), size.height());
}

}  // namespace pelkor
