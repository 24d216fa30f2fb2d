#pragma once

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "mainwindow/background.h"
#include "mainwindow/soundplayer.h"
#include "mainwindow/timekiller.h"
#include "rules/boardsize.h"
#include "rules/game.h"
#include "storage/scorecategory.h"
#include "storage/statefile.h"
#include "toolkit/imagecontrol.h"
#include "toolkit/picture.h"

class QDialog;

namespace pelkor {

class HelpWindow;
class HighScoreWindow;
class OptionsWindow;
struct HighScoreShowing;

// The main window: the board's 132 image controls, the palette, the bottom panel and the menu,
// and every command the player gives. It owns the high-score, options and help windows; the
// options live in the options window's controls.
class MainWindow : public QMainWindow, private BoardView {
    Q_OBJECT
  public:
    explicit MainWindow(RandomSource* random = nullptr);
    ~MainWindow() override;

    // --- the other windows, children of this one ---
    HighScoreWindow& highScoreWindow() const { return *highScoreWindow_; }
    OptionsWindow& optionsWindow() const { return *optionsWindow_; }
    HelpWindow& helpWindow() const { return *helpWindow_; }

    // --- the design ---
    Background* background = nullptr;
    std::array<ImageControl*, kCells + 1> boardImages{};  // [1] .. [132], by tag
    // The built-in pictures and the palette, in loading order: the normal looks of colours 1 to
    // 5, then their highlighted looks.
    std::array<ImageControl*, 10> builtInPictures{};
    std::array<ImageControl*, 10> paletteImages{};
    ImageControl* backgroundLoader = nullptr;  // reads the background file the player picks
    QWidget* bottomPanel = nullptr;
    QLabel* pointsCaption = nullptr;
    QLabel* pointsLabel = nullptr;  // the marked group's points; empty when none is marked
    QLabel* scoreCaption = nullptr;
    QLabel* scoreLabel = nullptr;  // the score; empty from a new game to the first removal
    QLabel* boardSizeCaption = nullptr;
    std::array<QRadioButton*, kBoardSizes.size()> boardSizeButtons{};  // as in kBoardSizes
    QPushButton* hintButton = nullptr;
    QPushButton* undoButton = nullptr;
    QProgressBar* timeBar = nullptr;  // the time killer's seconds left
    QMenu* gameMenu = nullptr;
    QAction* newGameAction = nullptr;
    QAction* exitAction = nullptr;
    QMenu* optionMenu = nullptr;
    QAction* soundAction = nullptr;  // checked while sounds play
    QAction* optionsAction = nullptr;
    QAction* statisticsAction = nullptr;
    QMenu* styleMenu = nullptr;
    QAction* backgroundAction = nullptr;
    std::array<QAction*, 5> pictureSetActions{};  // Smiley, Sesamstrasse, Kugel, Spycho, Puzzle
    QMenu* helpMenu = nullptr;
    QAction* helpAction = nullptr;
    QAction* sponsorAction = nullptr;

    // --- the settings ---
    int cellSize = 0;
    int pictureSet = 0;                // 1 while the built-in pictures are chosen
    ScoreCategory category;            // the high-score list of the game being played
    std::int32_t dayValue = 0;         // kept in the state file on the day of the last closing
    std::int32_t totalPlayTime = 0;    // as the state file held it at start, until closing
    std::int32_t runPlayTime() const;  // seconds of this run

    Game& game() { return *game_; }
    TimeKiller& timeKiller() { return *timeKiller_; }
    const Palette& palette() const { return palette_; }

    // --- the commands ---
    void newGame();
    void exitGame();
    void useBuiltInPictures();
    void loadPictureSet(int number);  // 0 .. 4, as the style menu lists them
    void loadBackgroundPicture();
    void selectGroup(ImageControl* image);  // a click on a ball
    void removeMarkedGroup();               // a double click on a ball
    void timeKillerTick();
    void showHint();
    void undo();
    void toggleSound();
    void showOptions();
    void showStatistics();
    void showHelp();
    void openSponsorPage();

    // --- drawing the board ---
    void drawBoard();       // every image takes its cell's picture and place
    void showSelection();   // the marked balls in their highlighted look
    void clearSelection();  // the marked balls back in their normal look, and unmarked

    bool soundOn() const { return soundAction->isChecked(); }
    void playSound(const QString& fileName);
    // Tells the player when no browser could be started.
    static void openInBrowser(const QString& address);
    static const char* sponsorAddress();

    // The options as the options window shows them at this moment.
    GameOptions options() const;

    // The folder beside which "style" and "sound" are found, ending with "/".
    QString programFolder;

    // Where modal windows and the file dialog are shown; tests replace them.
    std::function<void(QDialog*)> showModal;
    std::function<QString()> chooseBackgroundFile;
    void setSoundPlayer(SoundPlayer* player) { sound_ = player; }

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

    void buildDesign();
    void buildMenu();
    void buildPanel(QWidget* client);
    void connectHandlers();

    // The start of a run, when the window is first shown, and its end, when it closes.
    void startUp();
    void saveState();
    void applyStateFile();
    void checkStoredBoardSizeButton();

    void boardSizeChanged(const BoardSize& size);
    void setModeCaption();
    // The caption and the high-score category from the options as they are now.
    void nameModePlayed();
    void redrawMarkedCells();
    // The labels under the board show the marked group's points and the score, as the rules
    // hold them.
    void showLabels();
    void showNumbers(std::optional<std::int32_t> points, std::optional<std::int32_t> score);
    // What a finished game shows, in order, while the board stays as it ended.
    void showEndOfGame(const GameEnd& end);
    // What the high-score window shows: the list of the game's category, this run's play time
    // and the total with this run so far.
    HighScoreShowing highScoreShowing(qint32 points) const;
    ImageControl* boardImageWithTag(std::int32_t tag) const;
    void fillPalette(int index, const QPixmap& picture);

    std::unique_ptr<RandomSource> ownRandom_;
    RandomSource* random_;
    std::array<Picture, 10> palettePictures_{};
    Palette palette_;
    std::unique_ptr<Game> game_;
    HighScoreWindow* highScoreWindow_ = nullptr;
    OptionsWindow* optionsWindow_ = nullptr;
    HelpWindow* helpWindow_ = nullptr;
    std::unique_ptr<TimeKiller> timeKiller_;
    SoundPlayer* sound_ = nullptr;
    std::unique_ptr<SoundPlayer> ownSound_;
    QElapsedTimer runClock_;
    std::optional<StateFileError> stateFileFault_;  // what the start-up reported of the file
    bool shown_ = false;
    bool startingUp_ = false;  // the board-size buttons leave the caption to the start-up
    bool closing_ = false;
};

}  // namespace pelkor
