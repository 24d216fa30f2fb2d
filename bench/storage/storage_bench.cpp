// Reading a score list, refusing a huge file where a list belongs, and the save at closing.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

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

}  // namespace
}  // namespace pelkor
