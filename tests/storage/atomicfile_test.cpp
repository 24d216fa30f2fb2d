// Replacing a file in one step: a failed write keeps the old file, and what killed saves left
// behind goes at the next save in that folder.
#include "storage/atomicfile.h"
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
    return status.st_mode & 07777;
}

TEST_F(AtomicFile, AWriteThatFailsHalfwayLeavesTheOldFileWhole) {
    const QString file = path("pelkor.ini");
    ASSERT_TRUE(putBytes(file, "10\n20\n30\n1\n1\n0\n0\nxxxx\n\n0\n420\n580\n"));
    QString reason;
    {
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
    ASSERT_TRUE(QFile::link(path("score.txt.backup"), path(".pelkor-save.score2.txt.LnK123")));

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
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ASSERT_EQ(pelkor::replaceFile(path("new.txt"), "new\n"), QString());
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
    runAsOrdinaryUser(folder.path(), [this] {
        EXPECT_EQ(pelkor::replaceFile(path("score.txt"), "list\n"), qt_error_string(EACCES));
        EXPECT_EQ(bytesOf(path("score.txt")), "mine\n");
        EXPECT_EQ(entries(), QStringList({"score.txt"}));
    });
}

TEST_F(AtomicFile, AFileWithTheLongestNameAFileMayHaveIsReplacedToo) {
    const QString name(255, QLatin1Char('n'));
    ASSERT_TRUE(putBytes(path(name), "old\n"));
    ASSERT_EQ(pelkor::replaceFile(path(name), "new\n"), QString());
    EXPECT_EQ(bytesOf(path(name)), "new\n");
    EXPECT_EQ(entries(), QStringList({name}));
}

}  // namespace
