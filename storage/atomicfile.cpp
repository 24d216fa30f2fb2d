#include "storage/atomicfile.h"

#include <QSaveFile>

namespace pelkor {

QString replaceFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Unbuffered, so that every write reports its own failure: a buffered write that fails only
    // when commit() flushes it goes unnoticed there and leaves a truncated file in place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    for (qsizetype written = 0; written < bytes.size();) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0)
            return file.errorString();  // the destructor discards the new file
        written += count;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

}  // namespace pelkor
