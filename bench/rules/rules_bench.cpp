#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <string>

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
            palette.highlighted[color] = &pictures[color + 4];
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

// What the hint does: try every ball's group and keep the best.
void hintScan(Game& game, const GameOptions& options) {
    int best = 0;
    std::int32_t bestTag = 0;
    for (int column = 1; column <= kColumns; ++column) {
        for (int row = 1; row <= kRows; ++row) {
            const Cell& cell = game.board[column][row];
            if (cell.color == NoBall) {
                continue;
            }
            game.setMarkedLook(false);
            game.clearMarks();
            if (game.markGroup(cell.tag, options.neighbourRule)) {
                game.setMarkedLook(true);
            }
            const std::string points = game.pointsText(options);
            int value = 0;
            std::from_chars(points.data(), points.data() + points.size(), value);
            if (!points.empty() && value > best) {
                best = value;
                bestTag = cell.tag;
            }
        }
    }
    game.setMarkedLook(false);
    game.clearMarks();
    if (bestTag != 0 && game.markGroup(bestTag, options.neighbourRule)) {
        game.setMarkedLook(true);
    }
    benchmark::DoNotOptimize(game.pointsText(options));
}

// cppcheck-suppress constParameterCallback
void BM_HintScanWorstBoard(benchmark::State& state, const GameOptions& options) {
    Bench bench;
    bench.fillWorst();
    for (auto _ : state) {
        hintScan(bench.game, options);
    }
}
BENCHMARK_CAPTURE(BM_HintScanWorstBoard, orthogonal, kOrthogonal)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HintScanWorstBoard, diagonal, kDiagonal)->Unit(benchmark::kMicrosecond);

// cppcheck-suppress constParameterCallback
void BM_HintScanPairsBoard(benchmark::State& state) {
    Bench bench;
    bench.fillPairs();
    for (auto _ : state) {
        hintScan(bench.game, kOrthogonal);
    }
}
BENCHMARK(BM_HintScanPairsBoard)->Unit(benchmark::kMicrosecond);

// The largest group goes, then nine closing passes and the mega shift moves with an entry.
// cppcheck-suppress constParameterCallback
void BM_RemoveLargestGroupMegaShift(benchmark::State& state) {
    Bench bench;
    bench.fillWorst();
    const Board worst = bench.game.board;
    bench.game.prepareNextColumn();
    for (auto _ : state) {
        bench.game.board = worst;
        bench.game.markGroup(1, NeighbourRule::orthogonal);
        bench.game.removeMarkedBalls();
        bench.game.closeEmptyColumns();
        bench.game.runModeMoves(GameMode::megaShift);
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
