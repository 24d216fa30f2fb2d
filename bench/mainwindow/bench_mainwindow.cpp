// The real main window, offscreen: a removal of the largest group, the hint and a repaint.
#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "mainwindow/forms.h"
#include "mainwindow/tform1.h"
#include "toolkit/messages.h"

namespace pelkor {
namespace {

class Silence final : public SoundPlayer {
  public:
    void play(const QString&) override {}
};

struct Windows {
    Windows() {
        qputenv("HOME", home.path().toLocal8Bit());
        setMessageHandler([](MessageKind, const QString&) {});
        form1.setSoundPlayer(&silence);
        form1.showModal = [](QDialog*) {};
        form1.show();
        QApplication::processEvents();
    }
    // Every ball one colour, or a pattern of two-ball groups.
    void fill(bool oneColour) {
        Game& game = form1.game();
        for (int column = 1; column <= kColumns; ++column) {
            for (int row = 1; row <= kRows; ++row) {
                t_Bubble& cell = game.spielfeld[column][row];
                cell.color = oneColour ? 1 : 1 + ((column - 1) / 2 + row * 2) % 5;
                cell.occupied = true;
                cell.marked = false;
                cell.bitmap = form1.palette().normal[cell.color];
            }
        }
        form1.set_picture();
        for (int n = 1; n <= kCells; ++n)
            form1.Image[n]->show();
    }

    QTemporaryDir home;
    Silence silence;
    Forms forms;
    TForm1& form1 = *Form1;
};

Windows& windows() {
    static Windows instance;
    return instance;
}

void BM_DoubleClickRemovingTheWholeBoard(benchmark::State& state) {
    Windows& w = windows();
    for (auto _ : state) {
        state.PauseTiming();
        w.fill(true);
        w.form1.ImageClick(w.form1.Image[1]);
        state.ResumeTiming();
        w.form1.ImageClick_dbl(w.form1.Image[1]);
        QApplication::processEvents();  // the repaint that shows it
    }
}
BENCHMARK(BM_DoubleClickRemovingTheWholeBoard)->Unit(benchmark::kMillisecond);

void BM_Hint(benchmark::State& state) {
    Windows& w = windows();
    w.fill(state.range(0) == 1);
    for (auto _ : state) {
        w.form1.Button2Click();
        QApplication::processEvents();
    }
    state.SetLabel(state.range(0) == 1 ? "one colour" : "two-ball groups");
}
BENCHMARK(BM_Hint)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_RepaintWholeWindow(benchmark::State& state) {
    Windows& w = windows();
    w.fill(false);
    w.form1.Hintergrundbild->waitForPicture();
    w.form1.repaint();
    for (auto _ : state)
        w.form1.repaint();
}
BENCHMARK(BM_RepaintWholeWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pelkor

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
