/*
 * Tests the score list format: 50 ranks, each stored as a name line followed by a points line, 100
 * lines in all. Reads go either through readBytes, which wraps bytes in a QBuffer for readScores,
 * or through readScoreFile on a file in the fixture's temporary folder; writes use writeScoreFile
 * and updateScoreFile. The tests pin down how short files are padded, how points are parsed and
 * when a bad one stops the reading, and the code page conversion. They also cover the size limit,
 * replacing the file through a file beside it, and copies saving at once.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <limits>

#include "foldermademeanwhile.h"
#include "storage/scorefile.h"
#include "support/copies.h"
#include "support/scorebytes.h"

using pelkor::CodePage;
using pelkor::ScoreEntry;
using pelkor::ScoreFileContents;

namespace {

const CodePage kGerman{QLocale(QLocale::German, QLocale::Germany)};
const CodePage kEnglish{QLocale(QLocale::English, QLocale::UnitedStates)};

// Names the source list.txt, which the error checks below look for in quotes.
ScoreFileContents readBytes(const QByteArray& bytes, const CodePage& codePage = kGerman) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return pelkor::readScores(buffer, codePage, QStringLiteral("list.txt"));
}

class ScoreFile : public ::testing::Test {
  protected:
    // Stops the test early if the temporary folder could not be made, since every path() lies
    // inside it.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QString path(const QString& name = QStringLiteral("score.txt")) const {
        return folder.filePath(name);
    }

    QTemporaryDir folder;
};

}  // namespace

TEST_F(ScoreFile, RoundTripKeepsEveryNameAndNumberByteForByte) {
    QList<ScoreEntry> ranks = fallingList(5000);
    // The extremes of qint32, blanks at both ends, an empty name and a tab at rank 50 (index 49)
    // must all survive the round trip.
    ranks[0] = {std::numeric_limits<qint32>::max(), QStringLiteral("  Anna  ")};
    ranks[1] = {4990, QStringLiteral("Jürgen Groß")};
    ranks[2] = {4980, QString()};
    ranks[49] = {std::numeric_limits<qint32>::min(), QStringLiteral("\tlast ")};

    ASSERT_EQ(pelkor::writeScoreFile(path(), ranks, kGerman), QString());
    // Compares with bytes built by scoreFileBytes, so the written form is checked and not only
    // what reads back.
    EXPECT_EQ(bytesOf(path()), scoreFileBytes(ranks));
    const ScoreFileContents back = pelkor::readScoreFile(path(), kGerman);
    EXPECT_TRUE(back.whole()) << back.error.toStdString();
    EXPECT_EQ(back.ranks, ranks);
}

TEST_F(ScoreFile, EmptyRanksAreWrittenAsAnEmptyLineAndZero) {
    ASSERT_EQ(pelkor::writeScoreFile(path(), {{12, QStringLiteral("Anna")}}, kGerman), QString());
    // Rank 1 holds the one entry; each of ranks 2 to 50 is an empty name line followed by a 0
    // points line.
    QByteArray expected = "Anna\n12\n";
    for (int rank = 2; rank <= 50; ++rank)
        expected += "\n0\n";
    EXPECT_EQ(bytesOf(path()), expected);
}

TEST_F(ScoreFile, MissingFileIsAnEmptyListAndStaysMissing) {
    const ScoreFileContents contents = pelkor::readScoreFile(path(), kGerman);
    EXPECT_TRUE(contents.whole());
    EXPECT_EQ(contents.ranks, QList<ScoreEntry>(50));
    // Reading must not create a file it did not find.
    EXPECT_FALSE(QFile::exists(path()));
}

TEST(ScoreFileReading, ShortFileGivesEmptyRanksWhereItEnds) {
    const ScoreFileContents contents = readBytes("Anna\n17\nBert\n");
    EXPECT_TRUE(contents.whole());
    ASSERT_EQ(contents.ranks.size(), 50);
    EXPECT_EQ(contents.ranks[0], (ScoreEntry{17, QStringLiteral("Anna")}));
    // Bert's points line is missing, so his points are 0; the same holds for Cleo, whose file has
    // no final newline.
    EXPECT_EQ(contents.ranks[1], (ScoreEntry{0, QStringLiteral("Bert")}));
    for (int rank = 3; rank <= 50; ++rank)
        EXPECT_EQ(contents.ranks[rank - 1], ScoreEntry{}) << rank;
    EXPECT_EQ(readBytes("").ranks, QList<ScoreEntry>(50));
    EXPECT_EQ(readBytes("Cleo").ranks[0], (ScoreEntry{0, QStringLiteral("Cleo")}));
}

TEST(ScoreFileReading, PointsAreTrimmedOfBlanksAndControlCharacters) {
    const struct {
        QByteArray line;
        qint32 points;
    } cases[] = {
        {" 42 ", 42},
        {"\t42\t", 42},
        {"   ", 0},
        {"", 0},
        {"\x01 -7 \x7f", -7},
        {"+8", 8},
        {"007", 7},
        {"2147483647", std::numeric_limits<qint32>::max()},
        {"-2147483648", std::numeric_limits<qint32>::min()},
    };
    // Each case is the points line of rank 1; blanks and control characters such as \x01 and \x7f
    // are stripped, a blank line counts as 0, and a sign or leading zeros are accepted.
    for (const auto& c : cases) {
        const ScoreFileContents contents = readBytes("Anna\n" + c.line + "\n");
        EXPECT_TRUE(contents.whole()) << c.line.toStdString();
        EXPECT_EQ(contents.ranks.value(0).points, c.points) << c.line.toStdString();
    }
}

TEST(ScoreFileReading, NameLinesKeepTheirBlanks) {
    const ScoreFileContents contents = readBytes("  Anna \n5\n \n6\n");
    EXPECT_EQ(contents.ranks.value(0).name, QStringLiteral("  Anna "));
    EXPECT_EQ(contents.ranks.value(1).name, QStringLiteral(" "));
}

TEST(ScoreFileReading, PointsThatAreNoNumberStopTheReadingAndNameFileAndLine) {
    // Each case is outside the qint32 range or is not a plain decimal number once trimmed.
    const QByteArray cases[] = {
        "abc",     "4 2",  "12abc",      "-",           "+",
        "--3",     "0x10", "2147483648", "-2147483649", "99999999999999999999",
        "\xd9\xa1"};
    for (const QByteArray& bad : cases) {
        SCOPED_TRACE(bad.toStdString());
        const ScoreFileContents contents = readBytes("Anna\n30\nBert\n20\nCleo\n" + bad + "\n");
        EXPECT_FALSE(contents.whole());
        EXPECT_TRUE(contents.error.contains(QStringLiteral("\"list.txt\"")));
        EXPECT_TRUE(contents.error.contains(QStringLiteral("line 6 ")));
        ASSERT_EQ(contents.ranks.size(), 2);
        EXPECT_EQ(contents.ranks[1], (ScoreEntry{20, QStringLiteral("Bert")}));
    }
}

TEST(ScoreFileReading, CarriageReturnsAreNeverPartOfALine) {
    QList<ScoreEntry> ranks = fallingList(900);
    ranks[3].name = QStringLiteral("Jürgen ");
    QByteArray windowsLines = scoreFileBytes(ranks);
    windowsLines.replace("\n", "\r\n");
    EXPECT_EQ(readBytes(windowsLines).ranks, ranks);
    // A carriage return is dropped anywhere in a line, not only at its end: An\rna becomes Anna
    // and 1\r2 becomes 12.
    EXPECT_EQ(readBytes("An\rna\r\n1\r2\n").ranks.value(0),
              (ScoreEntry{12, QStringLiteral("Anna")}));
}

TEST(ScoreFileReading, LinesAfterTheHundredthAreNeverRead) {
    const QList<ScoreEntry> ranks = fallingList(900);
    const ScoreFileContents contents = readBytes(scoreFileBytes(ranks) + "Extra\nnot a number\n");
    EXPECT_TRUE(contents.whole());
    EXPECT_EQ(contents.ranks, ranks);
}

// A device that breaks down after its first bytes, as a failing disk would.
class BrokenDevice : public QIODevice {
  public:
    BrokenDevice() { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    // Reporting bytes beyond the buffered ones keeps atEnd() false, so a reader asks for more and
    // reaches the failing read.
    qint64 bytesAvailable() const override { return 1000 + QIODevice::bytesAvailable(); }

  protected:
    qint64 readData(char* data, qint64 maxSize) override {
        if (served_) {
            setErrorString(QStringLiteral("the disk went away"));
            return -1;
        }
        served_ = true;
        // One complete rank, then a second name cut off before its line ends.
        const QByteArray first = "Anna\n30\nBe";
        const qint64 size = std::min<qint64>(maxSize, first.size());
        std::copy_n(first.constData(), size, data);
        return size;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    bool served_ = false;
};

TEST(ScoreFileReading, ADeviceThatFailsGivesAnErrorAndTheRanksBeforeIt) {
    BrokenDevice device;
    const ScoreFileContents contents =
        pelkor::readScores(device, kGerman, QStringLiteral("broken.txt"));
    EXPECT_FALSE(contents.whole());
    EXPECT_TRUE(contents.error.contains(QStringLiteral("\"broken.txt\"")));
    // At most Anna's rank comes back; whether it does depends on how much the reader took in
    // before the failure.
    EXPECT_LE(contents.ranks.size(), 1);
}

TEST_F(ScoreFile, AFileOfTheOldGameReadsExactlyAndIsWrittenBackUnchanged) {
    // Windows-1252: ü E4... as the old game wrote it under a German locale.
    QByteArray old = "J\xfcrgen\n2400\n\xc4nne \n1800\nGro\xdf\n1800\n \xe9t\xe9\n-30\n";
    for (int rank = 5; rank <= 50; ++rank)
        old += "\n0\n";
    ASSERT_TRUE(putBytes(path(), old));

    const ScoreFileContents contents = pelkor::readScoreFile(path(), kGerman);
    ASSERT_TRUE(contents.whole()) << contents.error.toStdString();
    EXPECT_EQ(contents.ranks[0], (ScoreEntry{2400, QStringLiteral("Jürgen")}));
    // Leading and trailing blanks in names are kept as read.
    EXPECT_EQ(contents.ranks[1], (ScoreEntry{1800, QStringLiteral("Änne ")}));
    EXPECT_EQ(contents.ranks[2], (ScoreEntry{1800, QStringLiteral("Groß")}));
    EXPECT_EQ(contents.ranks[3], (ScoreEntry{-30, QStringLiteral(" été")}));

    const QString again = path(QStringLiteral("again.txt"));
    ASSERT_EQ(pelkor::writeScoreFile(again, contents.ranks, kGerman), QString());
    EXPECT_EQ(bytesOf(again), old);
}

TEST_F(ScoreFile, NamesAreWrittenInTheLocalesCodePage) {
    const struct {
        const char* what;
        CodePage codePage;
        QString name;
        QByteArray bytes;
    } cases[] = {
        {"German", kGerman, QStringLiteral("Jürgen Äß"), "J\xfcrgen \xc4\xdf"},
        {"English", kEnglish, QStringLiteral("Jürgen Äß"), "J\xfcrgen \xc4\xdf"},
        {"English, outside the code page", kEnglish, QStringLiteral("Łukasz"), "?ukasz"},
        {"Polish", CodePage(QLocale(QLocale::Polish)), QStringLiteral("Łukasz"), "\xa3ukasz"},
    };
    // A character the code page cannot hold becomes a question mark, as in the English case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(pelkor::writeScoreFile(path(), {{10, c.name}}, c.codePage), QString());
        // Rank 2 is empty, so every file starts with the name, 10 points, an empty name line and
        // 0.
        EXPECT_TRUE(bytesOf(path()).startsWith(c.bytes + "\n10\n\n0\n"));
    }
}

TEST_F(ScoreFile, NameWithLineBreaksStaysOnOneLine) {
    const QList<ScoreEntry> ranks = {
        {10, QStringLiteral("Anna\nBerg")},
        {9, QStringLiteral("Eva\r\n")},
        {8, QStringLiteral("Li") + QChar(0x2028) + QStringLiteral("Ko")}};
    ASSERT_EQ(pelkor::writeScoreFile(path(), ranks, kEnglish), QString());
    const QByteArray bytes = bytesOf(path());
    EXPECT_EQ(bytes.count('\n'), 100);
    EXPECT_FALSE(bytes.contains('\r'));
    // Each break becomes one space, with \r\n counted as a single break, so Eva\r\n gives Eva and
    // one space; exactly 100 newlines means every name still took one line.
    EXPECT_TRUE(bytes.startsWith("Anna Berg\n10\nEva \n9\nLi Ko\n8\n"));
}

TEST_F(ScoreFile, WritingCreatesMissingFoldersAndLeavesNothingElseBehind) {
    const QString nested = folder.filePath(QStringLiteral("Pelkor/HighScore/Dscore3.txt"));
    ASSERT_EQ(pelkor::writeScoreFile(nested, fallingList(300), kGerman), QString());
    // Both missing folders above the file are made by the first write.
    EXPECT_EQ(bytesOf(nested), scoreFileBytes(fallingList(300)));
    // Replacing goes through a file beside it that must not stay.
    ASSERT_EQ(pelkor::writeScoreFile(nested, fallingList(700), kGerman), QString());
    EXPECT_EQ(bytesOf(nested), scoreFileBytes(fallingList(700)));
    // Only the target is left after the second write replaced it.
    EXPECT_EQ(QDir(folder.filePath(QStringLiteral("Pelkor/HighScore"))).entryList(QDir::Files),
              QStringList{QStringLiteral("Dscore3.txt")});
}

TEST_F(ScoreFile, FailedWriteNamesTheFileAndTheReason) {
    // A plain file where the folder should be: no folder can be made there, not even by root.
    ASSERT_TRUE(putBytes(path(QStringLiteral("HighScore")), "in the way"));
    const QString target = path(QStringLiteral("HighScore/score.txt"));
    const QString error = pelkor::writeScoreFile(target, fallingList(300), kGerman);
    EXPECT_TRUE(error.contains(QLatin1Char('"') + target + QLatin1Char('"')))
        << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("cannot be created"))) << error.toStdString();
    // The file in the way keeps its content.
    EXPECT_EQ(bytesOf(path(QStringLiteral("HighScore"))), QByteArray("in the way"));
}

TEST_F(ScoreFile, AFolderInPlaceOfTheFileIsAFailedWriteAndLeftAlone) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("score.txt")));
    const QString error = pelkor::writeScoreFile(path(), fallingList(300), kGerman);
    // The message quotes the path and follows it with a colon and the reason; the folder stays a
    // folder.
    EXPECT_TRUE(error.contains(QLatin1Char('"') + path() + QLatin1String("\": ")))
        << error.toStdString();
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

// --- a list larger than any the game writes ---

TEST_F(ScoreFile, AFileLargerThanAnyListIsRefusedAndLeftAsItIs) {
    // Fifty names that fill the file to the byte: the largest list the game reads.
    QList<ScoreEntry> longNames = fallingList(900);
    // Bytes of the list with its base names; spare is what the names may still add before reaching
    // the limit.
    const qsizetype fixed = scoreFileBytes(fallingList(900)).size();
    const qsizetype spare = pelkor::kLargestScoreFile - fixed;
    for (int rank = 0; rank < 50; ++rank)
        longNames[rank].name += QString(spare / 50 + (rank < spare % 50 ? 1 : 0), QLatin1Char('x'));
    const QByteArray largest = scoreFileBytes(longNames);
    ASSERT_EQ(largest.size(), pelkor::kLargestScoreFile);
    ASSERT_TRUE(putBytes(path(), largest));
    // A file of exactly kLargestScoreFile bytes is still read.
    EXPECT_TRUE(pelkor::readScoreFile(path(), kGerman).whole());

    // One byte over the limit, and 300 MiB, since 300 shifted left by 20 is 314572800 bytes.
    for (const qint64 size : {pelkor::kLargestScoreFile + 1, qint64{300} << 20}) {
        SCOPED_TRACE(size);
        {
            QFile file(path());
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.resize(size));  // sparse: no disk needed
        }
        const ScoreFileContents contents = pelkor::readScoreFile(path(), kGerman);
        EXPECT_FALSE(contents.whole());
        // A file that is too large yields no ranks at all, not a partial list.
        EXPECT_TRUE(contents.ranks.isEmpty());
        EXPECT_EQ(contents.error, "The score file \"" + path() +
                                      "\" cannot be read: it is larger than 64 KiB, larger than "
                                      "any list the game writes.");
        // The update gives the same error and, as the size check after it shows, does not rewrite
        // the file.
        EXPECT_EQ(pelkor::updateScoreFile(path(), kGerman,
                                          [](const QList<ScoreEntry>& ranks) { return ranks; }),
                  contents.error);
        EXPECT_EQ(QFileInfo(path()).size(), size);
    }
}

TEST_F(ScoreFile, AListThatWouldNotReadBackIsNotWritten) {
    ASSERT_EQ(pelkor::writeScoreFile(path(), fallingList(900), kGerman), QString());
    QList<ScoreEntry> ranks = fallingList(900);
    // A 70000-character name pushes the written list past the limit.
    ranks[0].name = QString(70'000, QLatin1Char('A'));
    const QString error = pelkor::writeScoreFile(path(), ranks, kGerman);
    EXPECT_TRUE(error.startsWith("The high scores cannot be saved to \"" + path() + "\": "))
        << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("larger than 64 KiB"))) << error.toStdString();
    // The refused write leaves the earlier file as it was.
    EXPECT_EQ(bytesOf(path()), scoreFileBytes(fallingList(900)));
}

// --- two copies of the game saving ---

TEST_F(ScoreFile, AFolderThatAnotherCopyMakesAtTheSameMomentIsNoFailure) {
    const QString list = path(QStringLiteral("Pelkor/HighScore/score.txt"));
    for (const QString& folderName :
         {QStringLiteral("Pelkor"), QStringLiteral("Pelkor/HighScore")}) {
        SCOPED_TRACE(folderName.toStdString());
        // Each round removes Pelkor, so the update has to make both folders; race targets one of
        // them.
        ASSERT_TRUE(QDir(path(QStringLiteral("Pelkor"))).removeRecursively());
        const pelkor::test::FolderMadeMeanwhile race(path(folderName));
        EXPECT_EQ(pelkor::updateScoreFile(list, kGerman,
                                          [](QList<ScoreEntry> ranks) {
                                              ranks.prepend({70, QStringLiteral("Anna")});
                                              return ranks;
                                          }),
                  QString());
        // Without this check, a round where the clash did not occur would pass without testing it.
        EXPECT_TRUE(race.happened());
        EXPECT_EQ(pelkor::readScoreFile(list, kGerman).ranks.value(0),
                  (ScoreEntry{70, QStringLiteral("Anna")}));
    }
}

TEST_F(ScoreFile, CopiesSavingAtTheSameTimeLoseNoEntry) {
    constexpr int kCopies = 6;
    constexpr int kEntries = 5;
    const QString list = path(QStringLiteral("Pelkor/HighScore/score.txt"));
    runCopiesAtOnce(kCopies, [&list](int copy) {
        bool saved = true;
        for (int entry = 0; entry < kEntries; ++entry) {
            // Points differ for each copy and entry, for example 205 for copy 2's fifth entry, so
            // no two saved entries are equal.
            const ScoreEntry mine{copy * 100 + entry + 1, QStringLiteral("Copy %1").arg(copy)};
            // The update comes before the && so that it runs even after an earlier save has
            // failed.
            saved = pelkor::updateScoreFile(list, kGerman,
                                            [&mine](QList<ScoreEntry> ranks) {
                                                ranks.prepend(mine);
                                                return ranks;
                                            })
                        .isEmpty() &&
                    saved;
        }
        return saved;
    });
    const ScoreFileContents contents = pelkor::readScoreFile(list, kGerman);
    ASSERT_TRUE(contents.whole());
    const auto entries = std::count_if(contents.ranks.cbegin(), contents.ranks.cend(),
                                       [](const ScoreEntry& entry) { return entry.points > 0; });
    // The 30 entries fit in the 50 ranks, so every save must have kept the entries saved before
    // it; the ranks with positive points count them.
    EXPECT_EQ(entries, kCopies * kEntries);
    // Hidden files are listed too, so no helper file may remain beside the list.
    EXPECT_EQ(QDir(QFileInfo(list).path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("score.txt")});
}
