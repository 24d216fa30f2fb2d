/*
 * Builds the main window from injected services and fills any gap with a default: an owned
 * clock-seeded random source, the executable's folder, or a blocking exec for dialogs. The
 * constructor lays out the design, the time killer on its time bar, the palette and the rules'
 * Game, then the child windows, and wires each control to a command. The BoardView overrides let
 * the rules show and hide board images by tag. The window's events start the run on first show,
 * tell the time killer of repaints and save the state on close.
 */
#include "mainwindow/mainwindow.h"

#include <QCloseEvent>
#include <QDialog>
#include <QMenuBar>

#include "dialogs/helpwindow.h"
#include "dialogs/optionswindow.h"
#include "highscores/highscorewindow.h"
#include "mainwindow/sponsor.h"
#include "storage/paths.h"
#include "storage/playtime.h"
#include "toolkit/radiobuttons.h"

namespace pelkor {

// Each empty service is filled here, so later code uses services_ without checks; the fallback
// random source lives in ownRandom_ as long as the window.
MainWindow::MainWindow(MainWindowServices services) : services_(std::move(services)) {
    if (services_.random == nullptr) {
        ownRandom_ = std::make_unique<ClockSeededRandom>();
        services_.random = ownRandom_.get();
    }
    if (services_.programFolder.isEmpty())
        services_.programFolder = executableFolder();
    if (!services_.showModal)
        services_.showModal = [](QDialog* dialog) { dialog->exec(); };
    settings_.runClock.start();
    // The design must exist before the time killer, which is handed the design's time bar.
    controls_ = buildMainWindowDesign(*this);
    timeKiller_ = std::make_unique<TimeKiller>(*controls_.timeBar);

    // Colour code c takes the palette pictures of its two controls; the objects are never
    // replaced, only refilled.
    for (int color = 1; color <= 5; ++color) {
        // Normal looks take pictures 0 to 4 and marked looks 5 to 9, so colour 3 gets
        // palettePictures_[2] normally and palettePictures_[7] when marked.
        palette_.normal[color] = &palettePictures_[color - 1];
        palette_.marked[color] = &palettePictures_[color + 4];
    }
    // The rules reach this window only through its BoardView side.
    game_ = std::make_unique<Game>(static_cast<BoardView&>(*this), *services_.random, palette_);

    // The other windows come after this one's design and live as its children until the end.
    highScoreWindow_ = new HighScoreWindow(this);
    optionsWindow_ = new OptionsWindow(this);
    helpWindow_ = new HelpWindow(this);

    connectHandlers();
}

MainWindow::~MainWindow() = default;

void MainWindow::connectHandlers() {
    const MainWindowControls& c = controls_;
    for (int n = 1; n <= kCells; ++n) {
        connect(c.boardImages[n], &ImageControl::clicked, this, &MainWindow::markGroupAt);
        connect(c.boardImages[n], &ImageControl::doubleClicked, this,
                [this] { removeMarkedGroup(); });
    }
    for (std::size_t i = 0; i < kBoardSizes.size(); ++i)
        onChange(c.boardSizeButtons[i], [this, i] { boardSizeChanged(kBoardSizes[i]); });
    connect(c.hintButton, &QPushButton::clicked, this, [this] { showHint(); });
    connect(c.undoButton, &QPushButton::clicked, this, [this] { undo(); });
    connect(&timeKiller_->timer(), &Timer::tick, this, [this] { timeKillerTick(); });

    // Menu commands take no argument: a lambda keeps QAction's bool out of them.
    const auto bind = [this](QAction* action, auto command) {
        connect(action, &QAction::triggered, this, command);
    };
    bind(c.newGameAction, [this] { newGame(); });
    bind(c.exitAction, [this] { close(); });
    bind(c.optionsAction, [this] { showOptions(); });
    bind(c.statisticsAction, [this] { showStatistics(); });
    bind(c.backgroundAction, [this] { loadBackgroundPicture(); });
    for (int number = 0; number < static_cast<int>(c.pictureSetActions.size()); ++number)
        bind(c.pictureSetActions[number], [this, number] { loadPictureSet(number); });
    bind(c.helpAction, [this] { showHelp(); });
    bind(c.sponsorAction, [] { openSponsorPage(); });
    connect(c.soundAction, &QAction::triggered, this, [this](bool checkedByQt) {
        // QAction flips its own mark on a click; the command owns the flip.
        controls_.soundAction->setChecked(!checkedByQt);
        toggleSound();
    });
}

QSize MainWindow::minimumSizeHint() const {
    // The menu bar lies outside the central widget, so its height is added to the central widget's
    // smallest size.
    return centralWidget()->minimumSizeHint() + QSize(0, menuBar()->sizeHint().height());
}

HighScoreShowing MainWindow::highScoreShowing(qint32 points) const {
    const std::int32_t run = settings_.runPlayTime();
    // Both times are read at this moment, so the total shown is the stored total plus this run so
    // far.
    return {points, settings_.category, addPlayTime(settings_.totalPlayTime, run), run};
}

GameOptions MainWindow::options() const {
    return optionsWindow_->options();
}

ImageControl* MainWindow::boardImageWithTag(std::int32_t tag) const {
    // Image n bears tag n from the first deal on; before it no image bears a tag.
    if (tag < 1 || tag > kCells || controls_.boardImages[tag]->tag() != tag)
        return nullptr;
    return controls_.boardImages[tag];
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
        controls_.boardImages[n]->setTag(n);
        controls_.boardImages[n]->setVisible(true);
    }
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Qt sends a show event each time the window reappears; the start-up runs only on the first.
    if (shown_)
        return;
    shown_ = true;
    startUp();
}

bool MainWindow::event(QEvent* event) {
    // The null test covers events that reach the window before the constructor has made the time
    // killer.
    if ((event->type() == QEvent::UpdateRequest || event->type() == QEvent::Paint) && timeKiller_)
        timeKiller_->repainted();
    return QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A later close event is accepted without saving the state a second time.
    if (closing_) {
        event->accept();
        return;
    }
    closing_ = true;
    saveState();
    event->accept();
}

}  // namespace pelkor
