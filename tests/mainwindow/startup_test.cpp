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
    // 420 by 580 is the window for cell size 30; the board-size tests and the state-file tests use
    // the same pair.
    EXPECT_EQ(outerSize(window.get()), QSize(420, 580));
    EXPECT_EQ(window->settings().cellSize, 30);
    EXPECT_TRUE(controls().boardSizeButtons[0]->isChecked());
    EXPECT_TRUE(optionsWindow->normalModeButton->isChecked());
    EXPECT_TRUE(controls().soundAction->isChecked());
    EXPECT_FALSE(window->timeKiller().timer().isEnabled());
    EXPECT_EQ(controls().timeBar->maximum(), 15);
    EXPECT_EQ(window->timeKiller().countdown(), 3);
    EXPECT_EQ(window->settings().pictureSet, 1);
    EXPECT_TRUE(pointsText().isEmpty());
    EXPECT_TRUE(scoreText().isEmpty());
    // Two games: the board-size button's with an empty palette, then the built-in set's.
    EXPECT_EQ(random.reseeds, 2);

    // Every cell holds a ball, and the images show them in the built-in pictures.
    for (const std::string& row : board())
        EXPECT_EQ(row.find('.'), std::string::npos) << row;
    EXPECT_TRUE(imagesShowBoard());
    // A cell's image sits at x = 1 + 30 × column and y = 1 + 30 × (row − 1): cell (1, 1) gives
    // (31, 1), and cell (11, 12) gives (331, 331).
    EXPECT_EQ(image(1, 1)->geometry(), QRect(31, 1, 30, 30));
    EXPECT_EQ(image(11, 12)->geometry(), QRect(331, 331, 30, 30));
    // Comparing cache keys shows the palette holds the very pixmaps of the built-in pictures, not
    // copies that look alike. Normal colours 1 to 5 come from built-in pictures 0 to 4, and marked
    // colours from 5 to 9.
    for (int colour = 1; colour <= 5; ++colour) {
        EXPECT_EQ(palette().normal[colour]->pixmap.cacheKey(),
                  controls().builtInPictures[colour - 1]->picture().cacheKey());
        EXPECT_EQ(palette().marked[colour]->pixmap.cacheKey(),
                  controls().builtInPictures[colour + 4]->picture().cacheKey());
    }

    // The built-in pictures, the palette images and the background loader only hold pictures for
    // other controls, so each must stay hidden with tag 0.
    std::vector<const ImageControl*> hidden(controls().builtInPictures.begin(),
                                            controls().builtInPictures.end());
    hidden.insert(hidden.end(), controls().paletteImages.begin(), controls().paletteImages.end());
    hidden.push_back(controls().backgroundLoader);
    for (const ImageControl* control : hidden) {
        EXPECT_FALSE(control->isVisible()) << control->objectName().toStdString();
        EXPECT_EQ(control->tag(), 0);
    }
}

TEST_F(StartUp, TheBackgroundFillsTheAreaAboveThePanel) {
    // Waits for the picture before hasPicture is checked, so the check does not depend on when the
    // picture arrives.
    controls().background->waitForPicture();
    EXPECT_TRUE(controls().background->hasPicture());
    const QWidget* client = window->centralWidget();
    // The bottom panel is 106 pixels high; if the client area were 550 high, the background would
    // span y 0 to 443 and the panel would start at y 444.
    EXPECT_EQ(controls().background->geometry(),
              QRect(0, 0, client->width(), client->height() - 106));
    EXPECT_EQ(controls().bottomPanel->geometry(),
              QRect(0, client->height() - 106, client->width(), 106));
}

// The score text is empty after dealing, and undo sets it to "0" while putting back the same
// board.
TEST_F(StartUp, UndoRightAwayBringsBackTheSameBoardWithScoreZero) {
    const BoardRows dealt = board();
    clickControl(controls().undoButton);
    EXPECT_EQ(board(), dealt);
    EXPECT_TRUE(imagesShowBoard());
    EXPECT_EQ(scoreText(), "0");
    EXPECT_EQ(window->game().score, 0);
}

TEST_F(StartUp, MenusAndPanelShowTheirTexts) {
    QStringList menus;
    // Builds one flat list: each menu title, then its items indented by two spaces, in menu-bar
    // order.
    for (QAction* menu : window->menuBar()->actions()) {
        menus << menu->text();
        for (QAction* item : menu->menu()->actions())
            menus << "  " + item->text();
    }
    EXPECT_EQ(menus,
              QStringList({"Game", "  New", "  Exit", "Option", "  Sound", "  Modus", "  Statistik",
                           "Style", "  Huntergrundbild laden", "  Smiley", "  Sesamstrasse",
                           "  Kugel", "  Spycho", "  Puzzle", "?", "  Hilfe", "  Sponsored"}));

    // Each entry pairs a panel control with the text it must show; an empty text means that label
    // starts blank.
    const struct {
        const QWidget* control;
        const char* text;
    } panel[] = {
        {controls().pointsCaption, "Punkte:"},
        {controls().pointsLabel, ""},
        {controls().scoreCaption, "Punktestand:"},
        {controls().scoreLabel, ""},
        {controls().boardSizeCaption, "Spielfeldgröße:"},
        {controls().boardSizeButtons[0], "30"},
        {controls().boardSizeButtons[1], "40"},
        {controls().boardSizeButtons[2], "60"},
        {controls().boardSizeButtons[3], "70"},
        {controls().hintButton, "Mögl. Punkte"},
        {controls().undoButton, "Apfel Z"},
    };
    for (const auto& [control, text] : panel) {
        // Each control is either a label or a button, and the text is read from whichever cast
        // succeeds.
        const auto* label = qobject_cast<const QLabel*>(control);
        const auto* button = qobject_cast<const QAbstractButton*>(control);
        // fromUtf8, because texts such as "Spielfeldgröße:" hold non-ASCII letters.
        EXPECT_EQ(label != nullptr ? label->text() : button->text(), QString::fromUtf8(text));
        EXPECT_TRUE(control->isVisible()) << text;
    }
}

// One row of the size-change table: the button clicked first, the button clicked next, and what
// the second click must leave behind.
struct SizeChange {
    const char* name;
    int from;  // index of the board-size button
    int to;    // index of the board-size button
    int size;
    QSize window;
    // A pointer to an OptionsWindow member, applied with ->* in the test, so each row can name its
    // radio button.
    QRadioButton* OptionsWindow::*mode;  // checked afterwards
    int gameMode;                        // and named in the high-score category
};

// Lets googletest print the row's name instead of the bytes of the struct.
void PrintTo(const SizeChange& c, std::ostream* out) {
    *out << c.name;
}

class BoardSize : public MainWindowTest, public ::testing::WithParamInterface<SizeChange> {};

TEST_P(BoardSize, RunsBothHandlersAndKeepsTheChosenSize) {
    const SizeChange change = GetParam();
    clickControl(controls().boardSizeButtons[change.from]);
    // Counted after the first click, so only the games dealt by the second click are measured.
    const int gamesBefore = random.reseeds;
    clickControl(controls().boardSizeButtons[change.to]);

    EXPECT_TRUE(controls().boardSizeButtons[change.to]->isChecked());
    // Two new games per size change: the existing comment at start-up gives the same count of two.
    EXPECT_EQ(random.reseeds - gamesBefore, 2);
    EXPECT_EQ(window->settings().cellSize, change.size);
    EXPECT_EQ(outerSize(window.get()), change.window);
    EXPECT_TRUE((optionsWindow->*change.mode)->isChecked());
    EXPECT_EQ(window->settings().category.gameMode, change.gameMode);
    EXPECT_TRUE(pointsText().isEmpty());
    EXPECT_TRUE(scoreText().isEmpty());
    EXPECT_TRUE(window->game().undoAllowed);

    // The new deal fills the board at the new size, every picture stretched over its image.
    EXPECT_TRUE(imagesShowBoard());
    // With size 40 the image of cell (11, 12) starts at 1 + 11 × 40 = 441 on both axes.
    EXPECT_EQ(image(11, 12)->geometry(),
              QRect(1 + 11 * change.size, 1 + 11 * change.size, change.size, change.size));
    // Checks every board image, tags 1 to kCells, and stops at the first one that fails.
    for (int tag = 1; tag <= kCells; ++tag)
        ASSERT_TRUE(paintsItsPictureAtItsSize(*controls().boardImages[tag])) << "image " << tag;
    EXPECT_EQ(controls().paletteImages[0]->size(), QSize(change.size, change.size));
    EXPECT_FALSE(controls().paletteImages[0]->isVisible());
}

// Reaching 70 from 30 checks normal mode, but reaching 70 from 40 or 60 leaves shift or mega shift
// checked: the 70 button sets no mode of its own.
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

// The time killer and the diagonal rule each add a part to the caption, so the test can see that
// they stay across size changes.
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
    // The score file name follows the game mode: mode 1 uses Dk1score.txt, mode 2 uses
    // Dk11score.txt and mode 3 uses Dk111score.txt.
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
        clickControl(controls().boardSizeButtons[step.button]);
        EXPECT_EQ(window->windowTitle(), step.caption) << step.button;
        EXPECT_EQ(window->settings().category.gameMode, step.gameMode) << step.button;
        // Opening the statistics makes the high-score window pick its file for the current
        // category.
        controls().statisticsAction->trigger();
        EXPECT_TRUE(highScoreWindow->scoreFilePath().endsWith(step.scoreFile))
            << highScoreWindow->scoreFilePath().toStdString();
    }

    // Closing after choosing button 1 writes game mode 2 as the fifth line of the state file.
    clickControl(controls().boardSizeButtons[1]);
    controls().exitAction->trigger();
    QFile state(home->filePath("Pelkor/pelkor.ini"));
    ASSERT_TRUE(state.open(QIODevice::ReadOnly));
    EXPECT_EQ(state.readAll().split('\n').value(4), "2");
}

// Clicking the button that is already checked deals no game and leaves the board and the window
// size as they were.
TEST_F(StartUp, ClickingTheCheckedSizeButtonChangesNothing) {
    const int games = random.reseeds;
    const BoardRows dealt = board();
    clickControl(controls().boardSizeButtons[0]);
    EXPECT_EQ(random.reseeds, games);
    EXPECT_EQ(board(), dealt);
    EXPECT_EQ(outerSize(window.get()), QSize(420, 580));
}

TEST_F(StartUp, MarkedLookOnAndOff) {
    // Row 1 holds two colour-3 balls side by side and then a colour-4 ball; every other cell is
    // empty.
    setBoard({"334........", "...........", "...........", "...........", "...........",
              "...........", "...........", "...........", "...........", "...........",
              "...........", "..........."});
    click(1, 1);
    click(2, 1);  // twice looks as once
    // The marked picture of colour 3; both balls of the clicked pair must show it.
    const qint64 lime2 = palette().marked[3]->pixmap.cacheKey();
    EXPECT_EQ(image(1, 1)->picture().cacheKey(), lime2);
    EXPECT_EQ(image(2, 1)->picture().cacheKey(), lime2);
    EXPECT_TRUE(imagesShowBoard());

    // Clicking a ball with no same-coloured neighbour clears the marks and brings back the normal
    // pictures.
    click(3, 1);  // a lone ball
    EXPECT_FALSE(cell(1, 1).marked);
    EXPECT_FALSE(cell(2, 1).marked);
    EXPECT_EQ(image(1, 1)->picture().cacheKey(), palette().normal[3]->pixmap.cacheKey());
    EXPECT_TRUE(imagesShowBoard());
}

}  // namespace
}  // namespace pelkor::testing
