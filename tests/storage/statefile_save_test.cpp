#include "statefile_fixture.h"

#include "storage/paths.h"

#include <QDir>
#include <QFile>

#include <sys/resource.h>
#include <unistd.h>
#include <csignal>

namespace pelkor::test {
namespace {

using SaveTest = StateFileTest;

const StateValues someValues{-15, -200, 40, 2, 3, 3600, 7, 580, 680};

QStringList folderEntries(const QString& path) {
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

TEST_F(SaveTest, FirstClosingCreatesBothFoldersAndWritesTwelveLines) {
    EXPECT_EQ(saveStateFile(someValues, germanDay()), std::nullopt);
    EXPECT_TRUE(folderExists(home() + "/Pelkor/HighScore"));
    EXPECT_EQ(stateFileBytes(), "-15\n-200\n40\n2\n3\n0\n3600\nxxxx\n12.12.26\n7\n580\n680\n");
    EXPECT_EQ(folderEntries(home() + "/Pelkor"), QStringList({"HighScore", "pelkor.ini"}));
}

TEST_F(SaveTest, AnExistingDataFolderGetsNoScoreFolder) {
    ASSERT_TRUE(QDir(home()).mkdir("Pelkor"));
    EXPECT_EQ(saveStateFile(someValues, germanDay()), std::nullopt);
    EXPECT_EQ(folderEntries(home() + "/Pelkor"), QStringList({"pelkor.ini"}));
}

TEST_F(SaveTest, ReplacesALongerFileWhole) {
    writeStateFile(QByteArray(500, '9'));
    EXPECT_EQ(saveStateFile(StateValues{}, germanDay()), std::nullopt);
    EXPECT_EQ(stateFileBytes(), "0\n0\n0\n0\n0\n0\n0\nxxxx\n12.12.26\n0\n0\n0\n");
}

TEST_F(SaveTest, WhatIsSavedIsLoadedBackOnTheSameDay) {
    // Cell sizes whose button runs no handler, so the window keeps the stored size.
    for (const StateValues& values :
         {StateValues{-15, -200, 30, 2, 3, 3600, 7, 500, 640},
          StateValues{2147483647, -2147483647 - 1, 50, 5, 1, 0, -1, 0, 1}}) {
        ASSERT_EQ(saveStateFile(values, germanDay()), std::nullopt);
        RecordingTarget target;
        target.values = StateValues{};
        ASSERT_EQ(loadStateFile(target, germanDay()), std::nullopt);
        EXPECT_EQ(target.values, values);
        EXPECT_EQ(readStoredPlayTime().seconds, values.totalPlayTime);
    }
}

TEST_F(SaveTest, TheDateLineTravelsInTheLocalesCodePage) {
    const StateLocale french{QStringLiteral("déc. 12"), CodePage(QLocale(QLocale::French))};
    ASSERT_EQ(saveStateFile(someValues, french), std::nullopt);
    EXPECT_TRUE(
        stateFileBytes().contains("\nd\xE9"
                                  "c. 12\n"));
    RecordingTarget sameDay;
    ASSERT_EQ(loadStateFile(sameDay, french), std::nullopt);
    EXPECT_EQ(sameDay.values.dayValue, 7);

    const StateLocale russian{QStringLiteral("дек 12"), CodePage(QLocale(QLocale::Russian))};
    ASSERT_EQ(saveStateFile(someValues, russian), std::nullopt);
    EXPECT_TRUE(stateFileBytes().contains("\n\xE4\xE5\xEA 12\n"));
    RecordingTarget russianDay;
    ASSERT_EQ(loadStateFile(russianDay, russian), std::nullopt);
    EXPECT_EQ(russianDay.values.dayValue, 7);
}

TEST_F(SaveTest, UsesTheLocalesShortDate) {
    const StateLocale english =
        StateLocale::at(QLocale(QLocale::English, QLocale::UnitedStates), QDate(2026, 12, 12));
    ASSERT_EQ(saveStateFile(someValues, english), std::nullopt);
    EXPECT_TRUE(stateFileBytes().contains("\nxxxx\n12/12/26\n7\n"));
}

void expectWriteError(const std::optional<StateFileError>& error) {
    ASSERT_TRUE(error);
    EXPECT_EQ(error->action, StateFileError::Action::writing);
    EXPECT_EQ(error->path, stateFilePath());
    EXPECT_FALSE(error->reason.isEmpty());
    EXPECT_TRUE(
        error->message().startsWith("Could not write the state file \"" + stateFilePath() + "\": "))
        << error->message().toStdString();
}

TEST_F(SaveTest, ADataFolderThatIsAFileGivesAnErrorWithTheReason) {
    QFile blocker(home() + "/Pelkor");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    expectWriteError(saveStateFile(someValues, germanDay()));
}

TEST_F(SaveTest, AFolderInPlaceOfTheFileGivesAnErrorAndStays) {
    ASSERT_TRUE(QDir(home()).mkpath("Pelkor/pelkor.ini"));
    expectWriteError(saveStateFile(someValues, germanDay()));
    EXPECT_TRUE(folderExists(stateFilePath()));
}

TEST_F(SaveTest, AFolderThatCannotBeWrittenGivesAnErrorAndKeepsTheOldFile) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into any folder";
    writeStateFile("old\n");
    const QString folder = home() + "/Pelkor";
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const std::optional<StateFileError> error = saveStateFile(someValues, germanDay());
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    expectWriteError(error);
    EXPECT_EQ(stateFileBytes(), "old\n");
}

// Lets no file grow beyond a few bytes, as a full disk would, while it lives.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limited{bytes, saved_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(SaveTest, AWriteThatFailsHalfwayLeavesTheOldFileWhole) {
    writeStateFile("10\n20\n30\n1\n1\n0\n0\nxxxx\n\n0\n420\n580\n");
    const QByteArray before = stateFileBytes();
    std::optional<StateFileError> error;
    {
        const FileSizeLimit limit(10);
        error = saveStateFile(someValues, germanDay());
    }
    expectWriteError(error);
    EXPECT_EQ(stateFileBytes(), before);
    EXPECT_EQ(folderEntries(home() + "/Pelkor"), QStringList({"pelkor.ini"}));
}

}  // namespace
}  // namespace pelkor::test
