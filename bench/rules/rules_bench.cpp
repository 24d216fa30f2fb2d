#include <benchmark/benchmark.h>

#include <array>

#include "rules/game.h"

// Only the addresses of pictures matter to the rules.
struct pelkor::Picture {};

namespace pelkor {
namespace {

// Counts the image updates so that none of them can be optimised away.
class CountingView final : public BoardView {
  public:
    void showCellImage(std::int32_t, Picture*, bool) override { ++updates; }
    void hideCellImage(std::int32_t) override { ++updates; }
    void tagAndShowBoardImages() override { ++updates; }
    long updates = 0;
};

const GameOptions kOrthogonal{GameMode::normal, NeighbourRule::orthogonal};
const GameOptions kDiagonal{GameMode::normal, NeighbourRule::diagonal};

struct Bench {
    Bench() {
        for (int color = 1; color <= 5; ++color) {
            palette.normal[color] = &pictures[color - 1];
            palette.marked[color] = &pictures[color + 4];
        }
    }

    template <typename ColorOf>
    void fill(ColorOf colorOf) {
        random.seed(1);
        game.deal(30);
        for (int column = 1; column <= kColumns; ++column) {
            for (int row = 1; row <= kRows; ++row) {
                game.board[column][row].color = colorOf(column, row);
                game.board[column][row].picture = palette.normal[colorOf(column, row)];
            }
        }
    }

    // Every ball one colour: the largest group there can be.
    void fillWorst() {
        fill([](int, int) { return 1; });
    }

    // Vertical pairs whose neighbours all differ: 66 groups of two under the orthogonal rule.
    void fillPairs() {
        fill([](int column, int row) { return (column + 2 * ((row + 1) / 2)) % 5 + 1; });
    }

    std::array<Picture, 10> pictures{};
    Palette palette;
    CountingView view;
    ClockSeededRandom random;
    Game game{view, random, palette};
};

// cppcheck-suppress constParameterCallback
void BM_MarkWorstBoard(benchmark::State& state, const GameOptions& options) {
    Bench bench;
    bench.fillWorst();
    for (auto _ : state) {
        bench.game.clearMarks();
        benchmark::DoNotOptimize(bench.game.markGroup(tagOf(6, 6), options.neighbourRule));
    }
    state.counters["marked"] = bench.game.markedCount();
}
BENCHMARK_CAPTURE(BM_MarkWorstBoard, orthogonal, kOrthogonal);
BENCHMARK_CAPTURE(BM_MarkWorstBoard, diagonal, kDiagonal);

// The hint: every ball's group tried, the best one marked.
// cppcheck-suppress constParameterCallback
void BM_HintScanWorstBoard(benchmark::State& state, const GameOptions& options) {
    Bench bench;
    bench.fillWorst();
    for (auto _ : state) {
        bench.game.markBestGroup(options);
    }
}
BENCHMARK_CAPTURE(BM_HintScanWorstBoard, orthogonal, kOrthogonal)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HintScanWorstBoard, diagonal, kDiagonal)->Unit(benchmark::kMicrosecond);

// cppcheck-suppress constParameterCallback
void BM_HintScanPairsBoard(benchmark::State& state) {
    Bench bench;
    bench.fillPairs();
    for (auto _ : state) {
        bench.game.markBestGroup(kOrthogonal);
    }
}
BENCHMARK(BM_HintScanPairsBoard)->Unit(benchmark::kMicrosecond);

// The whole removal of the largest group: the undo copy, the balls gone, nine closing passes,
// the mega shift moves with an entry and the test for the end.
// cppcheck-suppress constParameterCallback
void BM_RemoveLargestGroupMegaShift(benchmark::State& state) {
    const GameOptions megaShift{GameMode::megaShift, NeighbourRule::orthogonal};
    Bench bench;
    bench.fillWorst();
    const Board worst = bench.game.board;
    bench.game.prepareNextColumn();
    for (auto _ : state) {
        bench.game.board = worst;
        bench.game.score = 0;
        bench.game.markAndPrice(1, megaShift);
        benchmark::DoNotOptimize(bench.game.removeMarkedGroup(megaShift));
    }
    state.counters["updates/iter"] = benchmark::Counter(static_cast<double>(bench.view.updates) /
                                                        static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RemoveLargestGroupMegaShift)->Unit(benchmark::kMicrosecond);

// cppcheck-suppress constParameterCallback
void BM_Deal(benchmark::State& state) {
    Bench bench;
    for (auto _ : state) {
        bench.game.deal(30);
    }
}
BENCHMARK(BM_Deal);

}  // namespace
}  // namespace pelkor
