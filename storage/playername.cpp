/*
 * Collapses each run of line-breaking characters in a name into a single blank; a flag records
 * whether the previous character already started a run.
 */
#include "storage/playername.h"

namespace pelkor {

namespace {

bool breaksLine(QChar c) {
    switch (c.unicode()) {
        case 0x000A:
        case 0x000B:
        case 0x000C:
        case 0x000D:
        case 0x0085:
        case 0x2028:
        case 0x2029:
            return true;
        default:
            return false;
    }
}

}  // namespace

QString withoutLineBreaks(const QString& name) {
    QString result;
    result.reserve(name.size());
    bool inBreak = false;
    for (const QChar c : name) {
        if (breaksLine(c)) {
            // Only the first character of a run adds the blank, so "a\r\nb" and "a\n\nb" both
            // become "a b".
            if (!inBreak)
                result += QLatin1Char(' ');
            inBreak = true;
        } else {
            result += c;
            inBreak = false;
        }
    }
    return result;
}

}  // namespace pelkor
