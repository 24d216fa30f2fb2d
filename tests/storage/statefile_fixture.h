#pragma once

#include "storage/statefile.h"
#include "support/qt_print.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace pelkor {
inline void PrintTo(const StateFileError& error, std::ostream* out) {
    *out << error.message().toStdString();
}
inline void PrintTo(const StateValues& v, std::ostream* out) {
    *out << "{" << v.top << ", " << v.left << ", " << v.cellSize << ", " << v.pictureSet << ", "
         << v.gameMode << ", " << v.totalPlayTime << ", " << v.dayValue << ", " << v.width << ", "
         << v.height << "}";
}
}  // namespace pelkor

namespace pelkor::test {

// Stands in for the main window: records every value in the order it arrives and behaves like
// the board-size buttons, the first one checked to begin with as at start-up.
class RecordingTarget : public StateTarget {
  public:
    StateValues values{0, 0, 30, 1, 1, 0, 0, 420, 580};
    int checkedSize = kFirstBoardSize.cellSize;
    QStringList calls;

    void setTop(int top) override { record("top", values.top = top); }
    void setLeft(int left) override { record("left", values.left = left); }
    void setCellSize(int size) override { record("cell_size", values.cellSize = size); }
    void setPictureSet(int number) override { record("picture_set", values.pictureSet = number); }
    void setGameMode(int mode) override { record("gameMode", values.gameMode = mode); }
    void setTotalPlayTime(int seconds) override {
        record("total_play_time", values.totalPlayTime = seconds);
    }
    void setDayValue(int value) override { record("day_value", values.dayValue = value); }
    void setWidth(int width) override { record("width", values.width = width); }
    void setHeight(int height) override { record("height", values.height = height); }

    int cellSize() const override { return values.cellSize; }
    void checkBoardSizeButton(const BoardSize& size) override;

    // What a board-size button's change handler does to the cell size; replaceable to show
    // which later tests see the handlers' changes.
    virtual void runSizeHandler(const BoardSize& size);

  private:
    void record(const char* name, int value) {
        calls << QStringLiteral("%1 %2").arg(name).arg(value);
    }
};

// Points HOME at a fresh temporary folder for each test and puts the old value back afterwards.
class StateFileTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    QString home() const { return home_.path(); }
    void writeStateFile(const QByteArray& bytes) const;
    QByteArray stateFileBytes() const;

    // A German locale on 12 December 2026: today's date text is "12.12.26".
    static StateLocale germanDay(int day = 12);

  private:
    QTemporaryDir home_;
    std::optional<QByteArray> savedHome_;
};

}  // namespace pelkor::test
