#include "mainwindow/background.h"

#include <QPaintEvent>
#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>

#include "toolkit/picturereader.h"

namespace pelkor {

namespace {

bool covers(QSize picture, QSize area) {
    return picture.width() >= area.width() && picture.height() >= area.height();
}

// A JPEG decodes at eighths of its size. A picture a few pixels short of an area is stretched
// over it unseen, where the next eighth up could take twice the memory.
QSize nearlyAll(QSize area) {
    return area * (31.0 / 32.0);
}

}  // namespace

Background::Background(const QString& designPicture, QWidget* parent)
    : QWidget(parent), designPicture_(designPicture) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize Background::minimumReadSize() {
    // Measured against the full picture scaled once: from 3/8 of the design's size, the
    // background at every board size is as close to it as it used to be, from 2/8 it is not.
    return {1200, 900};
}

QSize Background::largestSize() {
    // The 930 x 1060 window of 70 buttons, less its panel.
    return {930, 954};
}

QFuture<QImage> Background::decode(const QString& path, QSize cover) {
    return QtConcurrent::run([path, cover] { return readPictureCovering(path, nearlyAll(cover)); });
}

void Background::loadLater(const QFuture<QImage>& decoding, QSize cover) {
    // The watcher is a child: when the window goes first, nobody is told of the result.
    auto* watcher = new QFutureWatcher<QImage>(this);
    decoding_ = watcher;
    decodingCover_ = cover;
    connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher] {
        if (decoding_ == watcher)
            finishDecoding();
        watcher->deleteLater();
    });
    watcher->setFuture(decoding);
}

void Background::waitForPicture() {
    while (decoding_ != nullptr)
        finishDecoding();
}

void Background::finishDecoding() {
    const QImage picture = decoding_->result();  // waits for it
    decoding_ = nullptr;
    designCover_ = decodingCover_;
    if (!picture.isNull()) {
        master_ = picture.convertToFormat(QImage::Format_RGB32);
        scaled_ = QPixmap();
        update();
    }
    decodeAgainIfTooSmall();
}

void Background::decodeAgainIfTooSmall() {
    // Only the design's picture is decoded again, and only for a size it was not read for.
    if (decoding_ != nullptr || !designCover_.isValid() ||
        covers(master_.size(), nearlyAll(size())) || covers(designCover_, size()))
        return;
    const QSize cover = size().expandedTo(designCover_);
    loadLater(decode(designPicture_, cover), cover);
    // The smaller picture is of no more use and would only add to the peak memory.
    master_ = QImage();
}

void Background::setPicture(const QImage& picture) {
    decoding_ = nullptr;  // a picture chosen now wins over one still being decoded
    designCover_ = QSize();
    master_ = picture.convertToFormat(QImage::Format_RGB32);
    scaled_ = QPixmap();
    update();
}

void Background::showEvent(QShowEvent*) {
    if (master_.isNull() && decoding_ == nullptr && !designCover_.isValid()) {
        const QSize cover = size().expandedTo(minimumReadSize());
        loadLater(decode(designPicture_, cover), cover);
    }
}

void Background::resizeEvent(QResizeEvent*) {
    scaled_ = QPixmap();
    decodeAgainIfTooSmall();
}

void Background::paintEvent(QPaintEvent* event) {
    // A frame with no picture or a soft one would flash: the paint waits for the decode.
    if (master_.isNull() && decoding_ != nullptr)
        finishDecoding();
    QPainter painter(this);
    if (master_.isNull()) {
        // No picture could be read: the colour of the dusk sky.
        painter.fillRect(event->rect(), QColor(34, 40, 89));
        return;
    }
    const QSize target = size() * devicePixelRatioF();
    if (scaled_.isNull() || scaled_.size() != target) {
        scaled_ = QPixmap();  // gone before the new one is made
        scaled_ = QPixmap::fromImage(
            master_.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        scaled_.setDevicePixelRatio(devicePixelRatioF());
    }
    painter.drawPixmap(event->rect(), scaled_,
                       QRectF(QPointF(event->rect().topLeft()) * devicePixelRatioF(),
                              QSizeF(event->rect().size()) * devicePixelRatioF()));
}

}  // namespace pelkor
