// Links on the way to the game's files: followed once and only when the player or root owns
// them, so that neither another user nor a link changed meanwhile can aim a save at a file.
#include "statefile_fixture.h"

#include "storage/atomicfile.h"
#include "storage/filelock.h"
#include "storage/fileplace.h"
#include "storage/lockedplace.h"
#include "storage/paths.h"
#include "storage/regularfile.h"
#include "storage/scorefile.h"
#include "support/ordinaryuser.h"
#include "support/scorebytes.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <memory>
#include <thread>

namespace pelkor::test {
namespace {

const CodePage kGerman{QLocale(QLocale::German, QLocale::Germany)};
const StateValues someValues{10, 20, 30, 1, 1, 60, 0, 420, 580};
// Twelve lines as the game writes them, closed on 12 December 2026 under a German locale.
const QByteArray storedState = "1\n2\n30\n1\n1\n0\n100\nxxxx\n12.12.26\n0\n420\n580\n";

constexpr uid_t kNobody = 65534;

// Watches a folder for a file in it being opened.
class LockWatch {
  public:
    explicit LockWatch(const QString& folder) : descriptor_(::inotify_init1(IN_CLOEXEC)) {
        if (descriptor_ >= 0)
            ::inotify_add_watch(descriptor_, QFile::encodeName(folder).constData(), IN_OPEN);
    }
    ~LockWatch() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    LockWatch(const LockWatch&) = delete;
    LockWatch& operator=(const LockWatch&) = delete;

    // Waits for the file of that name to be opened, 10 s at most.
    bool opened(const QString& name) const {
        alignas(inotify_event) char events[4096];
        pollfd watched{descriptor_, POLLIN, 0};
        while (::poll(&watched, 1, 10000) == 1) {
            const ssize_t size = ::read(descriptor_, events, sizeof events);
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                if (event->len > 0 && QFile::decodeName(event->name) == name)
                    return true;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return false;
    }

  private:
    int descriptor_;
};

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
    // The stranger's link in the player's group, as a shared folder's links often are.
    bool inThePlayersGroup = false;
    // Reached through a link of the player's own, below HOME, naming `playersTarget`.
    QString playersLink = {};
    QString playersTarget = {};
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
    ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), kNobody,
                       c.inThePlayersGroup ? ::getegid() : kNobody),
              0);
    if (!c.playersLink.isEmpty()) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(home() + c.playersLink).path()));
        ASSERT_TRUE(QFile::link(home() + c.playersTarget, home() + c.playersLink));
    }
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
        StrangersLinkCase{"ScoreFolder", "/Pelkor/HighScore", "/kept/HighScore", false, true},
        StrangersLinkCase{"InThePlayersGroup", "/Pelkor/pelkor.ini", "/kept/pelkor.ini", true,
                          false, true},
        // The player's own links lead to the stranger's: the whole chain is judged.
        StrangersLinkCase{"BehindThePlayersLink", "/shared/pelkor.ini", "/kept/pelkor.ini", true,
                          false, false, "/Pelkor/pelkor.ini", "/shared/pelkor.ini"},
        StrangersLinkCase{"BehindThePlayersFolderLink", "/shared/scores", "/kept/HighScore", false,
                          true, false, "/Pelkor/HighScore", "/shared/scores"},
        // A folder named inside the target of the player's own link.
        StrangersLinkCase{"InsideThePlayersLinksTarget", "/shared/sub", "/kept", true, false, false,
                          "/Pelkor/pelkor.ini", "/shared/sub/pelkor.ini"}),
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

// The lock lies beside the file a link leads to: a folder there that the player may not change
// is named at once, and nothing is saved.
TEST_F(Links, AFolderBehindALinkThatTakesNoLockIsNamedAtOnce) {
    ASSERT_TRUE(QDir(home()).mkpath(QStringLiteral("Pelkor/HighScore")));
    ASSERT_TRUE(QFile::link(kept() + "/HighScore/score.txt", scoreList()));
    ASSERT_TRUE(QFile::setPermissions(kept() + "/HighScore",
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QByteArray list = bytesOf(kept() + "/HighScore/score.txt");
    runAsOrdinaryUser(home(), [this] {
        EXPECT_EQ(updateScoreFile(scoreList(), kGerman, withAnna),
                  "The high scores cannot be saved to \"" + scoreList() + "\": the lock file \"" +
                      kept() + "/HighScore/score.txt.lock\" cannot be created: " +
                      qt_error_string(EACCES) + ".");
    });
    QFile::setPermissions(kept() + "/HighScore",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(bytesOf(kept() + "/HighScore/score.txt"), list);
}

// Beside the file a link leads to, the folder is the player's: a file of theirs at the lock's
// name stays, however old, and the save says so at once; what can be a lock of the game's goes.
TEST_F(Links, InThePlayersFolderOnlyTheGamesOwnLocksAreTakenOver) {
    ASSERT_TRUE(QDir(home()).mkpath(QStringLiteral("Pelkor/HighScore")));
    ASSERT_TRUE(QFile::link(kept() + "/pelkor.ini", stateFilePath()));
    ASSERT_TRUE(QFile::link(kept() + "/score.txt", scoreList()));
    const QByteArray list = bytesOf(kept() + "/score.txt");
    const auto leaveOld = [](const QString& path, const QByteArray& bytes) {
        ASSERT_TRUE(putBytes(path, bytes));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
    };
    for (const QByteArray& mine : {QByteArray("my notes\n"), QByteArray(4096, 'x')}) {
        leaveOld(kept() + "/pelkor.ini.lock", mine);
        leaveOld(kept() + "/score.txt.lock", mine);
        const ClosingSave closing = saveStateFile(someValues, 5, germanDay());
        ASSERT_TRUE(closing.failure);
        EXPECT_EQ(closing.failure->reason, "the file \"" + kept() +
                                               "/pelkor.ini.lock\" stands where the game puts its "
                                               "lock and is no lock of the game's: it is left as "
                                               "it is");
        EXPECT_TRUE(updateScoreFile(scoreList(), kGerman, withAnna)
                        .contains("the file \"" + kept() + "/score.txt.lock\" stands where"));
        EXPECT_EQ(bytesOf(kept() + "/pelkor.ini.lock"), mine);
        EXPECT_EQ(bytesOf(kept() + "/score.txt.lock"), mine);
        EXPECT_EQ(bytesOf(kept() + "/pelkor.ini"), storedState);
        EXPECT_EQ(bytesOf(kept() + "/score.txt"), list);
    }
    // Empty, as a copy killed while making it leaves it: taken over.
    leaveOld(kept() + "/pelkor.ini.lock", {});
    leaveOld(kept() + "/score.txt.lock", {});
    EXPECT_EQ(saveStateFile(someValues, 5, germanDay()).failure, std::nullopt);
    EXPECT_EQ(updateScoreFile(scoreList(), kGerman, withAnna), QString());
    EXPECT_FALSE(QFile::exists(kept() + "/pelkor.ini.lock"));
    EXPECT_FALSE(QFile::exists(kept() + "/score.txt.lock"));
}

// Players make their links relative most of all; the target is found from the link's folder,
// wherever the game was started.
TEST_F(Links, ARelativeLinkLeadsFromItsOwnFolder) {
    ASSERT_TRUE(QDir(home()).mkpath(QStringLiteral("Pelkor")));
    ASSERT_TRUE(QDir(home()).mkpath(QStringLiteral("started/here")));
    ASSERT_TRUE(QDir(home()).mkpath(QStringLiteral("started/kept")));
    // What the same words name from the working folder.
    ASSERT_TRUE(putBytes(home() + "/started/kept/pelkor.ini", "decoy\n"));
    ASSERT_EQ(::symlink("../kept/pelkor.ini", QFile::encodeName(stateFilePath()).constData()), 0);
    const QString started = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(home() + "/started/here"));

    const StoredState state = readStateFile(germanDay());
    const ClosingSave saved = saveStateFile(someValues, 5, germanDay());
    QDir::setCurrent(started);
    ASSERT_TRUE(state.values) << state.error->message().toStdString();
    EXPECT_EQ(state.values->totalPlayTime, 100);
    EXPECT_EQ(saved.failure, std::nullopt);
    EXPECT_EQ(readStateFile(germanDay()).values->totalPlayTime, 105);
    EXPECT_EQ(QFile::symLinkTarget(stateFilePath()), kept() + "/pelkor.ini");
    EXPECT_EQ(bytesOf(home() + "/started/kept/pelkor.ini"), "decoy\n");
}

// A system link of root's, such as /home leading elsewhere, keeps working inside the target of
// the player's own link.
TEST_F(Links, ALinkOfRootsInsideThePlayersLinksTargetIsFollowed) {
    ASSERT_TRUE(QDir(home()).mkpath(QStringLiteral("Pelkor")));
    ASSERT_TRUE(QFile::link(kept(), home() + "/system"));
    runAsOrdinaryUser(home(), [this] {
        // The player's own link, made as the player.
        ASSERT_TRUE(QFile::link(home() + "/system/pelkor.ini", stateFilePath()));
        ASSERT_TRUE(readStateFile(germanDay()).values);
        EXPECT_EQ(saveStateFile(someValues, 5, germanDay()).failure, std::nullopt);
        EXPECT_EQ(readStateFile(germanDay()).values->totalPlayTime, 105);
    });
    EXPECT_EQ(QFile::symLinkTarget(home() + "/system"), kept());
    EXPECT_TRUE(bytesOf(kept() + "/pelkor.ini").startsWith("10\n20\n30\n1\n1\n0\n105\n"));
}

// A link put where the file was found, after the look, is not followed by the read.
TEST_F(Links, ALinkPutAtTheNameAfterTheLookIsNotReadThrough) {
    ASSERT_TRUE(QDir(home()).mkpath(QStringLiteral("Pelkor")));
    ASSERT_TRUE(putBytes(stateFilePath(), storedState));
    ASSERT_TRUE(putBytes(home() + "/notes.txt", "mine\n"));
    const FilePlace place = findFile(stateFilePath());
    ASSERT_TRUE(QFile::remove(stateFilePath()));
    ASSERT_TRUE(QFile::link(home() + "/notes.txt", stateFilePath()));
    const FileContents read = readRegularFile(place, 4096);
    EXPECT_NE(read.outcome, FileContents::Outcome::read);
    EXPECT_TRUE(read.bytes.isEmpty());
}

// Between finding a file and holding its lock, links may come to lead elsewhere: what is locked
// and found again under the lock is one file.
TEST_F(Links, TheFileLockedIsTheFileFoundUnderTheLock) {
    ASSERT_TRUE(QDir(home()).mkdir(QStringLiteral("elsewhere")));
    const QString elsewhere = home() + "/elsewhere";
    ASSERT_TRUE(putBytes(elsewhere + "/pelkor.ini", storedState));

    // The data folder's link changed: the folder found stays, and so do its lock and file.
    ASSERT_TRUE(QFile::link(kept(), dataFolder()));
    const FilePlace inKept = findFile(stateFilePath());
    ASSERT_TRUE(QFile::remove(dataFolder()));
    ASSERT_TRUE(QFile::link(elsewhere, dataFolder()));
    {
        const LockedPlace locked(inKept);
        ASSERT_TRUE(locked.held()) << locked.failure().toStdString();
        EXPECT_EQ(locked.place().reachedPath(), kept() + "/pelkor.ini");
        EXPECT_TRUE(QFile::exists(kept() + "/pelkor.ini.lock"));
        EXPECT_FALSE(QFile::exists(elsewhere + "/pelkor.ini.lock"));
    }

    // The file's own link changed: the file it leads to now is locked instead.
    ASSERT_TRUE(QFile::remove(dataFolder()));
    ASSERT_TRUE(QDir(home()).mkdir(QStringLiteral("Pelkor")));
    ASSERT_TRUE(QFile::link(kept() + "/pelkor.ini", stateFilePath()));
    const FilePlace toKept = findFile(stateFilePath());
    ASSERT_TRUE(QFile::remove(stateFilePath()));
    ASSERT_TRUE(QFile::link(elsewhere + "/pelkor.ini", stateFilePath()));
    const LockedPlace locked(toKept);
    ASSERT_TRUE(locked.held()) << locked.failure().toStdString();
    EXPECT_EQ(locked.place().reachedPath(), elsewhere + "/pelkor.ini");
    EXPECT_TRUE(QFile::exists(elsewhere + "/pelkor.ini.lock"));
    EXPECT_FALSE(QFile::exists(kept() + "/pelkor.ini.lock"));
}

// The same through a closing that waits for another copy's lock while the data folder's link is
// changed: it reads and saves where its lock lies.
TEST_F(Links, AClosingWaitingForTheLockSavesBesideItsLock) {
    ASSERT_TRUE(QDir(home()).mkdir(QStringLiteral("elsewhere")));
    const QString elsewhere = home() + "/elsewhere";
    ASSERT_TRUE(putBytes(elsewhere + "/pelkor.ini", storedState));
    ASSERT_TRUE(QFile::link(kept(), dataFolder()));

    auto held = std::make_unique<FileLock>(stateFilePath());
    ASSERT_TRUE(held->held());
    const LockWatch watch(kept());
    ClosingSave saved;
    std::thread closing([&saved] { saved = saveStateFile(someValues, 5, germanDay()); });
    // The closing has found the file and judges the lock it waits for.
    const bool waiting = watch.opened(QStringLiteral("pelkor.ini.lock"));
    ASSERT_TRUE(QFile::remove(dataFolder()));
    ASSERT_TRUE(QFile::link(elsewhere, dataFolder()));
    held.reset();
    closing.join();
    ASSERT_TRUE(waiting);

    EXPECT_EQ(saved.failure, std::nullopt);
    EXPECT_TRUE(bytesOf(kept() + "/pelkor.ini").startsWith("10\n20\n30\n1\n1\n0\n105\n"));
    EXPECT_EQ(bytesOf(elsewhere + "/pelkor.ini"), storedState);
}

}  // namespace
}  // namespace pelkor::test
