// The real main window, offscreen: a removal of the largest group, the hint and a repaint.
#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "mainwindow/mainwindow.h"
#include "toolkit/messages.h"

namespace pelkor {
namespace {

// Stands in for the sound player; each sound the window asks for is dropped.
class Silence final : public SoundPlayer {
  public:
    void play(const QString&) override {}
};

// The dialog hook does nothing, so no modal dialog can stop a benchmark run waiting for an answer.
MainWindowServices quiet(SoundPlayer* silence) {
    MainWindowServices services;
    services.sound = silence;
    services.showModal = [](QDialog*) {};
    return services;
}

struct Windows {
    Windows() {
        // HOME points at the temporary folder and messages are swallowed, so the runs leave
        // nothing in the real home folder and print nothing.
        qputenv("HOME", home.path().toLocal8Bit());
        setMessageHandler([](MessageKind, const QString&) {});
        window.show();
        QApplication::processEvents();
    }
    // Every ball one colour, or a pattern of two-ball groups.
    void fill(bool oneColour) {
        Game& game = window.game();
        for (int column = 1; column <= kColumns; ++column) {
            for (int row = 1; row <= kRows; ++row) {
                Cell& cell = game.board[column][row];
                // Example: row 1 gives colour 3 at columns 1 and 2 and colour 4 at column 3, and
                // row 2 gives colour 5 at column 1, so balls pair side by side.
                cell.color = oneColour ? 1 : 1 + ((column - 1) / 2 + row * 2) % 5;
                cell.occupied = true;
                cell.marked = false;
                cell.picture = game.palette().normal[cell.color];
                // The image is updated as well, so the screen matches the board that the game
                // reads.
                ImageControl* image = controls().boardImages[cell.tag];
                image->setPicture(cell.picture->pixmap);
                image->show();
            }
        }
    }
    const MainWindowControls& controls() const { return window.controls(); }
    // The press and the second press of a double click on the image, as the image reports them.
    void click(ImageControl* image) { emit image->clicked(image); }
    void doubleClick(ImageControl* image) { emit image->doubleClicked(image); }

    QTemporaryDir home;
    Silence silence;
    MainWindow window{quiet(&silence)};
};

Windows& windows() {
    // Built on first use and then shared: every benchmark refills the board before it measures.
    static Windows instance;
    return instance;
}

void BM_DoubleClickRemovingTheWholeBoard(benchmark::State& state) {
    Windows& w = windows();
    for (auto _ : state) {
        // The refill and the first click, which marks the group, are left out of the timing.
        state.PauseTiming();
        w.fill(true);
        ImageControl* image = w.controls().boardImages[1];
        w.click(image);
        state.ResumeTiming();
        w.doubleClick(image);
        QApplication::processEvents();  // the repaint that shows it
    }
}
BENCHMARK(BM_DoubleClickRemovingTheWholeBoard)->Unit(benchmark::kMillisecond);

void BM_Hint(benchmark::State& state) {
    Windows& w = windows();
    w.fill(state.range(0) == 1);
    for (auto _ : state) {
        w.controls().hintButton->click();
        QApplication::processEvents();
    }
    state.SetLabel(state.range(0) == 1 ? "one colour" : "two-ball groups");
}
BENCHMARK(BM_Hint)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_RepaintWholeWindow(benchmark::State& state) {
    Windows& w = windows();
    w.fill(false);
    // The background decode and a first repaint happen before the loop, so no timed repaint
    // includes them.
    w.controls().background->waitForPicture();
    w.window.repaint();
    for (auto _ : state)
        w.window.repaint();
}
BENCHMARK(BM_RepaintWholeWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pelkor

int main(int argc, char** argv) {
    // Without a display the window is drawn offscreen; a value that is already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
