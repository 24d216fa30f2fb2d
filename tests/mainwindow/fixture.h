#pragma once

#include <QDialog>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "dialogs/helpwindow.h"
#include "dialogs/optionswindow.h"
#include "highscores/highscorewindow.h"
#include "mainwindow/mainwindow.h"
#include "support/board.h"
#include "support/qt_print.h"
#include "support/sandboxedhome.h"

namespace pelkor::testing {

// Counts new games: each one reseeds the random source just before its deal.
class CountingRandom final : public RandomSource {
  public:
    int below(int bound) override { return static_cast<int>(engine_() % bound); }
    void reseedFromClock() override { ++reseeds; }
    int reseeds = 0;

  private:
    std::mt19937 engine_{42u};
};

class RecordingSound final : public SoundPlayer {
  public:
    void play(const QString& path) override { played << path; }
    QStringList played;
};

// The main window and the windows it owns, as the program creates them, shown offscreen, with a
// HOME of the test's own, no real message boxes and modal windows recorded instead of run. The
// player's input goes through the window: mouse clicks at the controls' places, menu items
// triggered as a click on them does, the time killer's own timer.
class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Runs with HOME set, before the windows are created and shown.
    virtual void prepareHome() {}
    // Creates the main window, with its windows, and shows it; SetUp does this once. Called
    // again after the window has closed, it is the next start of the game.
    void startWindow();

    void setBoard(const BoardRows& rows) { putBoard(*window, rows); }
    BoardRows board() const { return boardRows(*window); }
    // The images show the board (see imagesShowBoard).
    ::testing::AssertionResult imagesShowBoard() const { return testing::imagesShowBoard(*window); }

    // A press and release of the left button on a board image, or two of them, at its place.
    void click(int column, int row);
    void doubleClick(int column, int row);
    // A press and release of the left button on a control of the main window.
    void clickControl(const QWidget* control);
    // "Modus": while the options window is open, the player changes it as `choose` does.
    void chooseOptions(const std::function<void(OptionsWindow&)>& choose);
    // Lets the time killer's timer fire that many times, quickly, and then holds it again. False
    // when it did not fire so often.
    [[nodiscard]] bool letTimerTick(int ticks);
    // The timer's interval while a test does not let it tick: no tick comes by chance.
    static constexpr int kTimerHeld = 3'600'000;

    // The main window's controls, as the player sees them.
    const MainWindowControls& controls() const { return window->controls(); }
    ImageControl* image(int column, int row) const {
        // cppcheck-suppress CastIntegerToAddressAtReturn
        return controls().boardImages[tagOf(column, row)];
    }
    Cell& cell(int column, int row) const { return window->game().board[column][row]; }
    const Palette& palette() const { return window->game().palette(); }
    QString pointsText() const { return controls().pointsLabel->text(); }
    QString scoreText() const { return controls().scoreLabel->text(); }

    std::unique_ptr<SandboxedHome> home;
    CountingRandom random;
    RecordingSound sound;
    QString programFolder;     // where "style" and "sound" lie; empty: beside the test program
    QString backgroundChoice;  // what the player picks in the background command's file dialog
    std::unique_ptr<MainWindow> window;
    HighScoreWindow* highScoreWindow = nullptr;
    OptionsWindow* optionsWindow = nullptr;
    HelpWindow* helpWindow = nullptr;
    std::vector<QDialog*> modals;           // every modal window shown, in order
    std::function<void(QDialog*)> onModal;  // runs while a modal window would be open
    QStringList messages;                   // every message box, in order
};

}  // namespace pelkor::testing
