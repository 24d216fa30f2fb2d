// The main window as the player first sees it, and the board-size buttons.
#include "fixture.h"
#include "mainwindow/captions.h"
#include "toolkit/windowsize.h"

#include <QFile>
#include <QMenuBar>
#include <QTest>

namespace pelkor::testing {
namespace {

using StartUp = MainWindowTest;

TEST_F(StartUp, ShowsADealtBoardAtSize30InTheBuiltInPictures) {
    EXPECT_EQ(window->windowTitle(), caption::kNormal);
    EXPECT_EQ(outerSize(window.get()), QSize(420, 580));
    EXPECT_EQ(window->cellSize, 30);
    EXPECT_TRUE(window->boardSizeButtons[0]->isChecked());
    EXPECT_TRUE(optionsWindow->normalModeButton->isChecked());
    EXPECT_TRUE(window->soundAction->isChecked());
    EXPECT_FALSE(window->timeKillerTimer->isEnabled());
    EXPECT_EQ(window->timeBar->maximum(), 15);
    EXPECT_EQ(window->countdown, 3);
    EXPECT_EQ(window->pictureSet, 1);
    EXPECT_TRUE(pointsText().isEmpty());
    EXPECT_TRUE(scoreText().isEmpty());
    // Two games: the board-size button's with an empty palette, then the built-in set's.
    EXPECT_EQ(random.reseeds, 2);

    for (int n = 1; n <= kCells; ++n) {
        const int column = columnOfTag(n);
        const int row = rowOfTag(n);
        ImageControl* control = window->boardImages[n];
        EXPECT_TRUE(control->isVisible()) << n;
        EXPECT_EQ(control->tag(), n);
        EXPECT_EQ(control->geometry(), QRect(1 + column * 30, 1 + (row - 1) * 30, 30, 30)) << n;
        const Cell& c = cell(column, row);
        ASSERT_GE(c.color, 1);
        EXPECT_EQ(control->picture().cacheKey(),
                  window->palette().normal[c.color]->pixmap.cacheKey());
    }
    for (ImageControl* hidden :
         {window->builtInPictures[0], window->builtInPictures[1], window->builtInPictures[2],
          window->builtInPictures[3], window->builtInPictures[4], window->builtInPictures[5],
          window->builtInPictures[6], window->builtInPictures[7], window->builtInPictures[8],
          window->builtInPictures[9], window->paletteImages[0],   window->paletteImages[1],
          window->paletteImages[2],   window->paletteImages[3],   window->paletteImages[4],
          window->paletteImages[5],   window->paletteImages[6],   window->paletteImages[7],
          window->paletteImages[8],   window->paletteImages[9],   window->backgroundLoader}) {
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
        EXPECT_EQ(hidden->tag(), 0);
    }
    // The built-in set is in the palette.
    EXPECT_EQ(window->palette().normal[1]->pixmap.cacheKey(),
              window->builtInPictures[0]->picture().cacheKey());
    EXPECT_EQ(window->palette().highlighted[5]->pixmap.cacheKey(),
              window->builtInPictures[9]->picture().cacheKey());
}

TEST_F(StartUp, TheBackgroundFillsTheAreaAboveThePanel) {
    window->background->waitForPicture();
    EXPECT_TRUE(window->background->hasPicture());
    const QWidget* client = window->centralWidget();
    EXPECT_EQ(window->background->geometry(), QRect(0, 0, client->width(), client->height() - 106));
    EXPECT_EQ(window->bottomPanel->geometry(),
              QRect(0, client->height() - 106, client->width(), 106));
}

TEST_F(StartUp, UndoRightAwayBringsBackTheSameBoardWithScoreZero) {
    const auto dealt = board();
    window->undo();
    EXPECT_EQ(board(), dealt);
    EXPECT_EQ(scoreText(), "0");
    EXPECT_EQ(window->game().score, 0);
}

TEST_F(StartUp, MenusHoldEveryItemWithItsText) {
    QStringList texts;
    for (QAction* menu : window->menuBar()->actions()) {
        texts << menu->text();
        for (QAction* item : menu->menu()->actions())
            texts << "  " + item->text();
    }
    EXPECT_EQ(texts,
              QStringList({"Game", "  New", "  Exit", "Option", "  Sound", "  Modus", "  Statistik",
                           "Style", "  Huntergrundbild laden", "  Smiley", "  Sesamstrasse",
                           "  Kugel", "  Spycho", "  Puzzle", "?", "  Hilfe", "  Sponsored"}));
    EXPECT_EQ(window->hintButton->text(), "Mögl. Punkte");
    EXPECT_EQ(window->undoButton->text(), "Apfel Z");
}

struct SizeChange {
    int from;  // index of the board-size button
    int to;    // index of the board-size button
    int size;
    QSize window;
    QRadioButton* OptionsWindow::*mode;  // checked afterwards
    int gameMode;                        // and named in the high-score category
};

void PrintTo(const SizeChange& c, std::ostream* out) {
    *out << "to size " << c.size;
}

class BoardSize : public MainWindowTest, public ::testing::WithParamInterface<SizeChange> {};

TEST_P(BoardSize, RunsBothHandlersAndKeepsTheChosenSize) {
    const SizeChange change = GetParam();
    window->boardSizeButtons[change.from]->setChecked(true);
    const int gamesBefore = random.reseeds;
    window->boardSizeButtons[change.to]->setChecked(true);

    EXPECT_EQ(random.reseeds - gamesBefore, 2);
    EXPECT_EQ(window->cellSize, change.size);
    EXPECT_EQ(outerSize(window.get()), change.window);
    EXPECT_TRUE((optionsWindow->*change.mode)->isChecked());
    EXPECT_EQ(window->boardImages[132]->geometry(),
              QRect(1 + 11 * change.size, 1 + 11 * change.size, change.size, change.size));
    EXPECT_EQ(window->paletteImages[0]->size(), QSize(change.size, change.size));
    EXPECT_FALSE(window->paletteImages[0]->isVisible());
    EXPECT_TRUE(pointsText().isEmpty());
    EXPECT_TRUE(scoreText().isEmpty());
    EXPECT_TRUE(window->game().undoAllowed);
    EXPECT_EQ(window->category.gameMode, change.gameMode);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BoardSize,
    ::testing::Values(SizeChange{0, 1, 40, {580, 680}, &OptionsWindow::shiftModeButton, 2},
                      SizeChange{0, 2, 60, {800, 950}, &OptionsWindow::megaShiftModeButton, 3},
                      SizeChange{0, 3, 70, {930, 1060}, &OptionsWindow::normalModeButton, 1},
                      SizeChange{1, 3, 70, {930, 1060}, &OptionsWindow::shiftModeButton, 2},
                      SizeChange{2, 3, 70, {930, 1060}, &OptionsWindow::megaShiftModeButton, 3},
                      SizeChange{3, 0, 30, {420, 580}, &OptionsWindow::normalModeButton, 1},
                      SizeChange{3, 2, 60, {800, 950}, &OptionsWindow::megaShiftModeButton, 3}));

TEST_F(StartUp, TheCaptionTheListAndTheStateFileNameTheModeABoardSizeSwitchesTo) {
    // "Modus" with the fast time killer and the diagonal rule, in normal mode.
    optionsWindow->timeKillerBox->setChecked(true);
    optionsWindow->neighbourRuleList->setCurrentIndex(
        optionsWindow->neighbourRuleList->findText("Diagonal mode"));
    window->showOptions();

    struct Step {
        int button;
        QString caption;
        int gameMode;
        const char* scoreFile;
    };
    const Step steps[] = {
        {1,
         "Pelkor shift mode - Sag nein zu Rassismus  -Di no al racismo - Diga não ao racismo - "
         "Non au racisme  + Timekiller fast - Sag nein zu Rassismus  -Di no al racismo - Diga não "
         "ao racismo - Non au racisme   Diagonal mode - Sag nein zu Rassismus  -Di no al racismo "
         "- Diga não ao racismo - Non au racisme ",
         2, "/Dk11score.txt"},
        {2,
         "Pelkor mega shift mode - Sag nein zu Rassismus  -Di no al racismo - Diga não ao racismo "
         "- Non au racisme  + Timekiller fast - Sag nein zu Rassismus  -Di no al racismo - Diga "
         "não ao racismo - Non au racisme   Diagonal mode - Sag nein zu Rassismus  -Di no al "
         "racismo - Diga não ao racismo - Non au racisme ",
         3, "/Dk111score.txt"},
        // "70" checks no mode button: the one "60" checked stays, and so does its name.
        {3,
         "Pelkor mega shift mode - Sag nein zu Rassismus  -Di no al racismo - Diga não ao racismo "
         "- Non au racisme  + Timekiller fast - Sag nein zu Rassismus  -Di no al racismo - Diga "
         "não ao racismo - Non au racisme   Diagonal mode - Sag nein zu Rassismus  -Di no al "
         "racismo - Diga não ao racismo - Non au racisme ",
         3, "/Dk111score.txt"},
        {0,
         "Pelkor normal mode - Sag nein zu Rassismus  -Di no al racismo - Diga não ao racismo - "
         "Non au racisme  + Timekiller fast - Sag nein zu Rassismus  -Di no al racismo - Diga não "
         "ao racismo - Non au racisme   Diagonal mode - Sag nein zu Rassismus  -Di no al racismo "
         "- Diga não ao racismo - Non au racisme ",
         1, "/Dk1score.txt"},
    };
    for (const Step& step : steps) {
        window->boardSizeButtons[step.button]->setChecked(true);
        EXPECT_EQ(window->windowTitle(), step.caption) << step.button;
        EXPECT_EQ(window->category.gameMode, step.gameMode) << step.button;
        window->showStatistics();
        EXPECT_TRUE(highScoreWindow->scoreFilePath().endsWith(step.scoreFile))
            << highScoreWindow->scoreFilePath().toStdString();
    }

    window->boardSizeButtons[1]->setChecked(true);
    window->close();
    QFile state(home.filePath("Pelkor/pelkor.ini"));
    ASSERT_TRUE(state.open(QIODevice::ReadOnly));
    EXPECT_EQ(state.readAll().split('\n').value(4), "2");
}

TEST_F(StartUp, ClickingTheCheckedSizeButtonChangesNothing) {
    const int games = random.reseeds;
    QTest::mouseClick(window->boardSizeButtons[0], Qt::LeftButton);
    EXPECT_EQ(random.reseeds, games);
    EXPECT_EQ(outerSize(window.get()), QSize(420, 580));
}

TEST_F(StartUp, HighlightedLookOnAndOff) {
    setBoard({"33.........", "...........", "...........", "...........", "...........",
              "...........", "...........", "...........", "...........", "...........",
              "...........", "..........."});
    cell(1, 1).marked = true;
    cell(2, 1).marked = true;
    window->showSelection();
    window->showSelection();  // twice looks as once
    const qint64 lime2 = window->palette().highlighted[3]->pixmap.cacheKey();
    EXPECT_EQ(image(1, 1)->picture().cacheKey(), lime2);
    EXPECT_EQ(image(2, 1)->picture().cacheKey(), lime2);

    window->clearSelection();
    const qint64 lime = window->palette().normal[3]->pixmap.cacheKey();
    EXPECT_EQ(image(1, 1)->picture().cacheKey(), lime);
    EXPECT_FALSE(cell(1, 1).marked);
    EXPECT_FALSE(cell(2, 1).marked);
}

}  // namespace
}  // namespace pelkor::testing
