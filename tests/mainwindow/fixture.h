#pragma once

#include <QDialog>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialogs/helpwindow.h"
#include "dialogs/optionswindow.h"
#include "highscores/highscorewindow.h"
#include "mainwindow/mainwindow.h"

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
// fresh HOME, no real message boxes and modal windows recorded instead of run.
class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Runs with HOME set, before the windows are created and shown.
    virtual void prepareHome() {}
    // Creates the main window, with its windows, and shows it; SetUp does this once. Called
    // again after the window has closed, it is the next start of the game.
    void startWindow();

    // Rows top to bottom, columns left to right: '1'..'5' a ball of that colour, '.' empty.
    void setBoard(const std::vector<std::string>& rows);
    std::vector<std::string> board() const;

    // Real mouse input on an image control at its place in the window.
    void click(int column, int row);
    void doubleClick(int column, int row);

    ImageControl* image(int column, int row) const {
        // cppcheck-suppress CastIntegerToAddressAtReturn
        return window->boardImages[tagOf(column, row)];
    }
    Cell& cell(int column, int row) { return window->game().board[column][row]; }
    QString pointsText() const { return window->pointsLabel->text(); }
    QString scoreText() const { return window->scoreLabel->text(); }

    QTemporaryDir home;
    QByteArray savedHome;
    CountingRandom random;
    RecordingSound sound;
    std::unique_ptr<MainWindow> window;
    HighScoreWindow* highScoreWindow = nullptr;
    OptionsWindow* optionsWindow = nullptr;
    HelpWindow* helpWindow = nullptr;
    std::vector<QDialog*> modals;           // every modal window shown, in order
    std::function<void(QDialog*)> onModal;  // runs while a modal window would be open
    QStringList messages;                   // every message box, in order
};

}  // namespace pelkor::testing
