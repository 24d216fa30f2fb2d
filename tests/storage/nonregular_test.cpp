// Where a state or score file belongs, anything but a regular file is named in one message, is
// never opened in a way that can block, and is never replaced.
#include "specialfiles.h"
#include "statefile_fixture.h"

#include "storage/paths.h"
#include "storage/scorefile.h"
#include "support/foreignfiles.h"
#include "support/scorebytes.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include <optional>
#include <ostream>

namespace pelkor::test {
namespace {

const CodePage kGerman{QLocale(QLocale::German, QLocale::Germany)};
const StateValues someValues{10, 20, 30, 1, 1, 60, 0, 420, 580};

class SpecialFileTest : public StateFileTest, public ::testing::WithParamInterface<SpecialFile> {
  protected:
    // Makes the special entry at the path; false when the test cannot go on.
    bool make(const QString& path) {
        EXPECT_TRUE(QDir(home()).mkpath(QStringLiteral("Pelkor/HighScore")));
        makeOrSkip(GetParam(), path);
        kind_ = fileType(path);
        return !IsSkipped() && !HasFatalFailure();
    }
    // Still what it was: neither replaced nor removed.
    void expectUntouched(const QString& path) const { EXPECT_EQ(fileType(path), kind_); }

  private:
    unsigned kind_ = 0;
};

using StateFileSpecialTest = SpecialFileTest;

TEST_P(StateFileSpecialTest, IsNamedNeverReadAndNeverReplaced) {
    if (!make(stateFilePath()))
        return;
    const StoredState stored = readStateFile(germanDay());
    EXPECT_EQ(stored.values, std::nullopt);
    ASSERT_TRUE(stored.error);
    EXPECT_EQ(stored.error->kind, StateFileError::Kind::notRegular);
    EXPECT_EQ(stored.error->reason, GetParam().what);
    EXPECT_EQ(stored.error->message(),
              "The state file \"" + stateFilePath() + "\" is " + GetParam().what +
                  ", not a regular file: the game neither reads nor replaces it.");

    // Closing reports the same thing and writes nothing.
    const ClosingSave saved = saveStateFile(someValues, 5, germanDay());
    EXPECT_EQ(saved.failure, stored.error);
    EXPECT_EQ(saved.unreadable, std::nullopt);
    expectUntouched(stateFilePath());
}

INSTANTIATE_TEST_SUITE_P(Entries, StateFileSpecialTest, ::testing::ValuesIn(specialFiles()),
                         [](const auto& info) { return info.param.name; });

using ScoreFileSpecialTest = SpecialFileTest;

TEST_P(ScoreFileSpecialTest, IsNamedNeverReadAndNeverReplaced) {
    const QString path = scoreFolder() + QStringLiteral("/score.txt");
    if (!make(path))
        return;
    const ScoreFileContents contents = readScoreFile(path, kGerman);
    EXPECT_FALSE(contents.whole());
    EXPECT_TRUE(contents.ranks.isEmpty());
    EXPECT_EQ(contents.error, "The score file \"" + path + "\" cannot be read: it is " +
                                  GetParam().what + ", not a regular file.");

    const auto addAnna = [](const QList<ScoreEntry>& ranks) {
        return QList<ScoreEntry>{{100, QStringLiteral("Anna")}} + ranks;
    };
    EXPECT_EQ(updateScoreFile(path, kGerman, addAnna), contents.error);
    const QString written = writeScoreFile(path, fallingList(500), kGerman);
    EXPECT_TRUE(written.startsWith("The high scores cannot be saved to \"" + path + "\": it is " +
                                   GetParam().what))
        << written.toStdString();
    expectUntouched(path);
}

INSTANTIATE_TEST_SUITE_P(Entries, ScoreFileSpecialTest, ::testing::ValuesIn(specialFiles()),
                         [](const auto& info) { return info.param.name; });

// A data folder or score folder that is a file holds no file of the game's: start-up finds no
// state and an empty list, says nothing, and leaves that file as it is.
using FolderThatIsAFile = StateFileTest;

TEST_F(FolderThatIsAFile, MeansNoFileAtAll) {
    for (const QString& folder : {dataFolder(), scoreFolder()}) {
        SCOPED_TRACE(folder.toStdString());
        QFile::remove(dataFolder());
        ASSERT_TRUE(QDir(dataFolder()).removeRecursively());
        if (folder == scoreFolder()) {
            ASSERT_TRUE(QDir(home()).mkdir(QStringLiteral("Pelkor")));
        }
        ASSERT_TRUE(putBytes(folder, "in the way\n"));

        EXPECT_EQ(readStateFile(germanDay()), StoredState{});
        const ScoreFileContents list =
            readScoreFile(scoreFolder() + QStringLiteral("/score.txt"), kGerman);
        EXPECT_TRUE(list.whole()) << list.error.toStdString();
        EXPECT_EQ(list.ranks, QList<ScoreEntry>(kScoreRanks));
        EXPECT_EQ(bytesOf(folder), "in the way\n");
    }
}

// A link to a regular file is followed: the file behind it is read and replaced in one step,
// keeping its permissions, and the link stays a link.
class LinkToARegularFile : public StateFileTest {
  protected:
    void link(const QString& path, const QByteArray& bytes) {
        ASSERT_TRUE(QDir(home()).mkpath(QStringLiteral("Pelkor/HighScore")));
        ASSERT_TRUE(putBytes(target(), bytes));
        ASSERT_TRUE(QFile::setPermissions(
            target(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
        ASSERT_TRUE(QFile::link(target(), path));
    }
    void expectLinkKept(const QString& path) const {
        EXPECT_EQ(fileType(path), unsigned{S_IFLNK});
        EXPECT_EQ(QFile::symLinkTarget(path), target());
        const QFileDevice::Permissions forAnyone =
            ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
        EXPECT_EQ(QFile::permissions(target()) & forAnyone,
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    }
    QString target() const { return home() + QStringLiteral("/kept/elsewhere.txt"); }

    void SetUp() override {
        StateFileTest::SetUp();
        ASSERT_TRUE(QDir(home()).mkdir(QStringLiteral("kept")));
    }
};

TEST_F(LinkToARegularFile, TheStateFileBehindItIsReadAndReplaced) {
    // Closed on another day: any day's date is what the game writes there.
    link(stateFilePath(), "1\n2\n30\n1\n1\n0\n100\nxxxx\n11.12.26\n0\n420\n580\n");
    ASSERT_TRUE(readStateFile(germanDay()).values);
    EXPECT_EQ(readStateFile(germanDay()).values->totalPlayTime, 100);

    EXPECT_EQ(saveStateFile(someValues, 5, germanDay()).failure, std::nullopt);
    expectLinkKept(stateFilePath());
    EXPECT_EQ(bytesOf(target()), "10\n20\n30\n1\n1\n0\n105\nxxxx\n12.12.26\n0\n420\n580\n");
}

TEST_F(LinkToARegularFile, TheScoreFileBehindItIsReadAndReplaced) {
    const QString path = scoreFolder() + QStringLiteral("/score.txt");
    link(path, scoreFileBytes(fallingList(500)));
    ASSERT_EQ(updateScoreFile(path, kGerman,
                              [](const QList<ScoreEntry>& ranks) {
                                  return QList<ScoreEntry>{{900, QStringLiteral("Anna")}} + ranks;
                              }),
              QString());
    expectLinkKept(path);
    QList<ScoreEntry> expected = fallingList(500);
    expected.prepend({900, QStringLiteral("Anna")});
    EXPECT_EQ(bytesOf(target()), scoreFileBytes(expected));
}

// The game's own state file behind the player's own link, however it was written, and a link
// the player made before there was a file: closing writes through the link.
struct PlayersStateLinkCase {
    const char* name;
    std::optional<QByteArray> bytes;     // none: the link names a file not there yet
    QSize screen;                        // the largest screen's available size
    std::optional<qint32> storedTotal;   // the total read, when the values apply
    std::optional<QString> readMessage;  // what start-up says, when it says anything
};

void PrintTo(const PlayersStateLinkCase& c, std::ostream* out) {
    *out << c.name;
}

class PlayersStateLink : public LinkToARegularFile,
                         public ::testing::WithParamInterface<PlayersStateLinkCase> {};

// The twelve lines the game writes under another locale on 12 December 2026.
QByteArray writtenUnder(const QLocale& locale, int width = 420, int height = 580) {
    const StateValues values{1, 2, 30, 1, 1, 100, 0, width, height};
    return stateFileText(values, StateLocale::at(locale, QDate(2026, 12, 12)));
}

TEST_P(PlayersStateLink, IsTheGamesFileAndClosingWritesThroughIt) {
    const PlayersStateLinkCase& c = GetParam();
    if (c.bytes) {
        link(stateFilePath(), *c.bytes);
    } else {
        ASSERT_TRUE(QDir(home()).mkpath(QStringLiteral("Pelkor")));
        ASSERT_TRUE(QFile::link(target(), stateFilePath()));
    }
    const StateLimits limits{c.screen};
    const StoredState stored = readStateFile(germanDay(), limits);
    EXPECT_EQ(stored.values ? std::optional(stored.values->totalPlayTime) : std::nullopt,
              c.storedTotal);
    EXPECT_EQ(stored.error ? std::optional(stored.error->message()) : std::nullopt,
              c.readMessage ? std::optional(c.readMessage->arg(stateFilePath())) : std::nullopt);
    if (stored.error) {
        EXPECT_TRUE(stored.error->replacedAtClosing());
    }

    const ClosingSave saved = saveStateFile(someValues, 5, germanDay(), limits);
    EXPECT_EQ(saved.failure, std::nullopt);
    EXPECT_EQ(saved.unreadable, stored.error);
    EXPECT_EQ(QFile::symLinkTarget(stateFilePath()), target());
    EXPECT_EQ(bytesOf(target()),
              stateFileText({10, 20, 30, 1, 1, c.storedTotal.value_or(60) + 5, 0, 420, 580},
                            germanDay()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayersStateLink,
    ::testing::Values(
        // Its date has digits the code page cannot hold: line 9 is "?" bytes.
        PlayersStateLinkCase{"WrittenUnderArabic", writtenUnder(QLocale("ar_EG")),
                             QSize(1600, 1200), 100, std::nullopt},
        PlayersStateLinkCase{"WrittenUnderTheCLocale", writtenUnder(QLocale::c()),
                             QSize(1600, 1200), 100, std::nullopt},
        // Closed on a larger screen: said as for a file at the game's own path.
        PlayersStateLinkCase{
            "WiderThanTheScreen", writtenUnder(QLocale(QLocale::German), 1920, 1080),
            QSize(1600, 1200), std::nullopt,
            QStringLiteral("Could not read the state file \"%1\", line 11: the window width "
                           "1920 lies outside 0 to 1600.")},
        PlayersStateLinkCase{"NothingThereYet", std::nullopt, QSize(1600, 1200), std::nullopt,
                             std::nullopt},
        PlayersStateLinkCase{"AnEmptyFile", QByteArray(), QSize(1600, 1200), std::nullopt,
                             std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST(PlayersStateLinkCases, AreWhatTheyClaim) {
    const QByteArray arabic = writtenUnder(QLocale("ar_EG"));
    EXPECT_TRUE(arabic.split('\n').value(8).contains('?')) << arabic.toStdString();
    EXPECT_NE(writtenUnder(QLocale::c()).split('\n').value(8), "12.12.26");
}

// The player's own link to a list not there yet, or to an empty file: the save makes the list
// there, and the link stays.
TEST_F(LinkToARegularFile, AListLinkToNothingOrToAnEmptyFileTakesTheList) {
    const QString path = scoreFolder() + QStringLiteral("/score.txt");
    for (const bool emptyFile : {false, true}) {
        SCOPED_TRACE(emptyFile ? "an empty file" : "nothing there yet");
        QFile::remove(path);
        QFile::remove(target());
        if (emptyFile) {
            link(path, {});
        } else {
            ASSERT_TRUE(QDir(home()).mkpath(QStringLiteral("Pelkor/HighScore")));
            ASSERT_TRUE(QFile::link(target(), path));
        }
        const ScoreFileContents before = readScoreFile(path, kGerman);
        EXPECT_TRUE(before.whole()) << before.error.toStdString();
        EXPECT_EQ(before.ranks, QList<ScoreEntry>(kScoreRanks));
        EXPECT_EQ(
            updateScoreFile(path, kGerman,
                            [](const QList<ScoreEntry>& ranks) {
                                return QList<ScoreEntry>{{100, QStringLiteral("Anna")}} + ranks;
                            }),
            QString());
        EXPECT_EQ(QFile::symLinkTarget(path), target());
        EXPECT_EQ(bytesOf(target()), scoreFileBytes({{100, QStringLiteral("Anna")}}));
    }
}

// A link to a file that is not laid out as the game writes it is never written through: the file
// behind it, and everything beside it, stays as it is.
struct ForeignCase {
    const char* name;
    QByteArray bytes;
    QString why;  // as the message gives it
};

void PrintTo(const ForeignCase& c, std::ostream* out) {
    *out << c.name;
}

class LinkToAPlayersFile : public LinkToARegularFile,
                           public ::testing::WithParamInterface<ForeignCase> {
  protected:
    // Beside the target, named as a save's temporary file would be: a write through the link
    // would clear it away.
    QString neighbour() const { return target() + QStringLiteral(".Ab12Cd"); }
    void SetUp() override {
        LinkToARegularFile::SetUp();
        ASSERT_TRUE(putBytes(neighbour(), "mine"));
    }
    void expectUntouched(const QString& path) const {
        expectLinkKept(path);
        EXPECT_EQ(bytesOf(target()), GetParam().bytes);
        EXPECT_EQ(bytesOf(neighbour()), "mine");
        EXPECT_EQ(QDir(home() + QStringLiteral("/kept")).entryList(QDir::Files | QDir::Hidden),
                  QStringList({"elsewhere.txt", "elsewhere.txt.Ab12Cd"}));
    }
};

using StateFileLinkToAPlayersFile = LinkToAPlayersFile;

TEST_P(StateFileLinkToAPlayersFile, IsNamedWithItsTargetAndNeverWrittenThrough) {
    link(stateFilePath(), GetParam().bytes);
    const StoredState stored = readStateFile(germanDay());
    EXPECT_EQ(stored.values, std::nullopt);
    ASSERT_TRUE(stored.error);
    EXPECT_EQ(stored.error->kind, StateFileError::Kind::foreignLink);
    EXPECT_FALSE(stored.error->replacedAtClosing());
    EXPECT_EQ(stored.error->message(),
              "The state file \"" + stateFilePath() + "\" is a link to \"" + target() +
                  "\", which does not hold exactly what the game writes (" + GetParam().why +
                  "): \"" + target() +
                  "\" is left as it is, and no settings are saved through the link.");

    const ClosingSave saved = saveStateFile(someValues, 5, germanDay());
    EXPECT_EQ(saved.failure, stored.error);
    EXPECT_EQ(saved.unreadable, std::nullopt);
    expectUntouched(stateFilePath());
}

INSTANTIATE_TEST_SUITE_P(
    Targets, StateFileLinkToAPlayersFile,
    ::testing::Values(
        ForeignCase{"Dotfile", "# ~/.bashrc\nexport PATH=$HOME/bin:$PATH\n",
                    "it holds 2 lines, not the 12 the game writes"},
        // Every line reads as a number, but closing would replace what it holds.
        ForeignCase{"OneNumber", "7\n", "it holds 1 line, not the 12 the game writes"},
        ForeignCase{"ThirteenLines", "1\n2\n30\n1\n1\n0\n0\nxxxx\n-\n0\n420\n580\nmine\n",
                    "it holds 13 lines, not the 12 the game writes"},
        // The game's own file, changed by hand or by another program.
        ForeignCase{"BlankLastLine", "1\n2\n30\n1\n1\n0\n0\nxxxx\n12.12.26\n0\n420\n580\n\n",
                    "it holds 13 lines, not the 12 the game writes"},
        ForeignCase{"ByteOrderMark",
                    "\xEF\xBB\xBF"
                    "1\n2\n30\n1\n1\n0\n0\nxxxx\n12.12.26\n0\n420\n580\n",
                    "line 1 is not as the game writes it"},
        ForeignCase{"PlusSign", "1\n2\n+30\n1\n1\n0\n0\nxxxx\n12.12.26\n0\n420\n580\n",
                    "line 3 is not as the game writes it"},
        ForeignCase{"LineSixNotZero", "1\n2\n30\n1\n1\n5\n0\nxxxx\n12.12.26\n0\n420\n580\n",
                    "line 6 is not as the game writes it"},
        ForeignCase{"TabInTheDay", "1\n2\n30\n1\n1\n0\n0\nxxxx\n12.\t12.26\n0\n420\n580\n",
                    "line 9 is not as the game writes it"},
        ForeignCase{"NoLastLineEnd", "1\n2\n30\n1\n1\n0\n0\nxxxx\n12.12.26\n0\n420\n580",
                    "its last line has no line end"},
        ForeignCase{"Huge", QByteArray((1 << 20) + 1, '1'), "the file is larger than 1 MiB"}),
    [](const auto& info) { return info.param.name; });

using ScoreFileLinkToAPlayersFile = LinkToAPlayersFile;

// "Item 1" with 1 point up to "Item 50" with 50.
QByteArray risingList() {
    QByteArray items;
    for (int i = 1; i <= 50; ++i)
        items += "Item " + QByteArray::number(i) + '\n' + QByteArray::number(i) + '\n';
    return items;
}

// A list the game wrote, with ranks 7 and 8 swapped.
QByteArray swappedList() {
    QList<ScoreEntry> ranks = fallingList(500);
    ranks.swapItemsAt(6, 7);
    return scoreFileBytes(ranks);
}

TEST_P(ScoreFileLinkToAPlayersFile, IsNamedWithItsTargetListsNothingAndIsNeverWrittenThrough) {
    const QString path = scoreFolder() + QStringLiteral("/score.txt");
    link(path, GetParam().bytes);
    const ScoreFileContents contents = readScoreFile(path, kGerman);
    EXPECT_FALSE(contents.whole());
    EXPECT_TRUE(contents.ranks.isEmpty());
    EXPECT_EQ(contents.error, "The score file \"" + path + "\" is a link to \"" + target() +
                                  "\", which does not hold exactly what the game writes (" +
                                  GetParam().why + "): \"" + target() +
                                  "\" is left as it is, and nothing is saved through the link.");

    const auto addAnna = [](const QList<ScoreEntry>& ranks) {
        return QList<ScoreEntry>{{100, QStringLiteral("Anna")}} + ranks;
    };
    EXPECT_EQ(updateScoreFile(path, kGerman, addAnna), contents.error);
    expectUntouched(path);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, ScoreFileLinkToAPlayersFile,
    ::testing::Values(
        ForeignCase{"Notes", "buy milk\ncall Anna\nwater the plants\n",
                    "line 2 is not a whole number from -2147483648 to 2147483647"},
        // Every line of it reads, but the game never writes a list this short.
        ForeignCase{"ShortList", "Anna\n100\n", "it holds 2 lines, not the 100 the game writes"},
        // A longer list of the same layout: saving would cut it to fifty ranks.
        ForeignCase{"LongList", QByteArray("Anna\n100\n").repeated(51),
                    "it holds 102 lines, not the 100 the game writes"},
        // In the lists' own lines, but in an order the game never writes.
        ForeignCase{"Rising", risingList(),
                    "rank 2 has more points than rank 1, and the game ranks its lists"},
        ForeignCase{"TwoRanksSwapped", swappedList(),
                    "rank 8 has more points than rank 7, and the game ranks its lists"},
        ForeignCase{"Huge", QByteArray(kLargestScoreFile + 1, '\n'),
                    "it is larger than 64 KiB, larger than any list the game writes"}),
    [](const auto& info) { return info.param.name; });

// Files of the player's that read by the game's lax rules, or are the game's own changed by hand:
// nothing of them is applied or listed, and nothing is written through the link.
class LinkToAForeignFile : public LinkToARegularFile,
                           public ::testing::WithParamInterface<ForeignFile> {};

TEST_P(LinkToAForeignFile, AsTheStateFileIsNeitherAppliedNorWrittenThrough) {
    link(stateFilePath(), GetParam().bytes);
    const StoredState stored = readStateFile(germanDay());
    EXPECT_EQ(stored.values, std::nullopt);
    ASSERT_TRUE(stored.error);
    EXPECT_EQ(stored.error->kind, StateFileError::Kind::foreignLink);
    EXPECT_EQ(saveStateFile(someValues, 5, germanDay()).failure, stored.error);
    expectLinkKept(stateFilePath());
    EXPECT_EQ(bytesOf(target()), GetParam().bytes);
}

TEST_P(LinkToAForeignFile, AsAScoreListListsNothingAndIsNeverWrittenThrough) {
    const QString path = scoreFolder() + QStringLiteral("/score.txt");
    link(path, GetParam().bytes);
    const ScoreFileContents contents = readScoreFile(path, kGerman);
    EXPECT_TRUE(contents.ranks.isEmpty());
    EXPECT_TRUE(contents.error.startsWith("The score file \"" + path + "\" is a link to \"" +
                                          target() +
                                          "\", which does not hold exactly what the game writes"))
        << contents.error.toStdString();
    EXPECT_EQ(updateScoreFile(path, kGerman,
                              [](const QList<ScoreEntry>& ranks) {
                                  return QList<ScoreEntry>{{100, QStringLiteral("Anna")}} + ranks;
                              }),
              contents.error);
    expectLinkKept(path);
    EXPECT_EQ(bytesOf(target()), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Files, LinkToAForeignFile, ::testing::ValuesIn(foreignFiles()),
                         [](const auto& info) { return info.param.name; });

TEST_F(LinkToARegularFile, AListBehindALinkLackingItsLastLineEndIsNotTheGames) {
    const QString path = scoreFolder() + QStringLiteral("/score.txt");
    const QByteArray bytes = scoreFileBytes(fallingList(500)).chopped(1);
    link(path, bytes);
    EXPECT_TRUE(readScoreFile(path, kGerman).error.contains("its last line has no line end"));
    EXPECT_EQ(bytesOf(target()), bytes);
}

}  // namespace
}  // namespace pelkor::test
