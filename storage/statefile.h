#pragma once

#include "rules/boardsize.h"
#include "storage/codepage.h"

#include <QDate>
#include <QLocale>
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

// Where loadStateFile applies the file; the main window implements it.
class StateTarget {
  public:
    virtual ~StateTarget() = default;

    virtual void setTop(int top) = 0;
    virtual void setLeft(int left) = 0;
    virtual void setCellSize(int size) = 0;
    virtual void setPictureSet(int number) = 0;
    virtual void setGameMode(int mode) = 0;
    virtual void setTotalPlayTime(int seconds) = 0;
    virtual void setDayValue(int value) = 0;
    virtual void setWidth(int width) = 0;
    virtual void setHeight(int height) = 0;

    // The current cell size, after whatever the board-size handlers changed.
    virtual int cellSize() const = 0;
    // Checks the button of that board size; checking it runs the change handlers.
    virtual void checkBoardSizeButton(const BoardSize& size) = 0;
};

// Why a state-file routine stopped, for the one message the caller shows.
struct StateFileError {
    enum class Action { reading, writing };

    Action action = Action::reading;
    QString path;
    int line = 0;  // 0 when the failure concerns the whole file
    QString reason;

    QString message() const;
};

// Applies the file line by line, each value as soon as its line is read, then checks the
// board-size button of the stored cell size. Without a file nothing changes. On an error the
// values of the lines before stay applied and nothing after is read or applied.
std::optional<StateFileError> loadStateFile(StateTarget& target,
                                            const StateLocale& locale = StateLocale::system());

// The total play time stored in line 7, 0 without a file.
struct StoredPlayTime {
    int seconds = 0;
    std::optional<StateFileError> error;
};
StoredPlayTime readStoredPlayTime();

// Creates the data folder and its score folder when the data folder is missing, then replaces
// the file in one step: on any failure the file keeps its previous content.
std::optional<StateFileError> saveStateFile(const StateValues& values,
                                            const StateLocale& locale = StateLocale::system());

}  // namespace pelkor
