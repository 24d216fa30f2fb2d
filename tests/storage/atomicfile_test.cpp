// Replacing a file in one step: a failed write keeps the old file, and what killed saves left
// behind goes at the next save in that folder.
#include "storage/atomicfile.h"
#include "storage/filelock.h"
#include "storage/fileplace.h"
#include "support/filesizelimit.h"
#include "support/ordinaryuser.h"
#include "support/scorebytes.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>

namespace {

// Each test gets its own temporary folder. entries() lists every name in it, hidden ones included,
// sorted so the lists can be compared directly.
class AtomicFile : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QString path(const QString& name) const { return folder.filePath(name); }
    QStringList entries() const {
        QStringList names =
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        names.sort();
        return names;
    }

    QTemporaryDir folder;
};

mode_t permissionsOf(const QString& path) {
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    // Keeps the permission and special bits and drops the file-type bits.
    return status.st_mode & 07777;
}

TEST_F(AtomicFile, AWriteThatFailsHalfwayLeavesTheOldFileWhole) {
    const QString file = path("pelkor.ini");
    ASSERT_TRUE(putBytes(file, "10\n20\n30\n1\n1\n0\n0\nxxxx\n\n0\n420\n580\n"));
    QString reason;
    {
        // The limit lasts only until the closing brace, so the checks below run without it. The
        // 200-byte write must fail, and the old file must be left whole with no temporary file
        // beside it.
        const FileSizeLimit limit(10);
        reason = pelkor::replaceFile(file, QByteArray(200, '7'));
    }
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(bytesOf(file), "10\n20\n30\n1\n1\n0\n0\nxxxx\n\n0\n420\n580\n");
    EXPECT_EQ(entries(), QStringList({"pelkor.ini"}));
}

TEST_F(AtomicFile, TemporaryFilesLeftByKilledSavesAreRemovedAndNothingElse) {
    const QDateTime longAgo = QDateTime::currentDateTimeUtc().addSecs(-3600);
    const auto leave = [this, &longAgo](const QString& name, bool old) {
        ASSERT_TRUE(putBytes(path(name), "half a list"));
        if (old) {
            QFile file(path(name));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
        }
    };
    // This file's: its lock is held, so any age goes.
    leave(".pelkor-save.score.txt.a1B2c3", false);
    // Another list's, long left: goes; maybe a save in progress: stays.
    leave(".pelkor-save.k1score.txt.Zz9Yy8", true);
    leave(".pelkor-save.s2score.txt.Qq1Ww2", false);
    // Not a name the game makes, or not for one of its files.
    leave(".pelkor-save.score.txt.toolong7", true);
    leave(".pelkor-save.notes.txt.a1B2c3", true);
    leave(".pelkor-save.score.txt", true);
    // The player's own, named like the temporary files of other programs.
    leave("score.txt.a1B2c3", true);
    leave("k1score.txt.saved1", true);
    leave("score.txt.backup", true);
    // A symbolic link named like a leftover of the score2.txt sibling. It stays, and so does the
    // file it points to.
    ASSERT_TRUE(QFile::link(path("score.txt.backup"), path(".pelkor-save.score2.txt.LnK123")));

    // The names removed below show the rule. A name goes only when it is ".pelkor-save." plus a
    // sibling name plus a dot and six characters, and only when it belongs to the file being saved
    // (at any age) or is an old one from another sibling. Names with an eight-character suffix, no
    // suffix, a file outside the sibling list, or no prefix all stay.
    const QStringList siblings = {"score.txt", "k1score.txt", "s2score.txt", "score2.txt"};
    ASSERT_EQ(pelkor::replaceFile(path("score.txt"), "list\n", siblings), QString());
    EXPECT_EQ(entries(),
              QStringList({".pelkor-save.notes.txt.a1B2c3", ".pelkor-save.s2score.txt.Qq1Ww2",
                           ".pelkor-save.score.txt", ".pelkor-save.score.txt.toolong7",
                           ".pelkor-save.score2.txt.LnK123", "k1score.txt.saved1", "score.txt",
                           "score.txt.a1B2c3", "score.txt.backup"}));
    EXPECT_EQ(bytesOf(path("score.txt")), "list\n");
}

TEST_F(AtomicFile, ANewFileGetsWhatAnyNewFileGetsAndAReplacedOneKeepsItsPermissions) {
    // umask can only be read by setting it, so the old mask is put straight back.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ASSERT_EQ(pelkor::replaceFile(path("new.txt"), "new\n"), QString());
    // With the common mask 022 this expects 0644.
    EXPECT_EQ(permissionsOf(path("new.txt")), 0666 & ~mask);

    ASSERT_TRUE(putBytes(path("kept.txt"), "old\n"));
    ASSERT_EQ(::chmod(QFile::encodeName(path("kept.txt")).constData(), 0604), 0);
    ASSERT_EQ(pelkor::replaceFile(path("kept.txt"), "new\n"), QString());
    EXPECT_EQ(permissionsOf(path("kept.txt")), mode_t{0604});
    EXPECT_EQ(bytesOf(path("kept.txt")), "new\n");
}

TEST_F(AtomicFile, AFileTheOwnerMadeReadOnlyIsLeftAsItIs) {
    ASSERT_TRUE(putBytes(path("score.txt"), "mine\n"));
    ASSERT_EQ(::chmod(QFile::encodeName(path("score.txt")).constData(), 0444), 0);
    // The checks run in the callback, under an ordinary user, for whom mode 0444 denies writing.
    // The expected reason is the system's text for EACCES, and no temporary file may be left
    // behind.
    runAsOrdinaryUser(folder.path(), [this] {
        EXPECT_EQ(pelkor::replaceFile(path("score.txt"), "list\n"), qt_error_string(EACCES));
        EXPECT_EQ(bytesOf(path("score.txt")), "mine\n");
        EXPECT_EQ(entries(), QStringList({"score.txt"}));
    });
}

TEST_F(AtomicFile, AFileWithTheLongestNameAFileMayHaveIsReplacedToo) {
    // 255 characters is the usual limit for a single name on common Linux file systems.
    const QString name(255, QLatin1Char('n'));
    ASSERT_TRUE(putBytes(path(name), "old\n"));
    ASSERT_EQ(pelkor::replaceFile(path(name), "new\n"), QString());
    EXPECT_EQ(bytesOf(path(name)), "new\n");
    EXPECT_EQ(entries(), QStringList({name}));
}

// Only what was found is replaced: a file changed since, or one that has come where there was
// none, is somebody else's and stays.
TEST_F(AtomicFile, WhatCameToStandThereSinceTheLookStays) {
    ASSERT_TRUE(putBytes(path("kept.txt"), "old\n"));
    // findFile records each place as it is now. replaceFile given a FilePlace then refuses when
    // the file has changed, or has appeared where there was none.
    const pelkor::FilePlace existing = pelkor::findFile(path("kept.txt"));
    const pelkor::FilePlace missing = pelkor::findFile(path("new.txt"));
    ASSERT_TRUE(putBytes(path("kept.txt"), "changed by hand\n"));
    ASSERT_TRUE(putBytes(path("new.txt"), "made meanwhile\n"));

    const QString changed = QStringLiteral("the file changed while the game was saving it");
    EXPECT_EQ(pelkor::replaceFile(existing, "list\n"), changed);
    EXPECT_EQ(pelkor::replaceFile(missing, "list\n"), changed);
    EXPECT_EQ(bytesOf(path("kept.txt")), "changed by hand\n");
    EXPECT_EQ(bytesOf(path("new.txt")), "made meanwhile\n");
    EXPECT_EQ(entries(), QStringList({"kept.txt", "new.txt"}));
}

// Another copy saving a sibling holds that sibling's lock: its file on the way stays, however old.
TEST_F(AtomicFile, ASiblingsLeftoverStaysWhileItsLockIsHeld) {
    // This leftover belongs to the k1score.txt sibling and is backdated by an hour, so only the
    // held lock keeps it in place.
    const QString leftover = path(".pelkor-save.k1score.txt.Zz9Yy8");
    ASSERT_TRUE(putBytes(leftover, "half a list"));
    QFile file(leftover);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
    file.close();
    const QStringList siblings = {"score.txt", "k1score.txt"};
    {
        const pelkor::FileLock saving(path("k1score.txt"));
        ASSERT_TRUE(saving.held());
        ASSERT_EQ(pelkor::replaceFile(path("score.txt"), "list\n", siblings), QString());
        EXPECT_TRUE(QFile::exists(leftover));
    }
    // Once the lock is released at the closing brace, the next save removes the leftover.
    ASSERT_EQ(pelkor::replaceFile(path("score.txt"), "list\n", siblings), QString());
    EXPECT_FALSE(QFile::exists(leftover));
    EXPECT_EQ(entries(), QStringList({"score.txt"}));
}

}  // namespace
