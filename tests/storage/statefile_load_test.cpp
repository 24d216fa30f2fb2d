#include "statefile_fixture.h"
#include "support/ordinaryuser.h"

#include "storage/paths.h"
#include "storage/statereader.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

#include <algorithm>
#include <cctype>

namespace pelkor::test {
namespace {

using LoadTest = StateFileTest;

// Twelve lines as the game writes them, closed on 12 December 2026 under a German locale.
const QByteArray storedFile = "-15\n-200\n30\n2\n3\n0\n3600\nxxxx\n12.12.26\n7\n500\n640\n";
const StateValues storedValues{-15, -200, 30, 2, 3, 3600, 7, 500, 640};

TEST_F(LoadTest, WithoutAFileThereIsNothingToApply) {
    EXPECT_EQ(readStateFile(germanDay()), StoredState{});
}

TEST_F(LoadTest, ReadsEveryLine) {
    writeStateFile(storedFile);
    EXPECT_EQ(readStateFile(germanDay()), (StoredState{storedValues, std::nullopt}));
}

TEST_F(LoadTest, DayValueOnlyOnTheDayOfTheLastClosing) {
    writeStateFile(storedFile);
    EXPECT_EQ(readStateFile(germanDay(12)).values->dayValue, 7);
    EXPECT_EQ(readStateFile(germanDay(13)).values->dayValue, 0);

    // The same day under another locale is another date text.
    const StateLocale english =
        StateLocale::at(QLocale(QLocale::English, QLocale::UnitedStates), QDate(2026, 12, 12));
    const StoredState otherLocale = readStateFile(english);
    EXPECT_EQ(otherLocale.values->dayValue, 0);
    EXPECT_EQ(otherLocale.values->totalPlayTime, 3600);

    // An empty line 9 never equals a date text.
    writeStateFile("0\n0\n30\n1\n1\n0\n0\nxxxx\n\n9\n1\n1\n");
    EXPECT_EQ(readStateFile(germanDay()).values->dayValue, 0);
}

TEST_F(LoadTest, MissingLinesReadAsZero) {
    writeStateFile("100\n200\n");
    EXPECT_EQ(readStateFile(germanDay()).values, (StateValues{100, 200, 0, 0, 0, 0, 0, 0, 0}));
    writeStateFile("");
    EXPECT_EQ(readStateFile(germanDay()).values, StateValues{});
}

TEST_F(LoadTest, CrLfLinesExtraLinesAndTextBehindNumbersChangeNothing) {
    QByteArray crlf = storedFile;
    crlf.replace("\n", "\r\n");
    QByteArray decorated = storedFile;
    decorated.replace("\n3600\n", "\n3600 seconds\n");
    decorated.replace("\n-200\n", "\n\n\n  -200\t\n");  // empty lines before an integer line
    for (const QByteArray& bytes : {crlf, storedFile + "99\nanything\n", decorated}) {
        writeStateFile(bytes);
        EXPECT_EQ(readStateFile(germanDay()), (StoredState{storedValues, std::nullopt}))
            << bytes.toStdString();
    }
}

// Each integer line in turn holds something that is no number: nothing at all is read.
class BrokenLineTest : public StateFileTest, public ::testing::WithParamInterface<int> {};

TEST_P(BrokenLineTest, GivesNoValuesAndNamesFileLineAndReason) {
    const int line = GetParam();
    QList<QByteArray> lines = storedFile.split('\n');
    lines[line - 1] = line == 7 ? "2147483648" : "abc";  // line 7: out of range
    writeStateFile(lines.join('\n'));

    const StoredState stored = readStateFile(germanDay());
    EXPECT_EQ(stored.values, std::nullopt);
    ASSERT_TRUE(stored.error);
    EXPECT_EQ(stored.error->action, StateFileError::Action::reading);
    EXPECT_EQ(stored.error->path, home() + "/Pelkor/pelkor.ini");
    EXPECT_EQ(stored.error->line, line);
    EXPECT_EQ(stored.error->reason, invalidNumericInput());
    EXPECT_EQ(stored.error->message(),
              QStringLiteral("Could not read the state file \"%1/Pelkor/pelkor.ini\", line %2: "
                             "invalid numeric input (I/O error 106).")
                  .arg(home())
                  .arg(line));
}

INSTANTIATE_TEST_SUITE_P(IntegerLines, BrokenLineTest,
                         ::testing::Values(1, 2, 3, 4, 5, 6, 7, 10, 11, 12),
                         [](const auto& info) { return "line_" + std::to_string(info.param); });

// Values that would make the window or the board take memory or arithmetic by their size count
// as values the file does not hold; the game's own settings and the odd but harmless ones pass.
struct LimitCase {
    int line;
    QByteArray value;
    QString refusal;  // empty: the value passes
};

void PrintTo(const LimitCase& c, std::ostream* out) {
    *out << "line " << c.line << " = " << c.value.toStdString();
}

class LimitTest : public StateFileTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(LimitTest, RefusesValuesBeyondTheLimitsWithLineAndReason) {
    const LimitCase& c = GetParam();
    QList<QByteArray> lines = storedFile.split('\n');
    lines[c.line - 1] = c.value;
    writeStateFile(lines.join('\n'));
    // A small screen: the board sizes' own windows are larger and still pass.
    const StateLimits screen{QSize(800, 600)};

    const StoredState stored = readStateFile(germanDay(), screen);
    if (c.refusal.isEmpty()) {
        ASSERT_TRUE(stored.values) << stored.error->message().toStdString();
        return;
    }
    EXPECT_EQ(stored.values, std::nullopt);
    ASSERT_TRUE(stored.error);
    EXPECT_EQ(stored.error->line, c.line);
    EXPECT_EQ(stored.error->reason, c.refusal);
    EXPECT_TRUE(stored.error->replacedAtClosing());
    EXPECT_EQ(stored.error->message(),
              QStringLiteral("Could not read the state file \"%1/Pelkor/pelkor.ini\", line %2: "
                             "%3.")
                  .arg(home())
                  .arg(c.line)
                  .arg(c.refusal));
}

INSTANTIATE_TEST_SUITE_P(
    Values, LimitTest,
    ::testing::Values(LimitCase{3, "2147483647", "the cell size 2147483647 lies outside 0 to 70"},
                      LimitCase{3, "71", "the cell size 71 lies outside 0 to 70"},
                      LimitCase{3, "-1", "the cell size -1 lies outside 0 to 70"},
                      LimitCase{3, "70", {}}, LimitCase{3, "50", {}}, LimitCase{3, "0", {}},
                      LimitCase{11, "20000", "the window width 20000 lies outside 0 to 930"},
                      LimitCase{11, "-420", "the window width -420 lies outside 0 to 930"},
                      LimitCase{12, "$7FFFFFFF",
                                "the window height 2147483647 lies outside 0 to 1060"},
                      LimitCase{11, "930", {}}, LimitCase{12, "1060", {}}, LimitCase{12, "0", {}},
                      LimitCase{1, "2147483647",
                                "the window corner 2147483647 lies outside -16777216 to 16777216"},
                      LimitCase{2, "-2147483648",
                                "the window corner -2147483648 lies outside -16777216 to 16777216"},
                      LimitCase{1, "-3000", {}}, LimitCase{2, "-16777216", {}},
                      // Picture set, game mode, play time and day value only ever compare or add.
                      LimitCase{4, "2147483647", {}}, LimitCase{5, "-2147483648", {}},
                      LimitCase{7, "-2147483648", {}}, LimitCase{10, "2147483647", {}}),
    [](const auto& info) {
        std::string name =
            "line_" + std::to_string(info.param.line) + "_" + info.param.value.toStdString();
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
        return name;
    });

TEST_F(LoadTest, TheLargestScreenBoundsTheWindowSize) {
    writeStateFile("0\n0\n30\n1\n1\n0\n0\nxxxx\n\n0\n2560\n1400\n");
    EXPECT_TRUE(readStateFile(germanDay(), {QSize(2560, 1400)}).values);
    EXPECT_EQ(readStateFile(germanDay(), {QSize(2559, 1400)}).error->line, 11);
    EXPECT_EQ(readStateFile(germanDay(), {QSize(2560, 1399)}).error->line, 12);
    // No screen to ask: the default limit.
    writeStateFile("0\n0\n30\n1\n1\n0\n0\nxxxx\n\n0\n16384\n16385\n");
    EXPECT_EQ(readStateFile(germanDay()).error->line, 12);
}

// A board of cells larger than the board sizes' own is fine while the largest screen shows it
// whole: 11 columns and 12 rows of them.
TEST_F(LoadTest, TheLargestScreenBoundsTheCellSize) {
    const auto cellSizeRefusal = [this](int cellSize, const StateLimits& limits) {
        writeStateFile("0\n0\n" + QByteArray::number(cellSize) +
                       "\n1\n1\n0\n0\nxxxx\n\n0\n930\n1060\n");
        const StoredState stored = readStateFile(germanDay(), limits);
        return stored.error ? stored.error->reason : QString();
    };
    const StateLimits screen{QSize(1920, 1440)};  // room for 174 columns' and 120 rows' worth
    EXPECT_EQ(cellSizeRefusal(100, screen), QString());
    EXPECT_EQ(cellSizeRefusal(120, screen), QString());
    EXPECT_EQ(cellSizeRefusal(121, screen), "the cell size 121 lies outside 0 to 120");
    // A wide screen: its height holds 12 rows of 90, its width 11 columns of 232.
    const StateLimits wide{QSize(2560, 1080)};
    EXPECT_EQ(cellSizeRefusal(90, wide), QString());
    EXPECT_EQ(cellSizeRefusal(91, wide), "the cell size 91 lies outside 0 to 90");
    // A screen turned upright: its width holds 11 columns of 98.
    const StateLimits upright{QSize(1080, 2560)};
    EXPECT_EQ(cellSizeRefusal(98, upright), QString());
    EXPECT_EQ(cellSizeRefusal(99, upright), "the cell size 99 lies outside 0 to 98");
    // Never below the largest board size, however small the screen.
    EXPECT_EQ(cellSizeRefusal(70, {QSize(640, 480)}), QString());
    EXPECT_EQ(cellSizeRefusal(71, {QSize(640, 480)}), "the cell size 71 lies outside 0 to 70");
    // No screen to ask: the default limit.
    EXPECT_EQ(cellSizeRefusal(1365, {}), QString());
    EXPECT_EQ(cellSizeRefusal(1366, {}), "the cell size 1366 lies outside 0 to 1365");
}

TEST_F(LoadTest, AnEmptyLineBeforeTheTextLinesShiftsThemAndLineTenMeetsTheDate) {
    writeStateFile("1\n2\n30\n1\n1\n0\n60\n\nxxxx\n12.12.26\n7\n500\n640\n");
    const StoredState stored = readStateFile(germanDay());
    ASSERT_TRUE(stored.error);
    EXPECT_EQ(stored.error->line, 10);
    EXPECT_EQ(stored.values, std::nullopt);
}

TEST_F(LoadTest, AFileThatCannotBeOpenedIsReportedWithTheSystemsReasonAndLeftAsItIs) {
    // Read-protected (mode 000): whatever closing wrote there, the game could not read back.
    writeStateFile(storedFile);
    ASSERT_TRUE(QFile::setPermissions(stateFilePath(), {}));
    runAsOrdinaryUser(home(), [this] {
        const StoredState stored = readStateFile(germanDay());
        ASSERT_TRUE(stored.error);
        EXPECT_EQ(stored.error->line, 0);
        EXPECT_TRUE(stored.error->reason.contains(QStringLiteral("ermission")))
            << stored.error->reason.toStdString();
        EXPECT_EQ(stored.values, std::nullopt);
        EXPECT_FALSE(stored.error->replacedAtClosing());
        EXPECT_TRUE(stored.error->message().endsWith(
            "The file is left as it is, and no settings are saved in it."))
            << stored.error->message().toStdString();

        const ClosingSave saved = saveStateFile({1, 2, 30, 1, 1, 60, 0, 420, 580}, 5, germanDay());
        EXPECT_EQ(saved.failure, stored.error);
        EXPECT_EQ(saved.unreadable, std::nullopt);
        EXPECT_EQ(QDir(home() + "/Pelkor").entryList(QDir::Files | QDir::Hidden),
                  QStringList({"pelkor.ini"}));
    });
    ASSERT_TRUE(QFile::setPermissions(stateFilePath(), QFileDevice::ReadOwner));
    EXPECT_EQ(stateFileBytes(), storedFile);
}

TEST_F(LoadTest, AHugeFileIsRefusedWhole) {
    writeStateFile(storedFile + QByteArray(1 << 20, '\n'));
    const StoredState stored = readStateFile(germanDay());
    ASSERT_TRUE(stored.error);
    EXPECT_EQ(stored.error->line, 0);
    EXPECT_TRUE(stored.error->replacedAtClosing());
    EXPECT_EQ(stored.values, std::nullopt);
}

TEST_F(LoadTest, WithoutHomeTheDataFolderIsAtTheRoot) {
    qunsetenv("HOME");
    EXPECT_EQ(dataFolder(), "/Pelkor");
    EXPECT_EQ(stateFilePath(), "/Pelkor/pelkor.ini");
    if (QFile::exists(stateFilePath()))
        GTEST_SKIP() << "this machine has a state file at the root";
    EXPECT_EQ(readStateFile(germanDay()), StoredState{});
}

}  // namespace
}  // namespace pelkor::test
