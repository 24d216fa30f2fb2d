#pragma once

#include "storage/codepage.h"

#include <QDate>
#include <QLocale>
#include <QSize>
#include <QString>

#include <optional>

namespace pelkor {

// The state file pelkor.ini: twelve lines that carry the window, the cell size, the picture set,
// the game mode and the play time from one run to the next.
QString stateFilePath();

// What the state file takes from the user's locale: today's date in the short date format (line 9)
// and the code page of its text lines.
struct StateLocale {
    QString today;
    CodePage codePage;

    static StateLocale at(const QLocale& locale, QDate date);
    // The user's locale and today's date, at the moment of the call.
    static StateLocale system();
};

// The values written at closing, in the order of the file.
struct StateValues {
    int top = 0;
    int left = 0;
    int cellSize = 0;
    int pictureSet = 0;
    int gameMode = 0;
    int totalPlayTime = 0;
    int dayValue = 0;
    int width = 0;
    int height = 0;

    bool operator==(const StateValues&) const = default;
};

// Why a state-file routine stopped, for the one message the caller shows.
struct StateFileError {
    enum class Action { reading, writing };
    // What lies at the path, as far as it decides what closing may do with it.
    enum class Kind {
        // A regular file, not reached through a link, that did not read whole: closing writes
        // it anew.
        broken,
        // A folder, a named pipe, a device, a socket or a link to one of them: never read or
        // replaced; `reason` says what it is, e.g. "a named pipe (FIFO)".
        notRegular,
        // A file the system does not let the game read: left as it is, since the game cannot
        // tell whose it is, nor read back what it would write there.
        refused,
        // A link to a file that is not laid out as the game writes its state file: nothing of it
        // is applied, and nothing is written through it. `linkTarget` names that file.
        foreignLink,
        // A link on the way that neither the player nor root owns: not followed, so nothing is
        // read or written through it. `reason` names the link and its owner.
        strangersLink,
    };

    Action action = Action::reading;
    Kind kind = Kind::broken;
    QString path;
    int line = 0;  // 0 when the failure concerns the whole file
    QString reason;
    QString linkTarget;

    // Whether closing replaces the file that did not read.
    bool replacedAtClosing() const { return action == Action::reading && kind == Kind::broken; }
    QString message() const;
    bool operator==(const StateFileError&) const = default;
};

// Values beyond these would make the window or the board allocate or compute by their size, so
// a file holding one counts as not read whole. The corner of the window is bounded; its outer
// size and the cell size are bounded by what the largest screen can show: the window within it,
// or 11 columns and 12 rows of cells. An outer size of 0 or of a board-size button, and a cell
// size from 0 to the largest board size, always pass.
struct StateLimits {
    // The largest width and height among the screens' available areas, or, when no screen can
    // be asked, a size larger than any screen.
    QSize largestWindow{16384, 16384};
};

// The twelve lines as closing writes them, each ended by LF; line 9 is `locale.today` in the
// locale's code page.
QByteArray stateFileText(const StateValues& values, const StateLocale& locale);

// The state file as read: all of its values, or none of them.
struct StoredState {
    std::optional<StateValues> values;    // none without a file or with a file not read whole
    std::optional<StateFileError> error;  // why the file could not be read whole

    bool operator==(const StoredState&) const = default;
};

// Reads the twelve lines by the reading rules (see StateReader) before any value is used. Line 6
// is read and thrown away, lines 8 and 9 are texts; the day value of line 10 is kept only when
// line 9 holds today's date text, and is 0 otherwise. A line that is no number, or a number
// beyond the limits, gives an error naming the first such line, and no values.
StoredState parseStateFile(const QByteArray& bytes, const StateLocale& locale,
                           const StateLimits& limits = {});

// The same for the file at stateFilePath(). Without a file: no values and no error. A file
// larger than 1 MiB or one that cannot be opened gives an error for the whole file; anything
// but a regular file is not opened at all, and a link that neither the player nor root owns is
// not followed. Behind a link, the player's own: a name not there yet, or an empty file, is a
// place for the game's file (no values, no error); a file laid out as the game writes it (see
// unlikeTheGamesStateFile) is read as at the game's own path; anything else is the player's,
// and neither applied nor ever written.
StoredState readStateFile(const StateLocale& locale = StateLocale::system(),
                          const StateLimits& limits = {});

// Why the bytes are not laid out as closing writes the state file, or the empty text: twelve
// lines, each ended by one LF; plain decimal integers, a minus sign allowed, on lines 1 to 7 and
// 10 to 12; "0" on line 6 and "xxxx" on line 8; on line 9 the day, as any locale writes it, in
// any code page: any text without control characters. The values themselves are not judged.
QString unlikeTheGamesStateFile(const QByteArray& bytes);

// What closing did to the file.
struct ClosingSave {
    qint32 totalPlayTime = 0;                  // the total written
    std::optional<StateFileError> unreadable;  // the file on disk did not read; it was replaced
    std::optional<StateFileError> failure;     // why nothing was written
};

// Writes the file at closing, so that two copies of the game closing at once keep both runs'
// play time: under the lock beside the file reached, reads the file on disk, adds `runSeconds` to
// its total or, when it does not read whole, to `values.totalPlayTime`, the total known at start,
// and replaces the file in one step with `values` and that sum. The sum stops at the 32-bit limit.
// Creates the data folder and its score folder when the data folder is missing. The file is
// found once, its links followed then: what is read and what is replaced is that one file. A
// file on disk that closing does not replace (see StateFileError::Kind) is left alone and
// reported as the failure.
ClosingSave saveStateFile(const StateValues& values, qint32 runSeconds,
                          const StateLocale& locale = StateLocale::system(),
                          const StateLimits& limits = {});

}  // namespace pelkor
