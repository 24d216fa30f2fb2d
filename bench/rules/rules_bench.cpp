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
    void falle_bubble(std::int32_t, Picture*, bool) override { ++updates; }
    void delete_bubble(std::int32_t) override { ++updates; }
    void show_board_images() override { ++updates; }
    long updates = 0;
};

const RuleOptions kOrthogonal{kHorizontalVerticalMode};
const RuleOptions kDiagonal{"Diagonal mode"};

struct Bench {
    Bench() {
        for (int color = 1; color <= 5; ++color) {
            palette.normal[color] = &pictures[color - 1];
            palette.highlighted[color] = &pictures[color + 4];
        }
    }

    template <typename ColorOf>
    void fill(ColorOf color_of) {
        random.seed(1);
        game.set_color(30);
        for (int column = 1; column <= kColumns; ++column) {
            for (int row = 1; row <= kRows; ++row) {
                game.spielfeld[column][row].color = color_of(column, row);
                game.spielfeld[column][row].bitmap = palette.normal[color_of(column, row)];
            }
        }
    }

    // Every ball one colour: the largest group there can be.
    void fill_worst() {
        fill([](int, int) { return 1; });
    }

    // Vertical pairs whose neighbours all differ: 66 groups of two under the orthogonal rule.
    void fill_pairs() {
        fill([](int column, int row) { return (column + 2 * ((row + 1) / 2)) % 5 + 1; });
    }

    std::array<Picture, 10> pictures{};
    Palette palette;
    CountingView view;
    ClockSeededRandom random;
    Game game{view, random, palette};
};

// cppcheck-suppress constParameterCallback
void BM_MarkWorstBoard(benchmark::State& state, const RuleOptions& options) {
    Bench bench;
    bench.fill_worst();
    for (auto _ : state) {
        bench.game.clear_marks();
        benchmark::DoNotOptimize(bench.game.mark_group(tag_of(6, 6), options));
    }
    state.counters["marked"] = bench.game.marked_count();
}
BENCHMARK_CAPTURE(BM_MarkWorstBoard, orthogonal, kOrthogonal);
BENCHMARK_CAPTURE(BM_MarkWorstBoard, diagonal, kDiagonal);

// What the hint does: try every ball's group and keep the best.
void hint_scan(Game& game, const RuleOptions& options) {
    int best = 0;
    std::int32_t best_tag = 0;
    for (int column = 1; column <= kColumns; ++column) {
        for (int row = 1; row <= kRows; ++row) {
            const t_Bubble& cell = game.spielfeld[column][row];
            if (cell.color == color_empty) {
                continue;
            }
            game.set_marked_bitmaps(false);
            game.clear_marks();
            if (game.mark_group(cell.tag, options)) {
                game.set_marked_bitmaps(true);
            }
            const std::string points = game.get_points(options);
            int value = 0;
            std::from_chars(points.data(), points.data() + points.size(), value);
            if (!points.empty() && value > best) {
                best = value;
                best_tag = cell.tag;
            }
        }
    }
    game.set_marked_bitmaps(false);
    game.clear_marks();
    if (best_tag != 0 && game.mark_group(best_tag, options)) {
        game.set_marked_bitmaps(true);
    }
    benchmark::DoNotOptimize(game.get_points(options));
}

// cppcheck-suppress constParameterCallback
void BM_HintScanWorstBoard(benchmark::State& state, const RuleOptions& options) {
    Bench bench;
    bench.fill_worst();
    for (auto _ : state) {
        hint_scan(bench.game, options);
    }
}
BENCHMARK_CAPTURE(BM_HintScanWorstBoard, orthogonal, kOrthogonal)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HintScanWorstBoard, diagonal, kDiagonal)->Unit(benchmark::kMicrosecond);

// cppcheck-suppress constParameterCallback
void BM_HintScanPairsBoard(benchmark::State& state) {
    Bench bench;
    bench.fill_pairs();
    for (auto _ : state) {
        hint_scan(bench.game, kOrthogonal);
    }
}
BENCHMARK(BM_HintScanPairsBoard)->Unit(benchmark::kMicrosecond);

// The largest group goes, then nine closing passes and the mega shift moves with an entry.
// cppcheck-suppress constParameterCallback
void BM_RemoveLargestGroupMegaShift(benchmark::State& state) {
    Bench bench;
    bench.fill_worst();
    const Spielfeld worst = bench.game.spielfeld;
    bench.game.set_color_2();
    for (auto _ : state) {
        bench.game.spielfeld = worst;
        bench.game.mark_group(1, kOrthogonal);
        bench.game.remove_marked();
        bench.game.close_columns();
        bench.game.run_mode_moves(Game::Mode::mega_shift);
    }
    state.counters["updates/iter"] = benchmark::Counter(static_cast<double>(bench.view.updates) /
                                                        static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RemoveLargestGroupMegaShift)->Unit(benchmark::kMicrosecond);

// cppcheck-suppress constParameterCallback
void BM_Deal(benchmark::State& state) {
    Bench bench;
    for (auto _ : state) {
        bench.game.set_color(30);
    }
}
BENCHMARK(BM_Deal);

}  // namespace
}  // namespace pelkor
