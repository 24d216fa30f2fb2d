#include "mainwindow/mainwindow.h"

#include <QCloseEvent>
#include <QDialog>
#include <QMenuBar>

#include "dialogs/helpwindow.h"
#include "dialogs/optionswindow.h"
#include "highscores/highscorewindow.h"
#include "storage/paths.h"
#include "storage/playtime.h"
#include "toolkit/radiobuttons.h"

namespace pelkor {

MainWindow::MainWindow(RandomSource* random)
    : ownRandom_(random == nullptr ? std::make_unique<ClockSeededRandom>() : nullptr),
      random_(random == nullptr ? ownRandom_.get() : random) {
    runClock_.start();
    programFolder = executableFolder();
    buildDesign();
    timeKiller_ = std::make_unique<TimeKiller>(*timeBar);

    // Colour code c takes the palette pictures of its two controls; the objects are never
    // replaced, only refilled.
    for (int color = 1; color <= 5; ++color) {
        palette_.normal[color] = &palettePictures_[color - 1];
        palette_.highlighted[color] = &palettePictures_[color + 4];
    }
    game_ = std::make_unique<Game>(static_cast<BoardView&>(*this), *random_, palette_);

    // The other windows come after this one's design and live as its children until the end.
    highScoreWindow_ = new HighScoreWindow(this);
    optionsWindow_ = new OptionsWindow(this);
    helpWindow_ = new HelpWindow(this);

    showModal = [](QDialog* dialog) { dialog->exec(); };
    connectHandlers();
}

MainWindow::~MainWindow() = default;

void MainWindow::connectHandlers() {
    for (int n = 1; n <= kCells; ++n) {
        connect(boardImages[n], &ImageControl::clicked, this, &MainWindow::selectGroup);
        connect(boardImages[n], &ImageControl::doubleClicked, this,
                [this] { removeMarkedGroup(); });
    }
    for (std::size_t i = 0; i < kBoardSizes.size(); ++i)
        onChange(boardSizeButtons[i], [this, i] { boardSizeChanged(kBoardSizes[i]); });
    connect(hintButton, &QPushButton::clicked, this, [this] { showHint(); });
    connect(undoButton, &QPushButton::clicked, this, [this] { undo(); });
    connect(&timeKiller_->timer(), &Timer::tick, this, [this] { timeKillerTick(); });

    // Menu commands take no argument: a lambda keeps QAction's bool out of them.
    const auto bind = [this](QAction* action, auto command) {
        connect(action, &QAction::triggered, this, [this, command] { command(this); });
    };
    bind(newGameAction, std::mem_fn(&MainWindow::newGame));
    bind(exitAction, std::mem_fn(&MainWindow::exitGame));
    bind(optionsAction, std::mem_fn(&MainWindow::showOptions));
    bind(statisticsAction, std::mem_fn(&MainWindow::showStatistics));
    bind(backgroundAction, std::mem_fn(&MainWindow::loadBackgroundPicture));
    for (int number = 0; number < static_cast<int>(pictureSetActions.size()); ++number)
        bind(pictureSetActions[number],
             [number](MainWindow* window) { window->loadPictureSet(number); });
    bind(helpAction, std::mem_fn(&MainWindow::showHelp));
    bind(sponsorAction, std::mem_fn(&MainWindow::openSponsorPage));
    connect(soundAction, &QAction::triggered, this, [this](bool checkedByQt) {
        // QAction flips its own mark on a click; the command owns the flip.
        soundAction->setChecked(!checkedByQt);
        toggleSound();
    });
}

QSize MainWindow::minimumSizeHint() const {
    return centralWidget()->minimumSizeHint() + QSize(0, menuBar()->sizeHint().height());
}

std::int32_t MainWindow::runPlayTime() const {
    return static_cast<std::int32_t>(runClock_.elapsed() / 1000);
}

HighScoreShowing MainWindow::highScoreShowing(qint32 points) const {
    const std::int32_t run = runPlayTime();
    return {points, category, addPlayTime(totalPlayTime, run), run};
}

GameOptions MainWindow::options() const {
    return optionsWindow_->options();
}

ImageControl* MainWindow::boardImageWithTag(std::int32_t tag) const {
    // Image n bears tag n from the first deal on; before it no image bears a tag.
    if (tag < 1 || tag > kCells || boardImages[tag]->tag() != tag)
        return nullptr;
    return boardImages[tag];
}

void MainWindow::fillPalette(int index, const QPixmap& picture) {
    palettePictures_.at(index).pixmap = picture;
    paletteImages.at(index)->setPicture(picture);
}

void MainWindow::showCellImage(std::int32_t tag, Picture* picture, bool visible) {
    ImageControl* image = boardImageWithTag(tag);
    if (image == nullptr)
        return;
    image->setPicture(pixmapOf(picture));
    image->setVisible(visible);
}

void MainWindow::hideCellImage(std::int32_t tag) {
    if (ImageControl* image = boardImageWithTag(tag))
        image->setVisible(false);
}

void MainWindow::tagAndShowBoardImages() {
    for (int n = 1; n <= kCells; ++n) {
        boardImages[n]->setTag(n);
        boardImages[n]->setVisible(true);
    }
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    startUp();
}

bool MainWindow::event(QEvent* event) {
    if ((event->type() == QEvent::UpdateRequest || event->type() == QEvent::Paint) && timeKiller_)
        timeKiller_->repainted();
    return QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (closing_) {
        event->accept();
        return;
    }
    closing_ = true;
    saveState();
    event->accept();
}

void MainWindow::exitGame() {
    close();
}

}  // namespace pelkor
