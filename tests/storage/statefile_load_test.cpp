#include "statefile_fixture.h"

#include "storage/paths.h"
#include "storage/statereader.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace pelkor::test {
namespace {

using LoadTest = StateFileTest;

// Twelve lines as the game writes them, closed on 12 December 2026 under a German locale.
const QByteArray storedFile = "-15\n-200\n30\n2\n3\n0\n3600\nxxxx\n12.12.26\n7\n500\n640\n";

TEST_F(LoadTest, WithoutAFileNothingChanges) {
    RecordingTarget target;
    EXPECT_EQ(loadStateFile(target, germanDay()), std::nullopt);
    EXPECT_TRUE(target.calls.isEmpty());

    const StoredPlayTime stored = readStoredPlayTime();
    EXPECT_EQ(stored.seconds, 0);
    EXPECT_EQ(stored.error, std::nullopt);
}

TEST_F(LoadTest, AFolderNamedLikeTheFileIsNoFile) {
    ASSERT_TRUE(QDir(home()).mkpath(QStringLiteral("Pelkor/pelkor.ini")));
    RecordingTarget target;
    EXPECT_EQ(loadStateFile(target, germanDay()), std::nullopt);
    EXPECT_TRUE(target.calls.isEmpty());
    EXPECT_EQ(readStoredPlayTime().seconds, 0);
}

TEST_F(LoadTest, AppliesEveryLineInFileOrder) {
    writeStateFile(storedFile);
    RecordingTarget target;
    EXPECT_EQ(loadStateFile(target, germanDay()), std::nullopt);
    // Cell size 30 checks the already checked first button: no handler, the stored size stays.
    EXPECT_EQ(target.calls, QStringList({"top -15", "left -200", "cell_size 30", "picture_set 2",
                                         "gameMode 3", "total_play_time 3600", "day_value 7",
                                         "width 500", "height 640", "check 30"}));
    EXPECT_EQ(readStoredPlayTime().seconds, 3600);
}

TEST_F(LoadTest, DayValueOnlyOnTheDayOfTheLastClosing) {
    writeStateFile(storedFile);
    RecordingTarget sameDay;
    EXPECT_EQ(loadStateFile(sameDay, germanDay(12)), std::nullopt);
    EXPECT_EQ(sameDay.values.dayValue, 7);

    RecordingTarget nextDay;
    EXPECT_EQ(loadStateFile(nextDay, germanDay(13)), std::nullopt);
    EXPECT_EQ(nextDay.values.dayValue, 0);

    // The same day under another locale is another date text.
    RecordingTarget otherLocale;
    const StateLocale english =
        StateLocale::at(QLocale(QLocale::English, QLocale::UnitedStates), QDate(2026, 12, 12));
    EXPECT_EQ(loadStateFile(otherLocale, english), std::nullopt);
    EXPECT_EQ(otherLocale.values.dayValue, 0);
    EXPECT_EQ(otherLocale.values.totalPlayTime, 3600);
}

struct SizeCase {
    int storedSize;
    QStringList buttonCalls;
    int cellSize;
    int width;
    int height;
};

void PrintTo(const SizeCase& size, std::ostream* out) {
    *out << "cell size " << size.storedSize;
}

class StoredCellSizeTest : public StateFileTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(StoredCellSizeTest, ChecksTheMatchingBoardSizeButton) {
    const SizeCase& size = GetParam();
    writeStateFile(QByteArray("10\n20\n") + QByteArray::number(size.storedSize) +
                   "\n1\n1\n0\n0\nxxxx\n12.12.26\n0\n500\n640\n");
    RecordingTarget target;
    EXPECT_EQ(loadStateFile(target, germanDay()), std::nullopt);
    const QStringList buttonCalls = target.calls.mid(9);
    EXPECT_EQ(buttonCalls, size.buttonCalls);
    EXPECT_EQ(target.values.cellSize, size.cellSize);
    EXPECT_EQ(target.values.width, size.width);
    EXPECT_EQ(target.values.height, size.height);
    EXPECT_EQ(target.values.top, 10);
    EXPECT_EQ(target.values.left, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, StoredCellSizeTest,
    ::testing::Values(SizeCase{30, {"check 30"}, 30, 500, 640},
                      SizeCase{40, {"check 40", "handler 30", "handler 40"}, 40, 580, 680},
                      SizeCase{60, {"check 60", "handler 30", "handler 60"}, 60, 800, 950},
                      SizeCase{70, {"check 70", "handler 30", "handler 70"}, 70, 930, 1060},
                      SizeCase{50, {}, 50, 500, 640}, SizeCase{0, {}, 0, 500, 640}),
    [](const auto& info) { return "size_" + std::to_string(info.param.storedSize); });

// A handler that leaves another cell size behind shows that each test reads the size afresh.
class DriftingTarget : public RecordingTarget {
  public:
    void runSizeHandler(const BoardSize& size) override {
        RecordingTarget::runSizeHandler(size);
        if (size.cellSize == 40)
            values.cellSize = 60;
    }
};

TEST_F(LoadTest, EachSizeTestSeesWhatTheHandlersBeforeLeft) {
    writeStateFile("0\n0\n40\n1\n1\n0\n0\nxxxx\n\n0\n0\n0\n");
    DriftingTarget target;
    EXPECT_EQ(loadStateFile(target, germanDay()), std::nullopt);
    EXPECT_EQ(target.calls.mid(9), QStringList({"check 40", "handler 30", "handler 40", "check 60",
                                                "handler 40", "handler 60"}));
}

TEST_F(LoadTest, AShortFileGivesZeroForTheMissingLines) {
    writeStateFile("100\n200\n");
    RecordingTarget target;
    EXPECT_EQ(loadStateFile(target, germanDay()), std::nullopt);
    EXPECT_EQ(target.calls,
              QStringList({"top 100", "left 200", "cell_size 0", "picture_set 0", "gameMode 0",
                           "total_play_time 0", "day_value 0", "width 0", "height 0"}));
}

TEST_F(LoadTest, AnEmptyFileGivesZeroEverywhereAndChecksNoButton) {
    writeStateFile("");
    RecordingTarget target;
    EXPECT_EQ(loadStateFile(target, germanDay()), std::nullopt);
    EXPECT_EQ(target.calls.size(), 9);
    EXPECT_EQ(target.values.top, 0);
    EXPECT_EQ(target.values.cellSize, 0);
    EXPECT_EQ(target.values.height, 0);
    EXPECT_EQ(target.checkedSize, 30);
}

TEST_F(LoadTest, AnEmptyDateLineKeepsNoDayValue) {
    // An empty line 9 never equals a date text.
    writeStateFile("0\n0\n30\n1\n1\n0\n0\nxxxx\n\n9\n1\n1\n");
    RecordingTarget target;
    EXPECT_EQ(loadStateFile(target, germanDay()), std::nullopt);
    EXPECT_EQ(target.values.dayValue, 0);
}

TEST_F(LoadTest, CrLfLinesExtraLinesAndTextBehindNumbersChangeNothing) {
    QByteArray crlf = storedFile;
    crlf.replace("\n", "\r\n");
    QByteArray decorated = storedFile;
    decorated.replace("\n3600\n", "\n3600 seconds\n");
    decorated.replace("\n-200\n", "\n\n\n  -200\t\n");  // empty lines before an integer line
    for (const QByteArray& bytes : {crlf, storedFile + "99\nanything\n", decorated}) {
        writeStateFile(bytes);
        RecordingTarget plain;
        EXPECT_EQ(loadStateFile(plain, germanDay()), std::nullopt) << bytes.toStdString();
        EXPECT_EQ(plain.calls, QStringList({"top -15", "left -200", "cell_size 30", "picture_set 2",
                                            "gameMode 3", "total_play_time 3600", "day_value 7",
                                            "width 500", "height 640", "check 30"}))
            << bytes.toStdString();
    }
}

TEST_F(LoadTest, ABadLineKeepsTheValuesBeforeItAndNamesFileLineAndReason) {
    writeStateFile("100\n200\nbig\n2\n3\n0\n60\nxxxx\n12.12.26\n7\n500\n640\n");
    RecordingTarget target;
    const std::optional<StateFileError> error = loadStateFile(target, germanDay());
    ASSERT_TRUE(error);
    EXPECT_EQ(target.calls, QStringList({"top 100", "left 200"}));
    EXPECT_EQ(error->action, StateFileError::Action::reading);
    EXPECT_EQ(error->path, home() + "/Pelkor/pelkor.ini");
    EXPECT_EQ(error->line, 3);
    EXPECT_EQ(error->reason, invalidNumericInput());
    EXPECT_EQ(error->message(), "Could not read the state file \"" + home() +
                                    "/Pelkor/pelkor.ini\", line 3: invalid numeric input (I/O "
                                    "error 106).");
}

TEST_F(LoadTest, AnEmptyLineBeforeTheTextLinesShiftsThemAndLineTenMeetsTheDate) {
    writeStateFile("1\n2\n30\n1\n1\n0\n60\n\nxxxx\n12.12.26\n7\n500\n640\n");
    RecordingTarget target;
    const std::optional<StateFileError> error = loadStateFile(target, germanDay());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line, 10);
    EXPECT_EQ(target.values.totalPlayTime, 60);
    EXPECT_EQ(target.calls.size(), 6);  // lines 1 to 7 without the discarded line 6
}

TEST_F(LoadTest, OutOfRangeValuesAreBadLines) {
    writeStateFile("1\n2\n30\n1\n1\n0\n2147483648\nxxxx\n12.12.26\n0\n500\n640\n");
    RecordingTarget target;
    const std::optional<StateFileError> error = loadStateFile(target, germanDay());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line, 7);
    EXPECT_EQ(target.calls.size(), 5);

    const StoredPlayTime stored = readStoredPlayTime();
    ASSERT_TRUE(stored.error);
    EXPECT_EQ(stored.error->line, 7);
}

TEST_F(LoadTest, StoredPlayTimeReadsOnlyTheFirstSevenLines) {
    writeStateFile("1\n2\n30\n1\n1\n0\n$E10\nxxxx\n12.12.26\nnot a number\n");
    const StoredPlayTime stored = readStoredPlayTime();
    EXPECT_EQ(stored.error, std::nullopt);
    EXPECT_EQ(stored.seconds, 3600);

    writeStateFile("1\n2\n30\n");
    EXPECT_EQ(readStoredPlayTime().seconds, 0);

    writeStateFile("1\n2\n3.0\n");
    const StoredPlayTime bad = readStoredPlayTime();
    ASSERT_TRUE(bad.error);
    EXPECT_EQ(bad.error->line, 3);
    EXPECT_EQ(bad.error->path, stateFilePath());
}

TEST_F(LoadTest, AFileThatCannotBeOpenedIsReportedWithTheSystemsReason) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    writeStateFile(storedFile);
    ASSERT_TRUE(QFile::setPermissions(stateFilePath(), QFileDevice::WriteOwner));
    RecordingTarget target;
    const std::optional<StateFileError> error = loadStateFile(target, germanDay());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line, 0);
    EXPECT_FALSE(error->reason.isEmpty());
    EXPECT_TRUE(target.calls.isEmpty());
    EXPECT_TRUE(readStoredPlayTime().error);
}

TEST_F(LoadTest, AHugeFileIsRefusedBeforeAnythingIsApplied) {
    writeStateFile(storedFile + QByteArray(1 << 20, '\n'));
    RecordingTarget target;
    const std::optional<StateFileError> error = loadStateFile(target, germanDay());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line, 0);
    EXPECT_TRUE(target.calls.isEmpty());
}

TEST_F(LoadTest, WithoutHomeTheDataFolderIsAtTheRoot) {
    qunsetenv("HOME");
    EXPECT_EQ(dataFolder(), "/Pelkor");
    EXPECT_EQ(stateFilePath(), "/Pelkor/pelkor.ini");
    if (QFile::exists(stateFilePath()))
        GTEST_SKIP() << "this machine has a state file at the root";
    RecordingTarget target;
    EXPECT_EQ(loadStateFile(target, germanDay()), std::nullopt);
    EXPECT_TRUE(target.calls.isEmpty());
    EXPECT_EQ(readStoredPlayTime().seconds, 0);
}

}  // namespace
}  // namespace pelkor::test
