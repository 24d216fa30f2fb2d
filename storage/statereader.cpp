/*
 * Reads the state file field by field from one byte buffer: each readIntegerLine or readTextLine
 * reads a field at position_ and then skips past the next LF, so the calls must follow the order
 * of the lines. fieldStart_ keeps where the last field began, so that fieldLine can name the line
 * of a failing field by counting the LFs before it.
 */
#include "storage/statereader.h"

#include <algorithm>
#include <utility>

namespace pelkor {

namespace {

// Blanks, tabs, CR, LF and the other control characters.
bool isBlank(char byte) {
    // The cast keeps bytes 128 to 255 from counting as blank; where char is signed they would be
    // negative and pass the test.
    return static_cast<unsigned char>(byte) <= 32;
}

constexpr qsizetype longestRun = 32;

int digitValue(char byte, int base) {
    // Starting at base makes any byte that is no digit fail the final check: 'g' leaves 16, and
    // 'a' in base 10 gives 10, neither below its base, so both give -1.
    int value = base;
    if (byte >= '0' && byte <= '9')
        value = byte - '0';
    else if (byte >= 'a' && byte <= 'f')
        value = byte - 'a' + 10;
    else if (byte >= 'A' && byte <= 'F')
        value = byte - 'A' + 10;
    return value < base ? value : -1;
}

}  // namespace

QString invalidNumericInput() {
    return QStringLiteral("invalid numeric input (I/O error 106)");
}

std::optional<qint32> parseStateInteger(QByteArrayView run) {
    bool negative = false;
    if (run.startsWith('-') || run.startsWith('+')) {
        negative = run.front() == '-';
        run = run.sliced(1);
    }
    int base = 10;
    if (run.startsWith("0x") || run.startsWith("0X")) {
        base = 16;
        run = run.sliced(2);
    } else if (run.startsWith('$') || run.startsWith('x') || run.startsWith('X')) {
        base = 16;
        run = run.sliced(1);
    }
    if (run.isEmpty())
        return std::nullopt;

    // The lowest value has one more than the highest.
    const qint64 limit = negative ? qint64{1} << 31 : (qint64{1} << 31) - 1;
    qint64 magnitude = 0;
    for (const char byte : run) {
        const int digit = digitValue(byte, base);
        if (digit < 0)
            return std::nullopt;
        // Checking after each digit keeps magnitude below 2^31 before each multiplication, so it
        // never overflows 64 bits.
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<qint32>(negative ? -magnitude : magnitude);
}

StateReader::StateReader(QByteArray bytes, CodePage codePage)
    : bytes_(std::move(bytes)), codePage_(std::move(codePage)) {}

std::optional<qint32> StateReader::readInteger() {
    while (position_ < bytes_.size() && isBlank(bytes_.at(position_)))
        ++position_;
    fieldStart_ = position_;
    if (atEnd())
        return 0;
    // position_ stops after the 32nd byte, and the rest of the run stays unread until skipLine
    // passes it.
    while (position_ < bytes_.size() && position_ - fieldStart_ < longestRun &&
           !isBlank(bytes_.at(position_)))
        ++position_;
    return parseStateInteger(QByteArrayView(bytes_).sliced(fieldStart_, position_ - fieldStart_));
}

QString StateReader::readText() {
    fieldStart_ = position_;
    const qsizetype lineFeed = bytes_.indexOf('\n', position_);
    // position_ stays on the LF rather than after it, so the skipLine in readTextLine is what
    // passes it.
    position_ = lineFeed < 0 ? bytes_.size() : lineFeed;
    qsizetype end = position_;
    if (end > fieldStart_ && bytes_.at(end - 1) == '\r')
        --end;
    return codePage_.decode(bytes_.sliced(fieldStart_, end - fieldStart_));
}

void StateReader::skipLine() {
    const qsizetype lineFeed = bytes_.indexOf('\n', position_);
    position_ = lineFeed < 0 ? bytes_.size() : lineFeed + 1;
}

std::optional<qint32> StateReader::readIntegerLine() {
    const std::optional<qint32> value = readInteger();
    skipLine();
    return value;
}

QString StateReader::readTextLine() {
    QString text = readText();
    skipLine();
    return text;
}

int StateReader::fieldLine() const {
    const auto before = bytes_.cbegin() + fieldStart_;
    return 1 + static_cast<int>(std::count(bytes_.cbegin(), before, '\n'));
}

}  // namespace pelkor
