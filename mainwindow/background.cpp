#include "mainwindow/background.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>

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
    // The watcher is a child: when the window goes first, nobody is told of the result.
    auto* decoding = new QFutureWatcher<QImage>(this);
    decoding_ = decoding;
    connect(decoding, &QFutureWatcher<QImage>::finished, this, [this, decoding] {
        if (decoding_ == decoding) {
            decoding_ = nullptr;
            const QImage working = decoding->result();
            if (!working.isNull())
                setPicture(working);
        }
        decoding->deleteLater();
    });
    decoding->setFuture(
        QtConcurrent::run([path] { return shrinkToWorkingSize(QImageReader(path).read()); }));
}

void Background::waitForPicture() {
    if (decoding_ == nullptr)
        return;
    decoding_->waitForFinished();
    QCoreApplication::processEvents();
}

void Background::setPicture(const QImage& picture) {
    decoding_ = nullptr;  // a picture chosen now wins over one still being decoded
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
