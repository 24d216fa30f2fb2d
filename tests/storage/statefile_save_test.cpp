/*
 * Exercises saveStateFile. Each test lays out the Pelkor folder under the sandboxed HOME and calls
 * the save with values, a run length and a locale. It then checks the ClosingSave result, the
 * exact bytes on disk and which entries remain in the folder. Reading back goes through
 * readStateFile, so round trips cover the reader too. The play-time tests show that a run is added
 * to the total found on disk rather than the total known at start, and that the sum stops at the
 * qint32 limits. A file that does not read is replaced using the total known at start.
 */
#include "statefile_fixture.h"
#include "support/copies.h"
#include "support/ordinaryuser.h"

#include "storage/paths.h"

#include <QDir>
#include <QFile>

#include <sys/wait.h>
#include <unistd.h>

#include <limits>

namespace pelkor::test {
namespace {

using SaveTest = StateFileTest;

const StateValues someValues{-15, -200, 40, 2, 3, 3600, 7, 580, 680};
constexpr qint32 kLongest = std::numeric_limits<qint32>::max();

QStringList folderEntries(const QString& path) {
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

StateValues withTotal(StateValues values, qint32 total) {
    values.totalPlayTime = total;
    return values;
}

// -1 stands for a file that yields no values, so a test expecting a real total fails visibly
// instead of matching 0.
qint32 storedTotal() {
    const StoredState stored = readStateFile();
    return stored.values ? stored.values->totalPlayTime : -1;
}

TEST_F(SaveTest, FirstClosingCreatesBothFoldersAndWritesTwelveLines) {
    const ClosingSave saved = saveStateFile(someValues, 0, germanDay());
    EXPECT_EQ(saved.failure, std::nullopt);
    EXPECT_EQ(saved.unreadable, std::nullopt);
    EXPECT_EQ(saved.totalPlayTime, 3600);
    // HighScore appears only because this save also made the Pelkor folder; a save into an
    // existing Pelkor folder makes none.
    EXPECT_TRUE(folderExists(home() + "/Pelkor/HighScore"));
    EXPECT_EQ(stateFileBytes(), "-15\n-200\n40\n2\n3\n0\n3600\nxxxx\n12.12.26\n7\n580\n680\n");
    // The lock went with the save.
    EXPECT_EQ(folderEntries(home() + "/Pelkor"), QStringList({"HighScore", "pelkor.ini"}));
}

TEST_F(SaveTest, ATemporaryFileLeftByAKilledSaveGoesAtTheNextSave) {
    writeStateFile("1\n2\n30\n");
    // A name in the form of the save's temporary files; no save owns it, yet the next save must
    // remove it.
    QFile left(home() + "/Pelkor/.pelkor-save.pelkor.ini.Ab12Cd");
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.close();
    EXPECT_EQ(saveStateFile(someValues, 0, germanDay()).failure, std::nullopt);
    EXPECT_EQ(folderEntries(home() + "/Pelkor"), QStringList({"pelkor.ini"}));
}

TEST_F(SaveTest, AnExistingDataFolderGetsNoScoreFolder) {
    ASSERT_TRUE(QDir(home()).mkdir("Pelkor"));
    EXPECT_EQ(saveStateFile(someValues, 0, germanDay()).failure, std::nullopt);
    EXPECT_EQ(folderEntries(home() + "/Pelkor"), QStringList({"pelkor.ini"}));
}

TEST_F(SaveTest, WhatIsSavedIsReadBackOnTheSameDay) {
    for (const StateValues& values :
         {StateValues{-15, -200, 30, 2, 3, 3600, 7, 500, 640},
          StateValues{1 << 24, -(1 << 24), 50, kLongest, -kLongest - 1, 0, -1, 0, 1}}) {
        // Without this removal the second save would add its run of 0 to the 3600 left by the
        // first and write 3600 instead of 0.
        QFile::remove(stateFilePath());
        ASSERT_EQ(saveStateFile(values, 0, germanDay()).failure, std::nullopt);
        EXPECT_EQ(readStateFile(germanDay()), (StoredState{values, std::nullopt}));
    }
}

TEST_F(SaveTest, TheDateLineTravelsInTheLocalesCodePage) {
    // The date text is encoded in the locale's code page, and reading back must decode it the same
    // way to match and keep the day value 7.
    const StateLocale french{QStringLiteral("déc. 12"), CodePage(QLocale(QLocale::French))};
    ASSERT_EQ(saveStateFile(someValues, 0, french).failure, std::nullopt);
    EXPECT_TRUE(
        stateFileBytes().contains("\nd\xE9"
                                  "c. 12\n"));
    EXPECT_EQ(readStateFile(french).values->dayValue, 7);

    const StateLocale russian{QStringLiteral("дек 12"), CodePage(QLocale(QLocale::Russian))};
    ASSERT_EQ(saveStateFile(someValues, 0, russian).failure, std::nullopt);
    EXPECT_TRUE(stateFileBytes().contains("\n\xE4\xE5\xEA 12\n"));
    EXPECT_EQ(readStateFile(russian).values->dayValue, 7);
}

TEST_F(SaveTest, UsesTheLocalesShortDate) {
    const StateLocale english =
        StateLocale::at(QLocale(QLocale::English, QLocale::UnitedStates), QDate(2026, 12, 12));
    ASSERT_EQ(saveStateFile(someValues, 0, english).failure, std::nullopt);
    EXPECT_TRUE(stateFileBytes().contains("\nxxxx\n12/12/26\n7\n"));
}

// --- the play time ---

TEST_F(SaveTest, ClosingAddsTheRunToTheTotalOnDisk) {
    writeStateFile("0\n0\n30\n1\n1\n0\n100\nxxxx\n\n0\n420\n580\n");
    // This copy started when the file held 50; another has closed since.
    const ClosingSave saved = saveStateFile(withTotal(someValues, 50), 7, germanDay());
    // 107 is the 100 on disk plus the run of 7; the 50 this copy started with plays no part, so
    // another copy's closing is not undone.
    EXPECT_EQ(saved.totalPlayTime, 107);
    EXPECT_EQ(storedTotal(), 107);
}

TEST_F(SaveTest, TwoCopiesClosingOneAfterTheOtherKeepBothRuns) {
    writeStateFile("0\n0\n30\n1\n1\n0\n100\nxxxx\n\n0\n420\n580\n");
    // Both started on a total of 100.
    EXPECT_EQ(saveStateFile(withTotal(someValues, 100), 5, germanDay()).totalPlayTime, 105);
    // The second save reads the 105 the first one wrote, so 105 + 7 = 112, although both were
    // handed 100.
    EXPECT_EQ(saveStateFile(withTotal(someValues, 100), 7, germanDay()).totalPlayTime, 112);
    EXPECT_EQ(storedTotal(), 112);
}

TEST_F(SaveTest, CopiesClosingAtTheSameTimeLoseNoRun) {
    constexpr int kCopies = 8;
    constexpr int kClosings = 5;
    // This first save, with a run of 0, creates the file holding a total of 0, so the final total
    // counts only the runs below.
    ASSERT_EQ(saveStateFile(withTotal(someValues, 0), 0, germanDay()).failure, std::nullopt);
    runCopiesAtOnce(kCopies, [](int) {
        bool saved = true;
        for (int closing = 0; closing < kClosings; ++closing)
            saved = !saveStateFile(withTotal(someValues, 0), 1, germanDay()).failure && saved;
        return saved;
    });
    // Eight copies each close five times with a run of 1, giving 40; a save that read a stale
    // total would leave less.
    EXPECT_EQ(storedTotal(), kCopies * kClosings);
    EXPECT_EQ(folderEntries(home() + "/Pelkor"), QStringList({"HighScore", "pelkor.ini"}));
}

TEST_F(SaveTest, SumsStopAtTheLimit) {
    const struct {
        QByteArray onDisk;  // empty: no file
        qint32 knownAtStart;
        qint32 run;
        qint32 written;
    } cases[] = {
        {"2147483647", 0, 5, kLongest},       {"2147483640", 0, 100, kLongest},
        {"", kLongest, 1, kLongest},          {"", kLongest - 1, 1, kLongest},
        {"-2147483648", 0, 0, -kLongest - 1}, {"-10", 0, 4, -6},
    };
    // Worked cases: 2147483647 + 5 stops at 2147483647; with no file the sum starts from the total
    // known at start, so kLongest - 1 + 1 reaches the limit exactly; -10 + 4 gives -6, so a
    // negative total on disk is kept and added to.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.onDisk.toStdString() + " + " + std::to_string(c.run));
        QFile::remove(stateFilePath());
        if (!c.onDisk.isEmpty())
            writeStateFile("0\n0\n30\n1\n1\n0\n" + c.onDisk + "\nxxxx\n\n0\n420\n580\n");
        const ClosingSave saved =
            saveStateFile(withTotal(someValues, c.knownAtStart), c.run, germanDay());
        EXPECT_EQ(saved.totalPlayTime, c.written);
        EXPECT_EQ(storedTotal(), c.written);
    }
}

// --- a file that does not read is repaired ---

TEST_F(SaveTest, AFileThatDoesNotReadIsReplacedWithTheTotalKnownAtStart) {
    const QByteArray broken[] = {
        "0\n0\n30\n1\n1\n0\n3600\nxxxx\n12.12.26\nseven\n500\n640\n",
        QByteArray(500, '9'),
        "0\n0\n30\n1\n1\n0\n3600\nxxxx\n12.12.26\n7\n500\n640\n" + QByteArray(1 << 20, ' '),
    };
    for (const QByteArray& bytes : broken) {
        SCOPED_TRACE(bytes.left(60).toStdString());
        writeStateFile(bytes);
        const StoredState atStart = readStateFile(germanDay());
        ASSERT_TRUE(atStart.error);
        // Nothing was read at start, so the total known then is 0.
        const ClosingSave saved = saveStateFile(withTotal(someValues, 0), 9, germanDay());
        // The save reports why the old file did not read, yet it succeeds: the new file holds the
        // total known at start, 0, plus the run of 9.
        EXPECT_EQ(saved.unreadable, atStart.error);
        EXPECT_EQ(saved.failure, std::nullopt);
        EXPECT_EQ(saved.totalPlayTime, 9);
        EXPECT_EQ(readStateFile(germanDay()),
                  (StoredState{withTotal(someValues, 9), std::nullopt}));
    }
}

// --- what cannot be written ---

void expectWriteError(const std::optional<StateFileError>& error) {
    ASSERT_TRUE(error);
    EXPECT_EQ(error->action, StateFileError::Action::writing);
    EXPECT_EQ(error->path, stateFilePath());
    EXPECT_FALSE(error->reason.isEmpty());
    EXPECT_TRUE(
        error->message().startsWith("Could not write the state file \"" + stateFilePath() + "\": "))
        << error->message().toStdString();
    // A message that spells the path with two dots in a row fails here.
    EXPECT_FALSE(error->message().contains("..")) << error->message().toStdString();
}

TEST_F(SaveTest, ADataFolderThatIsAFileGivesAnErrorWithTheReason) {
    // A plain file stands where the data folder must be created, so the folder cannot be made.
    QFile blocker(home() + "/Pelkor");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    expectWriteError(saveStateFile(someValues, 0, germanDay()).failure);
}

TEST_F(SaveTest, AFolderThatCannotBeWrittenGivesAnErrorAndKeepsTheOldFile) {
    writeStateFile("old\n");
    const QString folder = home() + "/Pelkor";
    // Read and search but no write: the old file stays readable, but nothing new can be created
    // beside it.
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Runs as an ordinary user because root is not held back by these permission bits.
    runAsOrdinaryUser(home(), [this] {
        expectWriteError(saveStateFile(someValues, 0, germanDay()).failure);
        EXPECT_EQ(stateFileBytes(), "old\n");
    });
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(SaveTest, ALockLeftByAKilledCopyIsTakenOver) {
    ASSERT_TRUE(QDir(home()).mkdir("Pelkor"));
    // The lock sits beside the state file with .lock added to its name, and a lock left by a copy
    // that no longer runs must not block the save.
    leaveDeadCopysLock(stateFilePath() + ".lock");

    EXPECT_EQ(saveStateFile(someValues, 0, germanDay()).failure, std::nullopt);
    // 3600 comes from someValues alone, as there was no file to add a total from.
    EXPECT_EQ(storedTotal(), 3600);
    // The taken-over lock goes with the save, and no HighScore folder is made because Pelkor
    // already existed.
    EXPECT_EQ(folderEntries(home() + "/Pelkor"), QStringList({"pelkor.ini"}));
}

}  // namespace
}  // namespace pelkor::test
