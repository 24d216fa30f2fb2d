// The lock that keeps copies of the game apart: what a killed copy left is taken over at once, a
// live copy's lock is waited for and then reported with nothing changed, and a lock that cannot
// be made says why.
#include "statefile_fixture.h"

#include "storage/filelock.h"
#include "storage/paths.h"
#include "storage/scorefile.h"
#include "support/copies.h"
#include "support/filesizelimit.h"
#include "support/ordinaryuser.h"
#include "support/scorebytes.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSysInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <functional>
#include <ostream>

namespace pelkor::test {
namespace {

using namespace std::chrono_literals;

// Long enough for a copy to judge a lock, short enough that a test never waits for long.
constexpr std::chrono::milliseconds kShortWait{300};

const CodePage kGerman{QLocale(QLocale::German, QLocale::Germany)};
const StateValues someValues{10, 20, 30, 1, 1, 60, 0, 420, 580};
const QByteArray storedState = "1\n2\n30\n1\n1\n0\n100\nxxxx\n\n0\n420\n580\n";

QString lockOf(const QString& path) {
    return path + ".lock";
}

void age(const QString& path, int seconds) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << path.toStdString();
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-seconds),
                                 QFileDevice::FileModificationTime));
}

// A lock as a copy of the game leaves it when it is killed between creating the lock and writing
// its owner into it, some seconds ago: older than any save takes, younger than the 30 s after
// which QLockFile gives up on a lock whose owner it cannot name.
void leaveOwnerlessLock(const QString& path, const QByteArray& content) {
    ASSERT_TRUE(putBytes(lockOf(path), content));
    age(lockOf(path), 10);
}

// A file of that size that takes no room on the disk.
bool makeSparse(const QString& path, qint64 size) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

// Lets this process's address space grow by no more than `bytes`.
void limitMemoryGrowth(qint64 bytes) {
    QFile statm(QStringLiteral("/proc/self/statm"));
    ASSERT_TRUE(statm.open(QIODevice::ReadOnly));
    const qint64 pages = statm.readAll().split(' ').value(0).toLongLong();
    const auto limit = static_cast<rlim_t>(pages * ::sysconf(_SC_PAGESIZE) + bytes);
    const rlimit bounded{limit, limit};
    ASSERT_EQ(::setrlimit(RLIMIT_AS, &bounded), 0);
}

QString scoreList() {
    return scoreFolder() + "/score.txt";
}

// The lines of a lock, as QLockFile writes them; as made, they name this very process, which
// holds no flock on such a lock: only what the lines say can keep it.
struct LockLines {
    QByteArray pid = QByteArray::number(::getpid());
    QByteArray program =
        QFile::encodeName(QFileInfo(QFile::symLinkTarget("/proc/self/exe")).fileName());
    QByteArray host = QSysInfo::machineHostName().toUtf8();
    QByteArray machine = QSysInfo::machineUniqueId();
    QByteArray boot = QSysInfo::bootUniqueId();

    QByteArray bytes() const {
        return pid + '\n' + program + '\n' + host + '\n' + machine + '\n' + boot + '\n';
    }
};

// An hour old and naming nobody: stale by any measure.
void leaveOldOwnerlessLock(const QString& path) {
    ASSERT_TRUE(putBytes(path, ""));
    age(path, 3600);
}

QList<ScoreEntry> withAnna(const QList<ScoreEntry>& ranks) {
    return QList<ScoreEntry>{{900, QStringLiteral("Anna")}} + ranks;
}

class LockTest : public StateFileTest {
  protected:
    // A closing and a score save that go through as if no lock had been there.
    void expectSavedWithoutAMessage() const {
        const ClosingSave closing = saveStateFile(someValues, 5, germanDay());
        EXPECT_EQ(closing.failure, std::nullopt);
        EXPECT_EQ(closing.unreadable, std::nullopt);
        EXPECT_EQ(readStateFile(germanDay()).values->totalPlayTime, 105);
        EXPECT_FALSE(QFile::exists(lockOf(stateFilePath())));

        EXPECT_EQ(updateScoreFile(scoreList(), kGerman, withAnna), QString());
        EXPECT_EQ(readScoreFile(scoreList(), kGerman).ranks.value(0), (ScoreEntry{900, "Anna"}));
        EXPECT_FALSE(QFile::exists(lockOf(scoreList())));
    }
    // A closing and a score save that fail for want of a lock, with the system's reason.
    static void expectLockCannotBeCreated(int error) {
        const ClosingSave closing = saveStateFile(someValues, 5, germanDay());
        ASSERT_TRUE(closing.failure);
        EXPECT_EQ(closing.failure->reason, "the lock file \"" + lockOf(stateFilePath()) +
                                               "\" cannot be created: " + qt_error_string(error));
        EXPECT_EQ(updateScoreFile(scoreList(), kGerman, withAnna),
                  "The high scores cannot be saved to \"" + scoreList() + "\": the lock file \"" +
                      lockOf(scoreList()) + "\" cannot be created: " + qt_error_string(error) +
                      ".");
    }
};

TEST_F(LockTest, AnOwnerlessLockLeftByAKilledCopyIsTakenOverAtOnce) {
    ASSERT_TRUE(QDir(home()).mkpath("Pelkor/HighScore"));
    for (const QByteArray& content : {QByteArray(), QByteArray("\n"), QByteArray("x\x01y\n")}) {
        SCOPED_TRACE(content.toStdString());
        writeStateFile(storedState);
        ASSERT_TRUE(putBytes(scoreList(), scoreFileBytes(fallingList(500))));
        leaveOwnerlessLock(stateFilePath(), content);
        leaveOwnerlessLock(scoreList(), content);
        // Waiting 5 s would not do: QLockFile takes such a lock over only after 30 s.
        expectSavedWithoutAMessage();
    }
}

TEST_F(LockTest, AnOwnerlessLockThatCannotBeReadIsTakenOverToo) {
    ASSERT_TRUE(QDir(home()).mkpath("Pelkor/HighScore"));
    writeStateFile(storedState);
    ASSERT_TRUE(putBytes(scoreList(), scoreFileBytes(fallingList(500))));
    for (const QString& path : {stateFilePath(), scoreList()}) {
        leaveOwnerlessLock(path, "");
        ASSERT_TRUE(QFile::setPermissions(lockOf(path), {}));
    }
    runAsOrdinaryUser(home(), [this] { expectSavedWithoutAMessage(); });
}

TEST_F(LockTest, AnOwnerlessLockIsWaitedForWhileItCouldBeASaveStillStarting) {
    ASSERT_TRUE(QDir(home()).mkdir("Pelkor"));
    ASSERT_TRUE(putBytes(lockOf(stateFilePath()), ""));
    const FileLock young(stateFilePath(), kShortWait);
    EXPECT_FALSE(young.held());
    EXPECT_EQ(young.failure(),
              "another copy of the game keeps the lock file \"" + lockOf(stateFilePath()) + "\"");

    age(lockOf(stateFilePath()), 3);
    EXPECT_TRUE(FileLock(stateFilePath(), kShortWait).held());
}

TEST_F(LockTest, AnOwnerlessLockThatALiveCopyHoldsIsWaitedFor) {
    ASSERT_TRUE(QDir(home()).mkdir("Pelkor"));
    const QString lock = lockOf(stateFilePath());
    // As QLockFile holds its lock file from the moment it creates it, before it writes into it.
    const AnotherCopy creating([&lock](const AnotherCopy::Keep& keep) {
        const int file =
            ::open(QFile::encodeName(lock).constData(), O_RDWR | O_CREAT | O_EXCL, 0644);
        keep(file >= 0 && ::flock(file, LOCK_EX | LOCK_NB) == 0);
    });
    ASSERT_TRUE(creating.got());
    age(lock, 10);
    EXPECT_FALSE(FileLock(stateFilePath(), kShortWait).held());
    EXPECT_TRUE(QFile::exists(lock));
}

TEST_F(LockTest, AnOldLockThatNamesALiveCopyIsWaitedForAndStays) {
    writeStateFile(storedState);
    // Its owner is this very process, which holds no flock on it: only the name says it lives.
    const QByteArray named = QByteArray::number(::getpid()) + "\n";
    ASSERT_TRUE(putBytes(lockOf(stateFilePath()), named));
    age(lockOf(stateFilePath()), 10);
    const FileLock waited(stateFilePath(), kShortWait);
    EXPECT_FALSE(waited.held());
    EXPECT_EQ(bytesOf(lockOf(stateFilePath())), named);
    EXPECT_EQ(stateFileBytes(), storedState);
}

// What a lock's lines name decides whether its owner may still be holding it.
struct NamedOwnerCase {
    const char* name;
    std::function<QByteArray()> lock;
    int ageSeconds;
    bool takenOver;
};

void PrintTo(const NamedOwnerCase& c, std::ostream* out) {
    *out << c.name;
}

class LockNamingAnOwner : public LockTest, public ::testing::WithParamInterface<NamedOwnerCase> {};

TEST_P(LockNamingAnOwner, IsTakenOverOnlyWhenThatOwnerCannotHoldIt) {
    ASSERT_TRUE(QDir(home()).mkdir("Pelkor"));
    const QString lock = lockOf(stateFilePath());
    const QByteArray left = GetParam().lock();
    ASSERT_TRUE(putBytes(lock, left));
    if (GetParam().ageSeconds > 0)
        age(lock, GetParam().ageSeconds);

    const FileLock taking(stateFilePath(), kShortWait);
    if (GetParam().takenOver) {
        EXPECT_TRUE(taking.held());
        EXPECT_EQ(bytesOf(lock), LockLines().bytes());
    } else {
        EXPECT_FALSE(taking.held());
        EXPECT_EQ(taking.failure(),
                  "another copy of the game keeps the lock file \"" + lock + "\"");
        EXPECT_EQ(bytesOf(lock), left);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Owners, LockNamingAnOwner,
    ::testing::Values(
        NamedOwnerCase{"LiveAndYoung", [] { return LockLines().bytes(); }, 0, false},
        // The process id may since have gone to another copy of the same program.
        NamedOwnerCase{"LiveButOlderThanAPidCanBeTrusted", [] { return LockLines().bytes(); }, 60,
                       true},
        NamedOwnerCase{"ItsPidNowRunsAnotherProgram",
                       [] {
                           LockLines lines;
                           lines.program = "not-" + lines.program;
                           return lines.bytes();
                       },
                       0, true},
        // A home shared over the network: whether that copy lives cannot be told from here.
        NamedOwnerCase{"OnAnotherMachine",
                       [] {
                           LockLines lines;
                           lines.host = "elsewhere-" + lines.host;
                           lines.machine = "0123456789abcdef0123456789abcdef";
                           lines.boot = "01234567-89ab-cdef-0123-456789abcdef";
                           return lines.bytes();
                       },
                       0, false},
        // No lock is that large, whatever its first lines say: it names no owner.
        NamedOwnerCase{"LargerThanAnyLock",
                       [] { return LockLines().bytes() + QByteArray(2048, 'x'); }, 10, true}),
    [](const auto& info) { return info.param.name; });

// No lock file is ever read whole: the save runs where memory cannot grow by the lock's size.
TEST_F(LockTest, ALockFileLargerThanAnyLockIsTakenOverOnceOldAndRefusedWhileYoung) {
    ASSERT_TRUE(QDir(home()).mkpath("Pelkor/HighScore"));
    writeStateFile(storedState);
    ASSERT_TRUE(putBytes(scoreList(), scoreFileBytes(fallingList(500))));
    constexpr qint64 kHuge = qint64{1} << 30;
    for (const QString& path : {stateFilePath(), scoreList()}) {
        ASSERT_TRUE(makeSparse(lockOf(path), kHuge));
        age(lockOf(path), 60);
    }
    runCopiesAtOnce(1, [this](int) {
        limitMemoryGrowth(qint64{256} << 20);
        expectSavedWithoutAMessage();
        return !::testing::Test::HasFailure();
    });
    EXPECT_FALSE(QFile::exists(lockOf(stateFilePath())));
    EXPECT_FALSE(QFile::exists(lockOf(scoreList())));

    // One just made could yet be old enough: it is not taken, and not waited for.
    ASSERT_TRUE(makeSparse(lockOf(stateFilePath()), kHuge));
    const FileLock young(stateFilePath(), 5s);
    EXPECT_FALSE(young.held());
    EXPECT_EQ(young.failure(), "the lock file \"" + lockOf(stateFilePath()) +
                                   "\" is larger than any lock and too new to be taken over");
    EXPECT_EQ(QFileInfo(lockOf(stateFilePath())).size(), kHuge);
}

// What QLockFile leaves when it is killed while taking over a dead copy's lock blocks no save,
// and goes once it is stale.
struct RemoversLockCase {
    const char* name;
    std::function<void(const QString& path)> leave;
    bool stays;
};

void PrintTo(const RemoversLockCase& c, std::ostream* out) {
    *out << c.name;
}

class RemoversLock : public LockTest, public ::testing::WithParamInterface<RemoversLockCase> {};

TEST_P(RemoversLock, BlocksNoSaveAndGoesOnceStale) {
    ASSERT_TRUE(QDir(home()).mkpath("Pelkor/HighScore"));
    writeStateFile(storedState);
    ASSERT_TRUE(putBytes(scoreList(), scoreFileBytes(fallingList(500))));
    for (const QString& path : {stateFilePath(), scoreList()}) {
        leaveDeadCopysLock(lockOf(path));
        GetParam().leave(lockOf(path) + ".rmlock");
    }
    expectSavedWithoutAMessage();
    for (const QString& path : {stateFilePath(), scoreList()})
        EXPECT_EQ(QFile::exists(lockOf(path) + ".rmlock"), GetParam().stays);
}

INSTANTIATE_TEST_SUITE_P(
    Leftovers, RemoversLock,
    ::testing::Values(RemoversLockCase{"EmptyAndYoung",
                                       [](const QString& path) { putBytes(path, ""); }, true},
                      RemoversLockCase{"EmptyAndOld",
                                       [](const QString& path) {
                                           putBytes(path, "");
                                           age(path, 10);
                                       },
                                       false},
                      RemoversLockCase{"GarbledAndOld",
                                       [](const QString& path) {
                                           putBytes(path, "x\x01y\n");
                                           age(path, 10);
                                       },
                                       false},
                      RemoversLockCase{"OfADeadCopy", leaveDeadCopysLock, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(LockTest, ALiveCopysLockIsWaitedForAndThenClosingReportsItAndChangesNothing) {
    writeStateFile(storedState);
    const AnotherCopy saving([](const AnotherCopy::Keep& keep) {
        const FileLock lock(stateFilePath());
        keep(lock.held());
    });
    ASSERT_TRUE(saving.got());

    const ClosingSave closing = saveStateFile(someValues, 5, germanDay());
    ASSERT_TRUE(closing.failure);
    EXPECT_EQ(closing.failure->message(),
              "Could not write the state file \"" + stateFilePath() +
                  "\": another copy of the game keeps the lock file \"" + lockOf(stateFilePath()) +
                  "\".");
    EXPECT_EQ(stateFileBytes(), storedState);
    EXPECT_TRUE(QFile::exists(lockOf(stateFilePath())));
}

// Older than 30 s and naming a live copy, a held lock looks like one whose process id went to
// another copy since: only its flock keeps the other copies away.
TEST_F(LockTest, AHeldLockIsNeverTakenOverHoweverOld) {
    ASSERT_TRUE(QDir(home()).mkdir("Pelkor"));
    const QString lock = lockOf(stateFilePath());
    const FileLock held(stateFilePath(), kShortWait);
    ASSERT_TRUE(held.held());
    const QByteArray ours = bytesOf(lock);
    age(lock, 60);
    runCopiesAtOnce(1, [&lock](int) {
        const FileLock other(stateFilePath(), kShortWait);
        EXPECT_FALSE(other.held());
        EXPECT_EQ(other.failure(), "another copy of the game keeps the lock file \"" + lock + "\"");
        return !::testing::Test::HasFailure();
    });
    EXPECT_EQ(bytesOf(lock), ours);
}

TEST_F(LockTest, LettingGoLeavesALockThatIsNoLongerThisCopys) {
    ASSERT_TRUE(QDir(home()).mkdir("Pelkor"));
    const QString lock = lockOf(stateFilePath());
    const QByteArray others = "4242\nsomeone\n";
    {
        const FileLock held(stateFilePath(), kShortWait);
        ASSERT_TRUE(held.held());
        // Put in its place by hand, say: whoever did so owns it now.
        ASSERT_TRUE(putBytes(lock + ".new", others));
        ASSERT_EQ(std::rename(QFile::encodeName(lock + ".new").constData(),
                              QFile::encodeName(lock).constData()),
                  0);
    }
    EXPECT_EQ(bytesOf(lock), others);
}

// No wait would help: the folder, not another copy, keeps the lock.
TEST_F(LockTest, AStaleLockTheFolderWillNotLetGoIsReportedAtOnce) {
    ASSERT_TRUE(QDir(home()).mkpath("Pelkor/HighScore"));
    writeStateFile(storedState);
    ASSERT_TRUE(putBytes(scoreList(), scoreFileBytes(fallingList(500))));
    // Write access again, so that the next round can begin and HOME can go.
    const auto letChange = [] {
        for (const QString& folder : {scoreFolder(), dataFolder()})
            QFile::setPermissions(
                folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    };
    const auto atTheEnd = qScopeGuard(letChange);
    struct Leftover {
        const char* name;
        void (*leave)(const QString& path);
    };
    for (const Leftover& leftover : {Leftover{"a dead copy's lock", leaveDeadCopysLock},
                                     Leftover{"an old ownerless lock", leaveOldOwnerlessLock}}) {
        SCOPED_TRACE(leftover.name);
        for (const QString& path : {stateFilePath(), scoreList()}) {
            QFile::remove(lockOf(path));
            leftover.leave(lockOf(path));
        }
        const QByteArray stateLock = bytesOf(lockOf(stateFilePath()));
        const QByteArray scoreLock = bytesOf(lockOf(scoreList()));
        for (const QString& folder : {dataFolder(), scoreFolder()})
            ASSERT_TRUE(
                QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                  QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                                  QFileDevice::ReadOther | QFileDevice::ExeOther));
        runAsOrdinaryUser(home(), [] {
            const QString denied = qt_error_string(EACCES);
            const ClosingSave closing = saveStateFile(someValues, 5, germanDay());
            ASSERT_TRUE(closing.failure);
            EXPECT_EQ(closing.failure->reason, "the lock file \"" + lockOf(stateFilePath()) +
                                                   "\" is stale, but the folder \"" + dataFolder() +
                                                   "\" does not let the game remove it: " + denied);
            EXPECT_EQ(updateScoreFile(scoreList(), kGerman, withAnna),
                      "The high scores cannot be saved to \"" + scoreList() +
                          "\": the lock file \"" + lockOf(scoreList()) +
                          "\" is stale, but the folder \"" + scoreFolder() +
                          "\" does not let the game remove it: " + denied + ".");
        });
        letChange();
        EXPECT_EQ(bytesOf(lockOf(stateFilePath())), stateLock);
        EXPECT_EQ(bytesOf(lockOf(scoreList())), scoreLock);
        EXPECT_TRUE(QFile::exists(lockOf(stateFilePath())));
        EXPECT_TRUE(QFile::exists(lockOf(scoreList())));
        EXPECT_EQ(stateFileBytes(), storedState);
        EXPECT_EQ(bytesOf(scoreList()), scoreFileBytes(fallingList(500)));
    }
}

TEST_F(LockTest, ALockThatCannotBeMadeForWantOfSpaceSaysSo) {
    ASSERT_TRUE(QDir(home()).mkpath("Pelkor/HighScore"));
    writeStateFile(storedState);
    ASSERT_TRUE(putBytes(scoreList(), scoreFileBytes(fallingList(500))));
    // Room for a few bytes only: the lock file's content does not fit.
    const FileSizeLimit limit(8);
    expectLockCannotBeCreated(EFBIG);
    EXPECT_EQ(stateFileBytes(), storedState);
    EXPECT_EQ(bytesOf(scoreList()), scoreFileBytes(fallingList(500)));
}

TEST_F(LockTest, ALockThatCannotBeMadeForWantOfPermissionSaysSo) {
    ASSERT_TRUE(QDir(home()).mkpath("Pelkor/HighScore"));
    writeStateFile(storedState);
    ASSERT_TRUE(putBytes(scoreList(), scoreFileBytes(fallingList(500))));
    for (const QString& folder : {dataFolder(), scoreFolder()})
        ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    runAsOrdinaryUser(home(), [] { expectLockCannotBeCreated(EACCES); });
    for (const QString& folder : {scoreFolder(), dataFolder()})
        QFile::setPermissions(
            folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}  // namespace
}  // namespace pelkor::test
