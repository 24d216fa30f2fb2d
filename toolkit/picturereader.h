#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace pelkor {

// Reads a picture file or resource only as large as it is needed: scaled down, keeping its
// aspect ratio, to the smallest of 1/8, 2/8, ... 7/8 of its size that still covers `cover`. A
// JPEG decodes straight at such a size, for a fraction of the time and memory; other formats are
// decoded whole and scaled. A picture that no such size makes smaller, or an empty `cover`, is
// read as it is.
// On failure the image is null and `error` (when given) holds the reason.
QImage readPictureCovering(const QString& path, QSize cover, QString* error = nullptr);

}  // namespace pelkor
