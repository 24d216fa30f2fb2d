#pragma once

#include "storage/codepage.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace pelkor {

// The reason an unreadable number gives, with the I/O error number players have always seen.
QString invalidNumericInput();

// Converts one number of the state file. Accepted: an optional "-" or "+", then either decimal
// digits or hexadecimal digits behind one of the prefixes "$", "x", "X", "0x", "0X". So "-$10" is
// -16 and "+0x1F" is 31, while "$-10", "--5", a bare sign or a bare prefix are no numbers. The
// value, sign included, must lie in the 32-bit signed range: "-$80000000" is fine, "$FFFFFFFF" is
// out of range rather than -1.
std::optional<qint32> parseStateInteger(QByteArrayView run);

// Reads the fields of the state file from its bytes. Every line is one field, an integer or a
// text, followed by a skip to the start of the next line.
class StateReader {
  public:
    StateReader(QByteArray bytes, CodePage codePage);

    // Skips every byte 0..32, across line ends, then converts the run of non-blank bytes that
    // follows, at most 32 of them: the bytes of a longer run beyond the 32nd are not part of the
    // number and go with the rest of the line. At the end of the file the value is 0, without
    // error. nullopt: the run is no number (see parseStateInteger).
    std::optional<qint32> readInteger();

    // The rest of the current line, without its LF or a CR just before that LF (or just before
    // the end of the file), decoded from the code page. Empty at the end of the file.
    QString readText();

    // Goes to just after the next LF; at the end of the file it does nothing.
    void skipLine();

    // A field and the skip to the next line: how each line of the file is read.
    std::optional<qint32> readIntegerLine();
    QString readTextLine();

    // The line, counted from 1, on which the last field began.
    int fieldLine() const;

    bool atEnd() const { return position_ == bytes_.size(); }

  private:
    QByteArray bytes_;
    CodePage codePage_;
    qsizetype position_ = 0;
    qsizetype fieldStart_ = 0;
};

}  // namespace pelkor
