// Reading a score list, refusing a huge file where a list belongs, the save at closing and a
// score save.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include "storage/paths.h"
#include "storage/scorefile.h"
#include "storage/statefile.h"

namespace pelkor {
namespace {

const CodePage kGerman{QLocale(QLocale::German, QLocale::Germany)};

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

QList<ScoreEntry> fullList() {
    QList<ScoreEntry> ranks;
    for (int rank = 1; rank <= kScoreRanks; ++rank)
        ranks += {5000 - 10 * rank, QStringLiteral("Player %1").arg(rank)};
    return ranks;
}

// "Statistik" on a list as the game writes it.
void BM_ReadFullScoreList(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("score.txt"));
    writeScoreFile(path, fullList(), kGerman);
    for (auto _ : state)
        benchmark::DoNotOptimize(readScoreFile(path, kGerman));
}
BENCHMARK(BM_ReadFullScoreList);

// "Statistik" on 300 MB where a list belongs: refused from its size, nothing read. The counter
// is how much the peak memory of the process grew.
void BM_RefuseHugeScoreFile(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("score.txt"));
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.resize(qint64{300} << 20);  // sparse
    }
    const long before = peakKilobytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(readScoreFile(path, kGerman));
    state.counters["peak_growth_kB"] = static_cast<double>(peakKilobytes() - before);
}
BENCHMARK(BM_RefuseHugeScoreFile);

// Closing: the lock, the reading of the file on disk, the replacing and the syncs.
void BM_SaveAtClosing(benchmark::State& state) {
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    const StateValues values{10, 20, 30, 1, 1, 0, 0, 420, 580};
    const StateLocale locale = StateLocale::system();
    for (auto _ : state)
        benchmark::DoNotOptimize(saveStateFile(values, 1, locale));
}
BENCHMARK(BM_SaveAtClosing);

// A score save: the lock beside the list, the list read again under it, the replace and the
// syncs. Arg 0: the list at the game's own path; arg 1: the list a relative link to a list in a
// folder reached through another link, each judged on the way.
void BM_SaveScore(benchmark::State& state) {
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    const QDir folder(home.path());
    folder.mkpath(QStringLiteral("Pelkor/HighScore"));
    QString path = scoreFolder() + QStringLiteral("/score.txt");
    if (state.range(0) == 1) {
        folder.mkpath(QStringLiteral("Sync/lists"));
        QFile::link(home.filePath(QStringLiteral("Sync")), home.filePath(QStringLiteral("Cloud")));
        QFile::link(QStringLiteral("../../Cloud/lists/score.txt"), path);
        path = home.filePath(QStringLiteral("Sync/lists/score.txt"));
    }
    writeScoreFile(path, fullList(), kGerman);
    const auto unchanged = [](const QList<ScoreEntry>& ranks) { return ranks; };
    for (auto _ : state)
        benchmark::DoNotOptimize(
            updateScoreFile(scoreFolder() + QStringLiteral("/score.txt"), kGerman, unchanged));
}
BENCHMARK(BM_SaveScore)->Arg(0)->Arg(1);

}  // namespace
}  // namespace pelkor
