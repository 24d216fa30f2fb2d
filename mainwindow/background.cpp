#include "mainwindow/background.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QThreadPool>

#include <QLinearGradient>

namespace pelkor {

namespace {

// Large enough for the biggest board size's window; the full picture is never kept.
constexpr int kWorkingWidth = 1280;
constexpr int kWorkingHeight = 1024;

}  // namespace

Background::Background(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage Background::shrinkToWorkingSize(const QImage& picture) {
    if (picture.width() <= kWorkingWidth && picture.height() <= kWorkingHeight)
        return picture.convertToFormat(QImage::Format_RGB32);
    return picture
        .scaled(QSize(kWorkingWidth, kWorkingHeight), Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

void Background::loadLater(const QString& path) {
    ++pending_;
    QPointer<Background> self(this);
    QThreadPool::globalInstance()->start([self, path] {
        QImage working = shrinkToWorkingSize(QImageReader(path).read());
        QMetaObject::invokeMethod(
            qApp,
            [self, working = std::move(working)] {
                if (!self)
                    return;
                --self->pending_;
                if (!working.isNull())
                    self->setPicture(working);
            },
            Qt::QueuedConnection);
    });
}

void Background::waitForPicture() {
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall);
}

void Background::setPicture(const QImage& picture) {
    master_ = shrinkToWorkingSize(picture);
    scaled_ = QPixmap();
    update();
}

void Background::resizeEvent(QResizeEvent*) {
    scaled_ = QPixmap();
}

void Background::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (master_.isNull()) {
        // Until the picture is decoded: the colours of a dusk sky.
        QLinearGradient dusk(0, 0, 0, height());
        dusk.setColorAt(0.0, QColor(34, 40, 89));
        dusk.setColorAt(0.6, QColor(191, 107, 92));
        dusk.setColorAt(1.0, QColor(40, 52, 84));
        painter.fillRect(rect(), dusk);
        return;
    }
    const QSize target = size() * devicePixelRatioF();
    if (scaled_.isNull() || scaled_.size() != target) {
        scaled_ = QPixmap::fromImage(
            master_.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        scaled_.setDevicePixelRatio(devicePixelRatioF());
    }
    painter.drawPixmap(event->rect(), scaled_,
                       QRectF(QPointF(event->rect().topLeft()) * devicePixelRatioF(),
                              QSizeF(event->rect().size()) * devicePixelRatioF()));
}

}  // namespace pelkor
