#pragma once

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "mainwindow/controls.h"
#include "mainwindow/runsettings.h"
#include "mainwindow/services.h"
#include "mainwindow/soundplayer.h"
#include "mainwindow/timekiller.h"
#include "rules/boardsize.h"
#include "rules/game.h"
#include "storage/statefile.h"
#include "toolkit/picture.h"

namespace pelkor {

class HelpWindow;
class HighScoreWindow;
class OptionsWindow;
struct HighScoreShowing;

// The main window: the board's 132 image controls, the palette, the bottom panel and the menu,
// and every command the player gives through them. It owns the high-score, options and help
// windows as its children; the options live in the options window's controls.
class MainWindow : public QMainWindow, private BoardView {
    Q_OBJECT
  public:
    // --- mainwindow.cpp: the window, its handlers and events, the board's images ---
    explicit MainWindow(MainWindowServices services = {});
    ~MainWindow() override;

    const MainWindowControls& controls() const { return controls_; }
    const RunSettings& settings() const { return settings_; }
    // The rules' state and the time killer; tests and benchmarks set up positions and counts
    // on them.
    Game& game() { return *game_; }
    TimeKiller& timeKiller() { return *timeKiller_; }

    // The smallest the window gets: its menu and the bottom panel.
    QSize minimumSizeHint() const override;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

  private:
    // BoardView
    void showCellImage(std::int32_t tag, Picture* picture, bool visible) override;
    void hideCellImage(std::int32_t tag) override;
    void tagAndShowBoardImages() override;
    ImageControl* boardImageWithTag(std::int32_t tag) const;

    // The commands are private: the player reaches them through the controls only.
    void connectHandlers();
    // The options as the options window shows them at this moment.
    GameOptions options() const;
    // What the high-score window shows: the list of the game's category, this run's play time
    // and the total with this run so far.
    HighScoreShowing highScoreShowing(qint32 points) const;

    // --- startup.cpp: the start of a run, when the window is first shown ---
    void startUp();
    void setModeCaption();

    // --- persistence.cpp: the state file, read at start-up and written at closing ---
    void applyStateFile();
    void checkStoredBoardSizeButton();
    void saveState();

    // --- newgame.cpp: the new game and drawing the board ---
    void newGame();
    void drawBoard();  // every image takes its cell's picture and place

    // --- picturesets.cpp: the palette's pictures and the background picture ---
    void useBuiltInPictures();
    void loadPictureSet(int number);  // 0 .. 4, as the style menu lists them
    void loadBackgroundPicture();
    void fillPalette(int index, const QPixmap& picture);

    // --- boardsize.cpp: the board-size buttons ---
    void boardSizeChanged(const BoardSize& size);

    // --- play.cpp: a click and a double click, the time killer's tick, the end of a game ---
    void markGroupAt(const ImageControl* image);  // a click on a ball
    void removeMarkedGroup();                     // a double click on a ball
    void timeKillerTick();
    void showMarks();  // the marked balls in their marked look
    // The marked balls back in their normal look, and unmarked.
    void clearMarks();
    void redrawMarkedCells();
    // The labels under the board show the marked group's points and the score, as the rules
    // hold them.
    void showLabels();
    void showNumbers(std::optional<std::int32_t> points, std::optional<std::int32_t> score);
    // What a finished game shows, in order, while the board stays as it ended.
    void showEndOfGame(const GameEnd& end);

    // --- hintundo.cpp: the hint and the undo command ---
    void showHint();
    void undo();

    // --- sound.cpp: sounds and the sound switch ---
    bool soundOn() const { return controls_.soundAction->isChecked(); }
    void playSound(const QString& fileName);
    void toggleSound();

    // --- commands.cpp: the "Modus", "Statistik" and "Hilfe" commands ---
    void showOptions();
    // The caption and the high-score category from the options as they are now.
    void nameModePlayed();
    void showStatistics();
    void showHelp();

    MainWindowServices services_;
    std::unique_ptr<RandomSource> ownRandom_;
    std::unique_ptr<SoundPlayer> ownSound_;
    MainWindowControls controls_;
    RunSettings settings_;
    std::array<Picture, 10> palettePictures_{};
    Palette palette_;
    std::unique_ptr<Game> game_;
    HighScoreWindow* highScoreWindow_ = nullptr;
    OptionsWindow* optionsWindow_ = nullptr;
    HelpWindow* helpWindow_ = nullptr;
    std::unique_ptr<TimeKiller> timeKiller_;
    std::optional<StateFileError> stateFileFault_;  // what the start-up reported of the file
    bool shown_ = false;
    bool startingUp_ = false;  // the board-size buttons leave the caption to the start-up
    bool closing_ = false;
};

}  // namespace pelkor
