// Replacing a file in one step: a failed write keeps the old file, and what killed saves left
// behind goes at the next save in that folder.
#include "storage/atomicfile.h"
#include "support/filesizelimit.h"
#include "support/scorebytes.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

TEST_F(AtomicFile, TemporaryFilesLeftByKilledSavesAreRemoved) {
    const QDateTime longAgo = QDateTime::currentDateTimeUtc().addSecs(-3600);
    const auto leave = [this, &longAgo](const QString& name, bool old) {
        ASSERT_TRUE(putBytes(path(name), "half a list"));
        if (old) {
            QFile file(path(name));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
        }
    };
    leave("score.txt.a1B2c3", false);    // this file's: its lock is held, so any age goes
    leave("k1score.txt.Zz9Yy8", true);   // another list's, long left: goes
    leave("s2score.txt.Qq1Ww2", false);  // another list's, maybe a save in progress: stays
    leave("score.txt.toolong7", true);   // not a name QSaveFile makes
    leave("notes.txt.a1B2c3", true);     // not one of the game's files
    ASSERT_TRUE(QFile::link(path("notes.txt.a1B2c3"), path("score2.txt.LnK123")));

    const QStringList siblings = {"score.txt", "k1score.txt", "s2score.txt", "score2.txt"};
    ASSERT_EQ(pelkor::replaceFile(path("score.txt"), "list\n", siblings), QString());
    EXPECT_EQ(entries(), QStringList({"notes.txt.a1B2c3", "s2score.txt.Qq1Ww2", "score.txt",
                                      "score.txt.toolong7", "score2.txt.LnK123"}));
    EXPECT_EQ(bytesOf(path("score.txt")), "list\n");
}

}  // namespace
