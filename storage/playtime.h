#pragma once

#include <QtGlobal>

#include <algorithm>
#include <limits>

namespace pelkor {

// Play-time sums stop at the ends of the 32-bit range instead of overflowing: a total of
// 2147483647 seconds stays 2147483647, whatever is added.
inline qint32 addPlayTime(qint32 total, qint32 seconds) {
    const qint64 sum = qint64{total} + seconds;
    return static_cast<qint32>(std::clamp<qint64>(sum, std::numeric_limits<qint32>::min(),
                                                  std::numeric_limits<qint32>::max()));
}

}  // namespace pelkor
