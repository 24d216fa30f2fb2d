#pragma once

#include <QByteArray>
#include <QString>

namespace pelkor {

// Replaces the file at path with bytes in one step: on any failure the file keeps its previous
// content and no temporary file is left. Answers the reason of a failure, or the empty text.
QString replaceFile(const QString& path, const QByteArray& bytes);

}  // namespace pelkor
