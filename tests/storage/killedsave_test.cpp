// What a killed save leaves behind goes at the next closing or score save, beside the file or
// beside the target of a link to it; the player's own files stay, however they are named.
#include "killedsave.h"
#include "statefile_fixture.h"

#include "storage/paths.h"
#include "storage/scorefile.h"
#include "support/scorebytes.h"

#include <QDir>
#include <QFile>
#include <QMap>

namespace pelkor::test {
namespace {

using KilledSave = StateFileTest;

const CodePage kGerman{QLocale(QLocale::German, QLocale::Germany)};
const StateValues someValues{10, 20, 30, 1, 1, 60, 0, 420, 580};

QStringList entriesOf(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                               QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// Puts the player's files in place; answers each folder's entries with them.
QMap<QString, QStringList> withPlayersFiles(const QMap<QString, QByteArray>& files) {
    QMap<QString, QStringList> entries;
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        EXPECT_TRUE(putBytes(file.key(), file.value()));
        entries.insert(QFileInfo(file.key()).path(), {});
    }
    for (auto folder = entries.begin(); folder != entries.end(); ++folder)
        folder.value() = entriesOf(folder.key());
    return entries;
}

// Kills a save of the file at `path` and checks that it left one file of the game's behind, in
// `folder`, hidden and named after the game and the file.
void killASaveOf(const QString& path, const QString& folder, const QString& fileName) {
    const QStringList before = entriesOf(folder);
    killASaveHalfway(path);
    QStringList left = entriesOf(folder);
    for (const QString& name : before)
        left.removeOne(name);
    ASSERT_EQ(left.size(), 1) << left.join(' ').toStdString();
    EXPECT_TRUE(left.first().startsWith(".pelkor-save." + fileName + "."))
        << left.first().toStdString();
}

QList<ScoreEntry> withAnna(const QList<ScoreEntry>& ranks) {
    return QList<ScoreEntry>{{900, QStringLiteral("Anna")}} + ranks;
}

TEST_F(KilledSave, ItsLeftoversGoAtTheNextClosingAndScoreSaveAndThePlayersFilesStay) {
    ASSERT_TRUE(QDir(home()).mkpath("Pelkor/HighScore"));
    const QString data = dataFolder();
    const QString scores = scoreFolder();
    const QString scoreList = scores + "/score.txt";
    writeStateFile("1\n2\n30\n1\n1\n0\n100\nxxxx\n\n0\n420\n580\n");
    ASSERT_TRUE(putBytes(scoreList, scoreFileBytes(fallingList(500))));
    // Copies the player keeps, some named like the temporary files of other programs.
    const QMap<QString, QByteArray> players = {
        {data + "/pelkor.ini.backup", "1\n2\n30\n1\n1\n0\n99\nxxxx\n\n0\n420\n580\n"},
        {data + "/pelkor.ini.before", "before\n"},
        {scores + "/score.txt.2024ok", "Best of 2024\n9000\n"},
        {scores + "/k1score.txt.saved1", "saved\n1\n"},
    };
    const QMap<QString, QStringList> entries = withPlayersFiles(players);

    killASaveOf(stateFilePath(), data, "pelkor.ini");
    killASaveOf(scoreList, scores, "score.txt");

    const ClosingSave closing = saveStateFile(someValues, 5, germanDay());
    EXPECT_EQ(closing.failure, std::nullopt);
    EXPECT_EQ(closing.unreadable, std::nullopt);
    EXPECT_EQ(updateScoreFile(scoreList, kGerman, withAnna), QString());

    EXPECT_EQ(entriesOf(data), entries.value(data));
    EXPECT_EQ(entriesOf(scores), entries.value(scores));
    for (auto file = players.cbegin(); file != players.cend(); ++file)
        EXPECT_EQ(bytesOf(file.key()), file.value()) << file.key().toStdString();
    EXPECT_EQ(readStateFile(germanDay()).values->totalPlayTime, 105);
    EXPECT_EQ(readScoreFile(scoreList, kGerman).ranks.value(0), (ScoreEntry{900, "Anna"}));
}

TEST_F(KilledSave, BesideTheTargetOfALinkItsLeftoverGoesAndThePlayersFilesStay) {
    ASSERT_TRUE(QDir(home()).mkpath("Pelkor/HighScore"));
    ASSERT_TRUE(QDir(home()).mkdir("kept"));
    const QString kept = home() + "/kept";
    const QString target = kept + "/state.txt";
    ASSERT_TRUE(putBytes(target, "1\n2\n30\n1\n1\n0\n100\nxxxx\n12.12.26\n0\n420\n580\n"));
    ASSERT_TRUE(QFile::link(target, stateFilePath()));
    const QMap<QString, QByteArray> players = {
        {kept + "/state.txt.backup", "mine\n"},
        {kept + "/state.txt.Ab12Cd", "mine too\n"},
        {kept + "/pelkor.ini.backup", "and this\n"},
    };
    const QMap<QString, QStringList> entries = withPlayersFiles(players);

    killASaveOf(stateFilePath(), kept, "state.txt");
    EXPECT_EQ(saveStateFile(someValues, 5, germanDay()).failure, std::nullopt);

    EXPECT_EQ(entriesOf(kept), entries.value(kept));
    for (auto file = players.cbegin(); file != players.cend(); ++file)
        EXPECT_EQ(bytesOf(file.key()), file.value()) << file.key().toStdString();
    EXPECT_EQ(QFile::symLinkTarget(stateFilePath()), target);
    EXPECT_EQ(readStateFile(germanDay()).values->totalPlayTime, 105);
}

}  // namespace
}  // namespace pelkor::test
