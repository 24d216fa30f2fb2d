// The main window as the player first sees it, and the board-size buttons.
#include <QFile>
#include <QMenuBar>

#include "fixture.h"
#include "toolkit/windowsize.h"

namespace pelkor::testing {
namespace {

using StartUp = MainWindowTest;

TEST_F(StartUp, ShowsADealtBoardAtSize30InTheBuiltInPictures) {
    EXPECT_EQ(window->windowTitle(),
              "Pelkor normal mode - Sag nein zu Rassismus  -Di no al racismo - Diga não ao "
              "racismo - Non au racisme ");
    EXPECT_EQ(outerSize(window.get()), QSize(420, 580));
    EXPECT_EQ(window->cellSize, 30);
    EXPECT_TRUE(window->boardSizeButtons[0]->isChecked());
    EXPECT_TRUE(optionsWindow->normalModeButton->isChecked());
    EXPECT_TRUE(window->soundAction->isChecked());
    EXPECT_FALSE(window->timeKiller().timer().isEnabled());
    EXPECT_EQ(window->timeBar->maximum(), 15);
    EXPECT_EQ(window->timeKiller().countdown(), 3);
    EXPECT_EQ(window->pictureSet, 1);
    EXPECT_TRUE(pointsText().isEmpty());
    EXPECT_TRUE(scoreText().isEmpty());
    // Two games: the board-size button's with an empty palette, then the built-in set's.
    EXPECT_EQ(random.reseeds, 2);

    // Every cell holds a ball, and the images show them in the built-in pictures.
    for (const std::string& row : board())
        EXPECT_EQ(row.find('.'), std::string::npos) << row;
    EXPECT_TRUE(imagesShowBoard());
    EXPECT_EQ(image(1, 1)->geometry(), QRect(31, 1, 30, 30));
    EXPECT_EQ(image(11, 12)->geometry(), QRect(331, 331, 30, 30));
    for (int colour = 1; colour <= 5; ++colour) {
        EXPECT_EQ(window->palette().normal[colour]->pixmap.cacheKey(),
                  window->builtInPictures[colour - 1]->picture().cacheKey());
        EXPECT_EQ(window->palette().highlighted[colour]->pixmap.cacheKey(),
                  window->builtInPictures[colour + 4]->picture().cacheKey());
    }

    std::vector<const ImageControl*> hidden(window->builtInPictures.begin(),
                                            window->builtInPictures.end());
    hidden.insert(hidden.end(), window->paletteImages.begin(), window->paletteImages.end());
    hidden.push_back(window->backgroundLoader);
    for (const ImageControl* control : hidden) {
        EXPECT_FALSE(control->isVisible()) << control->objectName().toStdString();
        EXPECT_EQ(control->tag(), 0);
    }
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
    const BoardRows dealt = board();
    clickControl(window->undoButton);
    EXPECT_EQ(board(), dealt);
    EXPECT_TRUE(imagesShowBoard());
    EXPECT_EQ(scoreText(), "0");
    EXPECT_EQ(window->game().score, 0);
}

TEST_F(StartUp, MenusAndPanelShowTheirTexts) {
    QStringList menus;
    for (QAction* menu : window->menuBar()->actions()) {
        menus << menu->text();
        for (QAction* item : menu->menu()->actions())
            menus << "  " + item->text();
    }
    EXPECT_EQ(menus,
              QStringList({"Game", "  New", "  Exit", "Option", "  Sound", "  Modus", "  Statistik",
                           "Style", "  Huntergrundbild laden", "  Smiley", "  Sesamstrasse",
                           "  Kugel", "  Spycho", "  Puzzle", "?", "  Hilfe", "  Sponsored"}));

    const struct {
        const QWidget* control;
        const char* text;
    } panel[] = {
        {window->pointsCaption, "Punkte:"},
        {window->pointsLabel, ""},
        {window->scoreCaption, "Punktestand:"},
        {window->scoreLabel, ""},
        {window->boardSizeCaption, "Spielfeldgröße:"},
        {window->boardSizeButtons[0], "30"},
        {window->boardSizeButtons[1], "40"},
        {window->boardSizeButtons[2], "60"},
        {window->boardSizeButtons[3], "70"},
        {window->hintButton, "Mögl. Punkte"},
        {window->undoButton, "Apfel Z"},
    };
    for (const auto& [control, text] : panel) {
        const auto* label = qobject_cast<const QLabel*>(control);
        const auto* button = qobject_cast<const QAbstractButton*>(control);
        EXPECT_EQ(label != nullptr ? label->text() : button->text(), QString::fromUtf8(text));
        EXPECT_TRUE(control->isVisible()) << text;
    }
}

struct SizeChange {
    const char* name;
    int from;  // index of the board-size button
    int to;    // index of the board-size button
    int size;
    QSize window;
    QRadioButton* OptionsWindow::*mode;  // checked afterwards
    int gameMode;                        // and named in the high-score category
};

void PrintTo(const SizeChange& c, std::ostream* out) {
    *out << c.name;
}

class BoardSize : public MainWindowTest, public ::testing::WithParamInterface<SizeChange> {};

TEST_P(BoardSize, RunsBothHandlersAndKeepsTheChosenSize) {
    const SizeChange change = GetParam();
    clickControl(window->boardSizeButtons[change.from]);
    const int gamesBefore = random.reseeds;
    clickControl(window->boardSizeButtons[change.to]);

    EXPECT_TRUE(window->boardSizeButtons[change.to]->isChecked());
    EXPECT_EQ(random.reseeds - gamesBefore, 2);
    EXPECT_EQ(window->cellSize, change.size);
    EXPECT_EQ(outerSize(window.get()), change.window);
    EXPECT_TRUE((optionsWindow->*change.mode)->isChecked());
    EXPECT_EQ(window->category.gameMode, change.gameMode);
    EXPECT_TRUE(pointsText().isEmpty());
    EXPECT_TRUE(scoreText().isEmpty());
    EXPECT_TRUE(window->game().undoAllowed);

    // The new deal fills the board at the new size, every picture stretched over its image.
    EXPECT_TRUE(imagesShowBoard());
    EXPECT_EQ(image(11, 12)->geometry(),
              QRect(1 + 11 * change.size, 1 + 11 * change.size, change.size, change.size));
    for (int tag = 1; tag <= kCells; ++tag)
        ASSERT_TRUE(paintsItsPictureAtItsSize(*window->boardImages[tag])) << "image " << tag;
    EXPECT_EQ(window->paletteImages[0]->size(), QSize(change.size, change.size));
    EXPECT_FALSE(window->paletteImages[0]->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Table, BoardSize,
    ::testing::Values(
        SizeChange{"From30To40", 0, 1, 40, {580, 680}, &OptionsWindow::shiftModeButton, 2},
        SizeChange{"From30To60", 0, 2, 60, {800, 950}, &OptionsWindow::megaShiftModeButton, 3},
        SizeChange{"From30To70", 0, 3, 70, {930, 1060}, &OptionsWindow::normalModeButton, 1},
        SizeChange{"From40To70", 1, 3, 70, {930, 1060}, &OptionsWindow::shiftModeButton, 2},
        SizeChange{"From60To70", 2, 3, 70, {930, 1060}, &OptionsWindow::megaShiftModeButton, 3},
        SizeChange{"From70To30", 3, 0, 30, {420, 580}, &OptionsWindow::normalModeButton, 1},
        SizeChange{"From70To60", 3, 2, 60, {800, 950}, &OptionsWindow::megaShiftModeButton, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUp, TheCaptionTheListAndTheStateFileNameTheModeABoardSizeSwitchesTo) {
    chooseOptions([](OptionsWindow& options) {
        options.timeKillerBox->click();
        options.neighbourRuleList->setCurrentIndex(
            options.neighbourRuleList->findText("Diagonal mode"));
    });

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
        clickControl(window->boardSizeButtons[step.button]);
        EXPECT_EQ(window->windowTitle(), step.caption) << step.button;
        EXPECT_EQ(window->category.gameMode, step.gameMode) << step.button;
        window->statisticsAction->trigger();
        EXPECT_TRUE(highScoreWindow->scoreFilePath().endsWith(step.scoreFile))
            << highScoreWindow->scoreFilePath().toStdString();
    }

    clickControl(window->boardSizeButtons[1]);
    window->exitAction->trigger();
    QFile state(home->filePath("Pelkor/pelkor.ini"));
    ASSERT_TRUE(state.open(QIODevice::ReadOnly));
    EXPECT_EQ(state.readAll().split('\n').value(4), "2");
}

TEST_F(StartUp, ClickingTheCheckedSizeButtonChangesNothing) {
    const int games = random.reseeds;
    const BoardRows dealt = board();
    clickControl(window->boardSizeButtons[0]);
    EXPECT_EQ(random.reseeds, games);
    EXPECT_EQ(board(), dealt);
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
    EXPECT_TRUE(imagesShowBoard());

    window->clearSelection();
    EXPECT_FALSE(cell(1, 1).marked);
    EXPECT_FALSE(cell(2, 1).marked);
    EXPECT_EQ(image(1, 1)->picture().cacheKey(), window->palette().normal[3]->pixmap.cacheKey());
    EXPECT_TRUE(imagesShowBoard());
}

}  // namespace
}  // namespace pelkor::testing
