// Links on the way to the game's files: followed once and only when the player or root owns
// them, so that neither another user nor a link changed meanwhile can aim a save at a file.
#include "statefile_fixture.h"

#include "storage/atomicfile.h"
#include "storage/fileplace.h"
#include "storage/paths.h"
#include "storage/regularfile.h"
#include "storage/scorefile.h"
#include "support/ordinaryuser.h"
#include "support/scorebytes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <unistd.h>

#include <map>

namespace pelkor::test {
namespace {

const CodePage kGerman{QLocale(QLocale::German, QLocale::Germany)};
const StateValues someValues{10, 20, 30, 1, 1, 60, 0, 420, 580};
// Twelve lines as the game writes them, closed on 12 December 2026 under a German locale.
const QByteArray storedState = "1\n2\n30\n1\n1\n0\n100\nxxxx\n12.12.26\n0\n420\n580\n";

constexpr uid_t kNobody = 65534;

QList<ScoreEntry> withAnna(const QList<ScoreEntry>& ranks) {
    return QList<ScoreEntry>{{900, QStringLiteral("Anna")}} + ranks;
}

// Every file under the folder with its bytes, links not followed.
std::map<QString, QByteArray> filesUnder(const QString& folder) {
    std::map<QString, QByteArray> files;
    for (QDirIterator it(folder,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        files[path] = it.fileInfo().isFile() ? bytesOf(path) : QByteArray("(folder)");
    }
    return files;
}

class Links : public StateFileTest {
  protected:
    void SetUp() override {
        StateFileTest::SetUp();
        ASSERT_TRUE(QDir(home()).mkpath(QStringLiteral("kept/HighScore")));
        ASSERT_TRUE(putBytes(kept() + "/pelkor.ini", storedState));
        ASSERT_TRUE(putBytes(kept() + "/score.txt", scoreFileBytes(fallingList(500))));
        ASSERT_TRUE(putBytes(kept() + "/HighScore/score.txt", scoreFileBytes(fallingList(500))));
    }
    QString kept() const { return home() + QStringLiteral("/kept"); }
    static QString scoreList() { return scoreFolder() + QStringLiteral("/score.txt"); }
};

// Where a link of another user's stands, and what it leads to.
struct StrangersLinkCase {
    const char* name;
    QString link;    // below HOME
    QString target;  // below HOME
    bool toStateFile;
    bool toScoreList;
};

void PrintTo(const StrangersLinkCase& c, std::ostream* out) {
    *out << c.name;
}

class StrangersLink : public Links, public ::testing::WithParamInterface<StrangersLinkCase> {};

TEST_P(StrangersLink, IsNeverFollowedAndNamedWithItsOwner) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a link to another user; CI runs as root";
    const StrangersLinkCase& c = GetParam();
    const QString link = home() + c.link;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(link).path()));
    ASSERT_TRUE(QFile::link(home() + c.target, link));
    ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), kNobody, kNobody), 0);
    const std::map<QString, QByteArray> before = filesUnder(kept());
    const QString owner = "the link \"" + link +
                          "\" belongs to the user \"nobody\" (uid 65534), and the game follows "
                          "only links of yours or of root";

    const StoredState state = readStateFile(germanDay());
    if (c.toStateFile) {
        EXPECT_EQ(state.values, std::nullopt);
        ASSERT_TRUE(state.error);
        EXPECT_EQ(state.error->kind, StateFileError::Kind::strangersLink);
        EXPECT_FALSE(state.error->replacedAtClosing());
        EXPECT_EQ(state.error->message(), "The state file \"" + stateFilePath() +
                                              "\" is not used: " + owner +
                                              ". Nothing is read or saved through that link.");
        // Closing reports the same thing, so the player hears of it once.
        EXPECT_EQ(saveStateFile(someValues, 5, germanDay()).failure, state.error);
    }

    const ScoreFileContents list = readScoreFile(scoreList(), kGerman);
    if (c.toScoreList) {
        EXPECT_TRUE(list.ranks.isEmpty());
        EXPECT_EQ(list.error,
                  "The score file \"" + scoreList() + "\" cannot be read: " + owner + ".");
        const QString saved = updateScoreFile(scoreList(), kGerman, withAnna);
        EXPECT_TRUE(saved.contains(owner)) << saved.toStdString();
    }
    EXPECT_EQ(filesUnder(kept()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Places, StrangersLink,
    ::testing::Values(
        StrangersLinkCase{"StateFile", "/Pelkor/pelkor.ini", "/kept/pelkor.ini", true, false},
        StrangersLinkCase{"ScoreList", "/Pelkor/HighScore/score.txt", "/kept/score.txt", false,
                          true},
        StrangersLinkCase{"DataFolder", "/Pelkor", "/kept", true, true},
        StrangersLinkCase{"ScoreFolder", "/Pelkor/HighScore", "/kept/HighScore", false, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(Links, ADataFolderThatIsThePlayersLinkToASyncedFolderKeepsWorking) {
    ASSERT_TRUE(QDir(home()).mkdir(QStringLiteral("synced")));
    ASSERT_TRUE(QFile::link(home() + "/synced", dataFolder()));
    EXPECT_EQ(saveStateFile(someValues, 5, germanDay()).failure, std::nullopt);
    EXPECT_EQ(updateScoreFile(scoreList(), kGerman, withAnna), QString());
    EXPECT_EQ(readStateFile(germanDay()).values->totalPlayTime, 65);
    EXPECT_EQ(readScoreFile(scoreList(), kGerman).ranks.value(0), (ScoreEntry{900, "Anna"}));
    EXPECT_TRUE(QFileInfo(home() + "/synced/pelkor.ini").isFile());
    EXPECT_TRUE(QFileInfo(home() + "/synced/HighScore/score.txt").isFile());
}

TEST_F(Links, ALinkOfRootsIsFollowedForAnyPlayer) {
    ASSERT_TRUE(QDir(home()).mkpath(QStringLiteral("Pelkor/HighScore")));
    ASSERT_TRUE(QFile::link(kept() + "/pelkor.ini", stateFilePath()));
    // Made by root; the player's files become the player's.
    runAsOrdinaryUser(home(), [this] {
        ASSERT_TRUE(readStateFile(germanDay()).values);
        EXPECT_EQ(saveStateFile(someValues, 5, germanDay()).failure, std::nullopt);
        EXPECT_EQ(readStateFile(germanDay()).values->totalPlayTime, 105);
        EXPECT_EQ(QFile::symLinkTarget(stateFilePath()), kept() + "/pelkor.ini");
    });
}

// Whatever a link comes to say after the file was found, what is replaced is the file found.
TEST_F(Links, ALinkChangedBetweenReadAndReplaceChangesNothing) {
    ASSERT_TRUE(QDir(home()).mkpath(QStringLiteral("Pelkor")));
    ASSERT_TRUE(putBytes(home() + "/notes.txt", "mine\n"));
    ASSERT_TRUE(QFile::link(kept() + "/pelkor.ini", stateFilePath()));

    const FilePlace place = findFile(stateFilePath());
    EXPECT_EQ(readRegularFile(place, 4096).bytes, storedState);
    ASSERT_TRUE(QFile::remove(stateFilePath()));
    ASSERT_TRUE(QFile::link(home() + "/notes.txt", stateFilePath()));
    ASSERT_EQ(replaceFile(place, "new\n"), QString());
    EXPECT_EQ(bytesOf(home() + "/notes.txt"), "mine\n");
    EXPECT_EQ(bytesOf(kept() + "/pelkor.ini"), "new\n");

    // The same for a folder on the way.
    ASSERT_TRUE(QFile::remove(stateFilePath()));
    ASSERT_TRUE(QDir(dataFolder()).removeRecursively());
    ASSERT_TRUE(QFile::link(kept(), dataFolder()));
    const FilePlace inFolder = findFile(stateFilePath());
    ASSERT_TRUE(QFile::remove(dataFolder()));
    ASSERT_TRUE(QDir(home()).mkdir(QStringLiteral("elsewhere")));
    ASSERT_TRUE(QFile::link(home() + "/elsewhere", dataFolder()));
    ASSERT_EQ(replaceFile(inFolder, "newer\n"), QString());
    EXPECT_EQ(bytesOf(kept() + "/pelkor.ini"), "newer\n");
    EXPECT_TRUE(QDir(home() + "/elsewhere")
                    .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

}  // namespace
}  // namespace pelkor::test
