// HOME taken as the bytes the system gives: a name that is no UTF-8 still holds the data folder.
#include "statefile_fixture.h"

#include "storage/paths.h"
#include "storage/scorefile.h"
#include "support/scorebytes.h"

#include <QDir>
#include <QFile>

#include <dirent.h>
#include <sys/stat.h>

#include <set>
#include <string>

namespace pelkor::test {
namespace {

using HomeTest = StateFileTest;

// Uses stat() on the raw byte path, so a name that is no UTF-8 is checked without passing through
// QString; a failed stat, as for a missing path, gives false, and so does a folder.
bool isRegularFile(const QByteArray& path) {
    struct stat status {};
    return ::stat(path.constData(), &status) == 0 && S_ISREG(status.st_mode);
}

// The names in a folder as bytes: Qt leaves out a name it cannot decode.
std::set<std::string> entriesOf(const QString& folder) {
    std::set<std::string> names;
    // Opens the folder by its encoded bytes; a folder that cannot be opened gives an empty set, so
    // a missing home counts as having no entries.
    DIR* listing = ::opendir(QFile::encodeName(folder).constData());
    if (listing == nullptr)
        return names;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.insert(name);
    }
    ::closedir(listing);
    return names;
}

TEST_F(HomeTest, AHomeThatIsNoUtf8HoldsTheDataFolder) {
    // The new home sits inside the fixture's home() and is built from bytes, so its name reaches
    // mkdir and HOME without being decoded.
    const QByteArray latin1Home = QFile::encodeName(home()) + "/J\xfcrgen";
    ASSERT_EQ(::mkdir(latin1Home.constData(), 0700), 0);
    qputenv("HOME", latin1Home);

    const StateValues values{10, 20, 30, 1, 1, 60, 0, 420, 580};
    EXPECT_EQ(saveStateFile(values, 0, germanDay()).failure, std::nullopt);
    EXPECT_TRUE(isRegularFile(latin1Home + "/Pelkor/pelkor.ini"));
    EXPECT_EQ(readStateFile(germanDay()), (StoredState{values, std::nullopt}));

    const QString list = scoreFolder() + QStringLiteral("/score.txt");
    const CodePage german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(updateScoreFile(list, german,
                              [](const QList<ScoreEntry>&) {
                                  return QList<ScoreEntry>{{50, QStringLiteral("Anna")}};
                              }),
              QString());
    EXPECT_TRUE(isRegularFile(latin1Home + "/Pelkor/HighScore/score.txt"));
    EXPECT_EQ(readScoreFile(list, german).ranks.value(0), (ScoreEntry{50, QStringLiteral("Anna")}));

    // Nothing beside HOME.
    EXPECT_EQ(entriesOf(home()), std::set<std::string>{"J\xfcrgen"});

    // Messages name the folder as well as its name can be shown.
    writeStateFile("abc\n");
    // The junk written by writeStateFile makes this read fail, so the path in the message can be
    // checked.
    const StoredState broken = readStateFile(germanDay());
    ASSERT_TRUE(broken.error);
    // The byte that cannot be decoded shows as U+FFFD, while the rest of the path stays readable.
    EXPECT_TRUE(
        broken.error->message().contains(home() + QStringLiteral("/J\ufffdrgen/Pelkor/pelkor.ini")))
        << broken.error->message().toStdString();
}

TEST_F(HomeTest, AMissingHomeIsNeverCreated) {
    const QByteArray missing = QFile::encodeName(home()) + "/gone";
    // Both a plain missing home and one whose name is also no UTF-8 must fail both saves and leave
    // home() empty.
    for (const QByteArray& name : {missing, missing + "\xff"}) {
        qputenv("HOME", name);
        const QString list = scoreFolder() + QStringLiteral("/score.txt");
        EXPECT_FALSE(writeScoreFile(list, {}, CodePage()).isEmpty());
        EXPECT_TRUE(saveStateFile(StateValues{}, 0).failure);
        EXPECT_TRUE(entriesOf(home()).empty());
    }
}

}  // namespace
}  // namespace pelkor::test
