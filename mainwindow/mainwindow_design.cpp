// The main window's design: every control with its text, place and size.
#include <QMenuBar>

#include "mainwindow/clientarea.h"
#include "mainwindow/controls.h"
#include "resources/resourcepaths.h"
#include "toolkit/design.h"

namespace pelkor {

namespace {

// Client size the window is resized to in the design, before any stored geometry or board size
// applies.
constexpr int kDesignClientWidth = 380;
constexpr int kDesignClientHeight = 580;
// Height reserved for the bottom panel, handed to the client area's arrange.
constexpr int kPanelHeight = 106;
// Every image control starts as a 30-pixel square; newGame resizes them to the chosen cell size.
constexpr int kDesignCellSize = 30;

// The picture controls only hold pictures. The design parks them right of its client area, out
// of the board's way, and the start-up hides them before anything is shown, so no board size
// ever shows them. Their places, in loading order: normal looks of colours 1 to 5 in the first
// row, marked looks in the second.
constexpr std::array<QPoint, 10> kBuiltInPicturePlaces{{{720, 16},
                                                        {752, 16},
                                                        {784, 16},
                                                        {816, 16},
                                                        {848, 16},
                                                        {720, 56},
                                                        {752, 56},
                                                        {784, 56},
                                                        {816, 56},
                                                        {848, 56}}};
// Palette control i sits at kPalettePlaces[i]: y 104 holds the normal looks and y 136 the marked
// ones, but the columns are not in index order, so index 0 sits at x 848 and index 3 at x 720.
constexpr std::array<QPoint, 10> kPalettePlaces{{{848, 104},
                                                 {752, 104},
                                                 {784, 104},
                                                 {720, 104},
                                                 {816, 104},
                                                 {848, 136},
                                                 {752, 136},
                                                 {784, 136},
                                                 {720, 136},
                                                 {816, 136}}};

ImageControl* imageControl(QWidget* parent, const char* name, QPoint place) {
    return placed(new ImageControl(parent), name,
                  QRect(place, QSize(kDesignCellSize, kDesignCellSize)));
}

QPushButton* panelButton(QWidget* parent, const char* name, const QString& text, int y) {
    // Panel buttons share the right-hand column at x 264, 97 by 22 pixels; only y differs.
    auto* button = placed(new QPushButton(text, parent), name, {264, y, 97, 22});
    // Tab focus only, so clicking the button leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QAction* menuItem(QMenu* menu, const char* name, const QString& text) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    return action;
}

QMenu* menu(QMenuBar* bar, const char* name, const QString& text) {
    QMenu* result = bar->addMenu(text);
    result->setObjectName(QLatin1String(name));
    return result;
}

void buildPanel(MainWindowControls& c, QWidget* client) {
    c.bottomPanel = placed(new QWidget(client), "bottomPanel");
    c.bottomPanel->setAutoFillBackground(true);
    QWidget* panel = c.bottomPanel;

    c.pointsCaption =
        placed(new QLabel(QStringLiteral("Punkte:"), panel), "pointsCaption", {8, 8, 49, 17});
    // "Label1" and "Label4" are the design's texts, kept as it had them; the start-up's first
    // game empties both before the window is first painted.
    c.pointsLabel =
        placed(new QLabel(QStringLiteral("Label1"), panel), "pointsLabel", {56, 8, 120, 17});
    c.scoreCaption =
        placed(new QLabel(QStringLiteral("Punktestand:"), panel), "scoreCaption", {184, 8, 89, 17});
    c.scoreLabel =
        placed(new QLabel(QStringLiteral("Label4"), panel), "scoreLabel", {280, 8, 96, 17});
    c.boardSizeCaption = placed(new QLabel(QStringLiteral("Spielfeldgröße:"), panel),
                                "boardSizeCaption", {8, 32, 120, 25});

    for (std::size_t i = 0; i < kBoardSizes.size(); ++i) {
        // The four buttons sit at x 8, 64, 128 and 192 on one row; indexing this four-entry array
        // with i assumes at most four board sizes.
        const int x = std::array{8, 64, 128, 192}[i];
        // Each button is labelled with its board size's cell size, the pixel size the board images
        // take.
        c.boardSizeButtons[i] =
            placed(new QRadioButton(QString::number(kBoardSizes[i].cellSize), panel),
                   "boardSizeButton", {x, 56, 57, 19});
    }

    c.hintButton = panelButton(panel, "hintButton", QStringLiteral("Mögl. Punkte"), 32);
    c.undoButton = panelButton(panel, "undoButton", QStringLiteral("Apfel Z"), 56);

    // A thin bar holding a percentage from 0 to 100, with no text over it.
    c.timeBar = placed(new QProgressBar(panel), "timeBar", {8, 80, 377, 8});
    c.timeBar->setTextVisible(false);
    c.timeBar->setRange(0, 100);
    c.timeBar->setValue(0);

    // Above the panel and right of the client area, like the picture controls: it only reads
    // files, and the start-up hides it.
    c.backgroundLoader = placed(new ImageControl(panel), "backgroundLoader", {496, -176, 100, 100});
}

void buildMenu(MainWindowControls& c, QMenuBar* bar) {
    c.gameMenu = menu(bar, "gameMenu", QStringLiteral("Game"));
    c.newGameAction = menuItem(c.gameMenu, "newGameAction", QStringLiteral("New"));
    c.exitAction = menuItem(c.gameMenu, "exitAction", QStringLiteral("Exit"));

    c.optionMenu = menu(bar, "optionMenu", QStringLiteral("Option"));
    c.soundAction = menuItem(c.optionMenu, "soundAction", QStringLiteral("Sound"));
    // Sound starts on; soundOn reads this mark.
    c.soundAction->setCheckable(true);
    c.soundAction->setChecked(true);
    c.optionsAction = menuItem(c.optionMenu, "optionsAction", QStringLiteral("Modus"));
    c.statisticsAction = menuItem(c.optionMenu, "statisticsAction", QStringLiteral("Statistik"));

    c.styleMenu = menu(bar, "styleMenu", QStringLiteral("Style"));
    c.backgroundAction =
        menuItem(c.styleMenu, "backgroundAction", QStringLiteral("Huntergrundbild laden"));
    // Names in style-menu order; action i calls loadPictureSet(i), so this order must match that
    // function's set table.
    const char* const setNames[] = {"Smiley", "Sesamstrasse", "Kugel", "Spycho", "Puzzle"};
    for (std::size_t i = 0; i < c.pictureSetActions.size(); ++i)
        c.pictureSetActions[i] =
            menuItem(c.styleMenu, "pictureSetAction", QString::fromLatin1(setNames[i]));

    c.helpMenu = menu(bar, "helpMenu", QStringLiteral("?"));
    c.helpAction = menuItem(c.helpMenu, "helpAction", QStringLiteral("Hilfe"));
    c.sponsorAction = menuItem(c.helpMenu, "sponsorAction", QStringLiteral("Sponsored"));
}

}  // namespace

MainWindowControls buildMainWindowDesign(QMainWindow& window) {
    MainWindowControls c;
    window.setObjectName(QStringLiteral("mainWindow"));
    window.setWindowTitle(QStringLiteral("\u00a0"));
    // A window of fixed size that only the program resizes.
    window.setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

    // The client area is the central widget, the ancestor of every board, picture and panel
    // control.
    auto* client = placed(new ClientArea(&window), "client");
    window.setCentralWidget(client);
    window.resize(kDesignClientWidth, kDesignClientHeight);

    c.background = placed(new Background(resources::backgroundPicture(), client), "background");

    for (int n = 1; n <= kCells; ++n) {
        // Tags land on a 32-pixel grid with an 8-pixel margin: column 3, row 2 goes to (72, 40),
        // and the 30-pixel image leaves a 2-pixel gap.
        const QPoint place(8 + 32 * (columnOfTag(n) - 1), 8 + 32 * (rowOfTag(n) - 1));
        c.boardImages[n] = imageControl(client, "boardImage", place);
    }
    for (int index = 0; index < 10; ++index) {
        // Indices 0 to 4 are colours 1 to 5 normal and 5 to 9 the same colours marked; index 7 is
        // colour 3 marked.
        const int colour = index % 5 + 1;
        const bool marked = index >= 5;
        c.builtInPictures[index] =
            imageControl(client, "builtInPicture", kBuiltInPicturePlaces[index]);
        c.builtInPictures[index]->setPicture(QPixmap(resources::builtinPicture(colour, marked)));
    }
    for (int index = 0; index < 10; ++index)
        c.paletteImages[index] = imageControl(client, "paletteImage", kPalettePlaces[index]);

    buildPanel(c, client);
    client->arrange(c.background, c.bottomPanel, kPanelHeight);
    // The background drops beneath all its siblings, so it never covers the images or the panel.
    c.background->lower();

    buildMenu(c, window.menuBar());
    return c;
}

}  // namespace pelkor
