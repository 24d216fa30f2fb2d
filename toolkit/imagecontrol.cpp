#include "toolkit/imagecontrol.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>

#include "toolkit/messages.h"
#include "toolkit/picturereader.h"

namespace pelkor {

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void ImageControl::setPicture(const QPixmap& picture) {
    if (picture_.cacheKey() == picture.cacheKey() && !picture.isNull())
        return;  // the same picture again: nothing to redraw
    picture_ = picture;
    scaled_ = QPixmap();
    if (isVisible())
        update();
}

bool ImageControl::loadFromFile(const QString& path, QSize cover) {
    QString error;
    QImage image = readPictureCovering(path, cover, &error);
    if (image.isNull()) {
        showStandardError(QStringLiteral("Cannot load the picture \"%1\": %2").arg(path, error));
        return false;
    }
    setPicture(QPixmap::fromImage(std::move(image)));
    return true;
}

void ImageControl::paintEvent(QPaintEvent*) {
    if (picture_.isNull() || width() <= 0 || height() <= 0)
        return;
    const QSize target = size() * devicePixelRatioF();
    if (scaled_.isNull() || scaled_.size() != target) {
        // Many controls show the same palette picture at the same size: scale it once for all.
        const QString key = QStringLiteral("pelkor-image-%1-%2x%3")
                                .arg(picture_.cacheKey())
                                .arg(target.width())
                                .arg(target.height());
        if (!QPixmapCache::find(key, &scaled_)) {
            scaled_ = picture_.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            scaled_.setDevicePixelRatio(devicePixelRatioF());
            QPixmapCache::insert(key, scaled_);
        }
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, scaled_);
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
}

void ImageControl::mouseDoubleClickEvent(QMouseEvent* event) {
    // The default would deliver a second press, and so a click at its release.
    if (event->button() == Qt::LeftButton && isVisible())
        emit doubleClicked(this);
    pressed_ = false;
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // The widget that took the press gets its release wherever the mouse went.
    const bool onThis = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (onThis && isVisible())
        emit clicked(this);
}

}  // namespace pelkor
