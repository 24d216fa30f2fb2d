#pragma once

#include <QString>

namespace pelkor {

// Seconds as minutes, ":" and two-digit seconds: 0 gives "0:00", 3725 gives "62:05".
// A negative time (only an edited state file brings one) gives "-" and the time of its size,
// so -65 reads "-1:05".
QString timeText(qint32 seconds);

}  // namespace pelkor
