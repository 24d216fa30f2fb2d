#include "toolkit/picturereader.h"

#include <QImageReader>

namespace pelkor {

namespace {

// libjpeg decodes straight at M/8 of a picture's size, M from 1 to 8. Asking for exactly such a
// size spares the second, smooth scaling that any other size costs.
QSize smallestEighthsCovering(QSize full, QSize cover) {
    for (int eighths = 1; eighths < 8; ++eighths) {
        const QSize scaled((full.width() * eighths + 7) / 8, (full.height() * eighths + 7) / 8);
        if (scaled.width() >= cover.width() && scaled.height() >= cover.height())
            return scaled;
    }
    return full;
}

}  // namespace

QImage readPictureCovering(const QString& path, QSize cover, QString* error) {
    QImageReader reader(path);
    const QSize full = reader.size();
    if (!cover.isEmpty() && full.isValid()) {
        const QSize scaled = smallestEighthsCovering(full, cover);
        if (scaled != full)
            reader.setScaledSize(scaled);
    }
    QImage picture = reader.read();
    if (picture.isNull() && error != nullptr)
        *error = reader.errorString();
    return picture;
}

}  // namespace pelkor
