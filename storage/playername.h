#pragma once

#include <QString>

namespace pelkor {

// A score file holds one name per line, so a name must never carry a line break. Each run of
// line-breaking characters (LF, CR, VT, FF, NEL, line and paragraph separators) becomes one blank;
// everything else, leading and trailing blanks included, stays as typed.
QString withoutLineBreaks(const QString& name);

}  // namespace pelkor
