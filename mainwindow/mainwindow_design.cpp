// The main window's design: every control with its text, place and size.
#include <QMenuBar>

#include "mainwindow/clientarea.h"
#include "mainwindow/mainwindow.h"
#include "resources/resourcepaths.h"
#include "toolkit/design.h"

namespace pelkor {

namespace {

constexpr int kDesignClientWidth = 380;
constexpr int kDesignClientHeight = 580;
constexpr int kPanelHeight = 106;
constexpr int kDesignCellSize = 30;

// The places of the hidden picture controls, in loading order: normal looks of colours 1 to 5
// in the first row, highlighted looks in the second.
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
    auto* button = placed(new QPushButton(text, parent), name, {264, y, 97, 22});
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

}  // namespace

void MainWindow::buildDesign() {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("\u00a0"));
    // A window of fixed size that only the program resizes.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

    auto* client = placed(new ClientArea(this), "client");
    setCentralWidget(client);
    resize(kDesignClientWidth, kDesignClientHeight);

    background = placed(new Background(resources::backgroundPicture(), client), "background");

    for (int n = 1; n <= kCells; ++n) {
        const QPoint place(8 + 32 * (columnOfTag(n) - 1), 8 + 32 * (rowOfTag(n) - 1));
        boardImages[n] = imageControl(client, "boardImage", place);
    }
    for (int index = 0; index < 10; ++index) {
        const int colour = index % 5 + 1;
        const bool highlighted = index >= 5;
        builtInPictures[index] =
            imageControl(client, "builtInPicture", kBuiltInPicturePlaces[index]);
        builtInPictures[index]->setPicture(QPixmap(resources::builtinPicture(colour, highlighted)));
    }
    for (int index = 0; index < 10; ++index)
        paletteImages[index] = imageControl(client, "paletteImage", kPalettePlaces[index]);

    buildPanel(client);
    client->arrange(background, bottomPanel, kPanelHeight);
    background->lower();

    buildMenu();
}

void MainWindow::buildPanel(QWidget* client) {
    bottomPanel = placed(new QWidget(client), "bottomPanel");
    bottomPanel->setAutoFillBackground(true);

    pointsCaption =
        placed(new QLabel(QStringLiteral("Punkte:"), bottomPanel), "pointsCaption", {8, 8, 49, 17});
    pointsLabel =
        placed(new QLabel(QStringLiteral("Label1"), bottomPanel), "pointsLabel", {56, 8, 120, 17});
    scoreCaption = placed(new QLabel(QStringLiteral("Punktestand:"), bottomPanel), "scoreCaption",
                          {184, 8, 89, 17});
    scoreLabel =
        placed(new QLabel(QStringLiteral("Label4"), bottomPanel), "scoreLabel", {280, 8, 96, 17});
    boardSizeCaption = placed(new QLabel(QStringLiteral("Spielfeldgröße:"), bottomPanel),
                              "boardSizeCaption", {8, 32, 120, 25});

    for (std::size_t i = 0; i < kBoardSizes.size(); ++i) {
        const int x = std::array{8, 64, 128, 192}[i];
        boardSizeButtons[i] =
            placed(new QRadioButton(QString::number(kBoardSizes[i].cellSize), bottomPanel),
                   "boardSizeButton", {x, 56, 57, 19});
    }

    hintButton = panelButton(bottomPanel, "hintButton", QStringLiteral("Mögl. Punkte"), 32);
    undoButton = panelButton(bottomPanel, "undoButton", QStringLiteral("Apfel Z"), 56);

    timeBar = placed(new QProgressBar(bottomPanel), "timeBar", {8, 80, 377, 8});
    timeBar->setTextVisible(false);
    timeBar->setRange(0, 100);
    timeBar->setValue(0);

    backgroundLoader =
        placed(new ImageControl(bottomPanel), "backgroundLoader", {496, -176, 100, 100});
}

void MainWindow::buildMenu() {
    QMenuBar* bar = menuBar();

    gameMenu = menu(bar, "gameMenu", QStringLiteral("Game"));
    newGameAction = menuItem(gameMenu, "newGameAction", QStringLiteral("New"));
    exitAction = menuItem(gameMenu, "exitAction", QStringLiteral("Exit"));

    optionMenu = menu(bar, "optionMenu", QStringLiteral("Option"));
    soundAction = menuItem(optionMenu, "soundAction", QStringLiteral("Sound"));
    soundAction->setCheckable(true);
    soundAction->setChecked(true);
    optionsAction = menuItem(optionMenu, "optionsAction", QStringLiteral("Modus"));
    statisticsAction = menuItem(optionMenu, "statisticsAction", QStringLiteral("Statistik"));

    styleMenu = menu(bar, "styleMenu", QStringLiteral("Style"));
    backgroundAction =
        menuItem(styleMenu, "backgroundAction", QStringLiteral("Huntergrundbild laden"));
    const char* const setNames[] = {"Smiley", "Sesamstrasse", "Kugel", "Spycho", "Puzzle"};
    for (std::size_t i = 0; i < pictureSetActions.size(); ++i)
        pictureSetActions[i] =
            menuItem(styleMenu, "pictureSetAction", QString::fromLatin1(setNames[i]));

    helpMenu = menu(bar, "helpMenu", QStringLiteral("?"));
    helpAction = menuItem(helpMenu, "helpAction", QStringLiteral("Hilfe"));
    sponsorAction = menuItem(helpMenu, "sponsorAction", QStringLiteral("Sponsored"));
}

}  // namespace pelkor
