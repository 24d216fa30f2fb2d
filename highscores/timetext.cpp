#include "highscores/timetext.h"

#include <cstdlib>

namespace pelkor {

QString timeText(qint32 seconds) {
    // 64 bits, so that the size of the smallest 32-bit value still fits.
    const qint64 size = std::llabs(static_cast<qint64>(seconds));
    const qint64 minutes = size / 60;
    const qint64 rest = size % 60;
    QString text = seconds < 0 ? QStringLiteral("-") : QString();
    text += QString::number(minutes) + QLatin1Char(':');
    if (rest < 10)
        text += QLatin1Char('0');
    return text + QString::number(rest);
}

}  // namespace pelkor
