#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <array>

#include "mainwindow/background.h"
#include "rules/boardsize.h"
#include "rules/cell.h"
#include "toolkit/imagecontrol.h"

namespace pelkor {

// Every control of the main window's design. Qt's parent tree owns them; the window reads them
// through here, and so do tests and benchmarks.
struct MainWindowControls {
    Background* background = nullptr;
    std::array<ImageControl*, kCells + 1> boardImages{};  // [1] .. [132], by tag
    // The built-in pictures and the palette, in loading order: the normal looks of colours 1 to
    // 5, then their marked looks.
    std::array<ImageControl*, 10> builtInPictures{};
    std::array<ImageControl*, 10> paletteImages{};
    ImageControl* backgroundLoader = nullptr;  // reads the background file the player picks
    QWidget* bottomPanel = nullptr;
    QLabel* pointsCaption = nullptr;
    QLabel* pointsLabel = nullptr;  // the marked group's points; empty when none is marked
    QLabel* scoreCaption = nullptr;
    // The score; empty while the rules show none (from a new game and after the end of a game).
    QLabel* scoreLabel = nullptr;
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
};

// Builds the main window's design into the window: every control with its text, place and size.
MainWindowControls buildMainWindowDesign(QMainWindow& window);

}  // namespace pelkor
