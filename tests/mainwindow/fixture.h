#pragma once

#include <QDialog>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialogs/tform3.h"
#include "dialogs/tform4.h"
#include "highscores/tform2.h"
#include "mainwindow/forms.h"
#include "mainwindow/tform1.h"

namespace pelkor::testing {

// Counts new games: each one reseeds the random source just before its deal.
class CountingRandom final : public RandomSource {
  public:
    int below(int bound) override { return static_cast<int>(engine_() % bound); }
    void reseed_from_clock() override { ++reseeds; }
    int reseeds = 0;

  private:
    std::mt19937 engine_{42u};
};

class RecordingSound final : public SoundPlayer {
  public:
    void play(const QString& path) override { played << path; }
    QStringList played;
};

// The four windows as the program creates them, shown offscreen, with a fresh HOME, no real
// message boxes and modal windows recorded instead of run.
class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Runs with HOME set, before the windows are created and shown.
    virtual void prepareHome() {}

    // Rows top to bottom, columns left to right: '1'..'5' a ball of that colour, '.' empty.
    void setBoard(const std::vector<std::string>& rows);
    std::vector<std::string> board() const;

    // Real mouse input on an image control at its place in the window.
    void click(int column, int row);
    void doubleClick(int column, int row);

    ImageControl* image(int column, int row) const { return form1->Image[tag_of(column, row)]; }
    t_Bubble& cell(int column, int row) { return form1->game().spielfeld[column][row]; }
    QString label1() const { return form1->Label1->text(); }
    QString label4() const { return form1->Label4->text(); }

    QTemporaryDir home;
    QByteArray savedHome;
    CountingRandom random;
    RecordingSound sound;
    std::unique_ptr<Forms> forms;
    TForm1* form1 = nullptr;
    TForm2* form2 = nullptr;
    TForm3* form3 = nullptr;
    TForm4* form4 = nullptr;
    std::vector<QDialog*> modals;           // every modal window shown, in order
    std::function<void(QDialog*)> onModal;  // runs while a modal window would be open
    QStringList messages;                   // every message box, in order
};

}  // namespace pelkor::testing
