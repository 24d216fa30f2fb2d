// Players who share one high-score list or one state file through links, each from a HOME of
// their own: every path to the file takes the one lock beside the file itself, so copies of the
// game saving at once from either HOME lose no entry and no run.
#include "statefile_fixture.h"

#include "storage/paths.h"
#include "storage/scorefile.h"
#include "support/copies.h"
#include "support/scorebytes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <algorithm>

namespace pelkor::test {
namespace {

const CodePage kGerman{QLocale(QLocale::German, QLocale::Germany)};
constexpr int kCopiesInEachHome = 8;
constexpr int kSavesByEachCopy = 3;
constexpr int kCopies = 2 * kCopiesInEachHome;

// Where a HOME's file leads.
enum class Leads {
    nowhere,      // the HOME holds the file itself
    toShared,     // a link to the file in a folder of neither HOME
    toFirstHome,  // a link, relative, to the first HOME's file, itself a link or not
};

struct Sharing {
    const char* name;
    Leads first;
    Leads second;
};

void PrintTo(const Sharing& sharing, std::ostream* out) {
    *out << sharing.name;
}

// The ranks as a reader compares them, one "points name" a rank.
QStringList shown(const QList<ScoreEntry>& ranks) {
    QStringList lines;
    for (const ScoreEntry& entry : ranks)
        lines += QString::number(entry.points) + ' ' + entry.name;
    return lines;
}

// A new entry at its rank, below those with as many points, as the game ranks one.
QList<ScoreEntry> ranked(QList<ScoreEntry> ranks, const ScoreEntry& entry) {
    const auto below = std::find_if(ranks.begin(), ranks.end(), [&entry](const ScoreEntry& rank) {
        return rank.points < entry.points;
    });
    ranks.insert(below, entry);
    return ranks.mid(0, kScoreRanks);
}

// Each copy's entries and runs differ from every other's, so that a lost one shows.
int saveNumber(int copy, int save) {
    return copy * kSavesByEachCopy + save;
}

ScoreEntry entryOf(int copy, int save) {
    return {100 + saveNumber(copy, save), QStringLiteral("Copy %1 save %2").arg(copy).arg(save)};
}

class SharedFiles : public StateFileTest, public ::testing::WithParamInterface<Sharing> {
  protected:
    void SetUp() override {
        StateFileTest::SetUp();
        for (const char* folder : {"h1", "h2", "shared"})
            ASSERT_TRUE(QDir(home()).mkdir(folder));
    }

    // The copies 0 to 7 run in the first HOME, the others in the second.
    QString homeOf(int copy) const { return home() + (copy < kCopiesInEachHome ? "/h1" : "/h2"); }

    // Lays out the file at `inHome` below both HOMEs as the case says; answers the one real file,
    // which holds `bytes`.
    QString share(const QString& inHome, const QByteArray& bytes) const {
        const QString first = home() + "/h1/" + inHome;
        const QString second = home() + "/h2/" + inHome;
        const QString shared = home() + "/shared/" + QFileInfo(inHome).fileName();
        QString real = GetParam().first == Leads::nowhere ? first : shared;
        const auto place = [&](const QString& path, Leads leads) {
            if (!QDir().mkpath(QFileInfo(path).path()))
                return false;
            const QString target = leads == Leads::toShared ? shared
                                   : leads == Leads::toFirstHome
                                       ? QDir(QFileInfo(path).path()).relativeFilePath(first)
                                       : QString();
            return target.isEmpty() || ::symlink(QFile::encodeName(target).constData(),
                                                 QFile::encodeName(path).constData()) == 0;
        };
        if (!place(first, GetParam().first) || !place(second, GetParam().second) ||
            !putBytes(real, bytes))
            ADD_FAILURE() << "cannot lay out " << inHome.toStdString();
        return real;
    }

    // Every entry in the scratch folder, links not followed, each link with its target.
    QStringList entries() const {
        QStringList found;
        for (QDirIterator it(home(),
                             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString path = it.next();
            found += QDir(home()).relativeFilePath(path) +
                     (it.fileInfo().isSymLink() ? " -> " + it.fileInfo().symLinkTarget() : "");
        }
        found.sort();
        return found;
    }
};

TEST_P(SharedFiles, CopiesSavingScoresFromBothHomesAtOnceLoseNoEntry) {
    const QList<ScoreEntry> atStart{{5000, "Anna"}, {10, "Ben"}};
    const QString list = share("Pelkor/HighScore/score.txt", scoreFileBytes(atStart));
    const QStringList laidOut = entries();

    runCopiesAtOnce(kCopies, [this](int copy) {
        qputenv("HOME", QFile::encodeName(homeOf(copy)));
        bool saved = true;
        for (int save = 0; save < kSavesByEachCopy; ++save) {
            const ScoreEntry entry = entryOf(copy, save);
            const QString failure = updateScoreFile(
                scoreFolder() + "/score.txt", kGerman,
                [&entry](const QList<ScoreEntry>& onDisk) { return ranked(onDisk, entry); });
            saved = failure.isEmpty() && saved;
        }
        return saved;
    });

    // All 48 between Anna and Ben, the highest first: the list is exactly full.
    QList<ScoreEntry> expected = atStart;
    for (int copy = 0; copy < kCopies; ++copy)
        for (int save = 0; save < kSavesByEachCopy; ++save)
            expected = ranked(expected, entryOf(copy, save));
    ASSERT_EQ(expected.size(), kScoreRanks);
    const ScoreFileContents after = readScoreFile(list, kGerman);
    ASSERT_TRUE(after.whole()) << after.error.toStdString();
    EXPECT_EQ(shown(after.ranks), shown(expected));
    // No lock and no temporary file stays, and every link still leads where it did.
    EXPECT_EQ(entries(), laidOut);
}

TEST_P(SharedFiles, CopiesClosingFromBothHomesAtOnceLoseNoRun) {
    const QString stateFile =
        share("Pelkor/pelkor.ini", "1\n2\n30\n1\n1\n0\n100\nxxxx\n12.12.26\n0\n420\n580\n");
    const QStringList laidOut = entries();
    // Every copy started on the total of 100.
    const StateValues closing{10, 20, 30, 1, 1, 100, 4, 420, 580};

    runCopiesAtOnce(kCopies, [this, &closing](int copy) {
        qputenv("HOME", QFile::encodeName(homeOf(copy)));
        bool saved = true;
        for (int save = 0; save < kSavesByEachCopy; ++save) {
            const ClosingSave done =
                saveStateFile(closing, 1 + saveNumber(copy, save), germanDay());
            saved = !done.failure && !done.unreadable && saved;
        }
        return saved;
    });

    // Runs of 1 to 48 seconds: 1176 in all.
    StateValues expected = closing;
    expected.totalPlayTime = 100 + 1176;
    EXPECT_EQ(parseStateFile(bytesOf(stateFile), germanDay()),
              (StoredState{expected, std::nullopt}));
    EXPECT_EQ(entries(), laidOut);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, SharedFiles,
    ::testing::Values(Sharing{"BothHomesLinkToAFileOfNeither", Leads::toShared, Leads::toShared},
                      Sharing{"OneHomeLinksToTheOthersFile", Leads::nowhere, Leads::toFirstHome},
                      Sharing{"OneHomeLinksToTheOthersLink", Leads::toShared, Leads::toFirstHome}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace pelkor::test
