/*
 * Builds the main window and wires it to the rules. The constructor starts the run clock and
 * builds the design. It then points the palette at ten fixed pictures and hands the Game this
 * window as its board view. Last, it connects every control and menu command to its handler. The
 * rules reach cells by tag, which imageWithTag maps to Image entries once show_board_images has
 * tagged them. Options are read from Form3's controls at each call, and the show, paint and close
 * events run FormShow once, FormPaint on each repaint and FormClose once.
 */
#include "mainwindow/tform1.h"

#include <QCloseEvent>
#include <QDialog>
#include <QMenuBar>
#include <QTimer>

#include "dialogs/tform3.h"
#include "mainwindow/forms.h"
#include "toolkit/paths.h"
#include "toolkit/radiobuttons.h"
#include "toolkit/windowsize.h"

namespace pelkor {

TForm1::TForm1(RandomSource* random)
    : ownRandom_(random == nullptr ? std::make_unique<ClockSeededRandom>() : nullptr),
      random_(random == nullptr ? ownRandom_.get() : random) {
    runClock_.start();
    programFolder = executableFolder();
    buildDesign();

    // Colour code c takes the palette pictures of its two controls; the objects are never
    // replaced, only refilled.
    for (int color = 1; color <= 5; ++color) {
        // Colour 1 takes palettePictures_[0] and [5], colour 5 takes [4] and [9], matching the
        // order of paletteControl.
        palette_.normal[color] = &palettePictures_[color - 1];
        palette_.highlighted[color] = &palettePictures_[color + 4];
    }
    // BoardView is a private base, so only code inside the class can make this conversion.
    game_ = std::make_unique<Game>(static_cast<BoardView&>(*this), *random_, palette_);

    showModal = [](QDialog* dialog) { dialog->exec(); };
    connectHandlers();
}

TForm1::~TForm1() = default;

void TForm1::connectHandlers() {
    // Entries 1 to kCells, as the tags run; entry 0 is left out.
    for (int n = 1; n <= kCells; ++n) {
        connect(Image[n], &ImageControl::clicked, this, &TForm1::ImageClick);
        connect(Image[n], &ImageControl::doubleClicked, this, &TForm1::ImageClick_dbl);
    }
    onChange(RadioButton1, [this] { RadioButton1Change(); });
    onChange(RadioButton2, [this] { RadioButton2Change(); });
    onChange(RadioButton3, [this] { RadioButton3Change(); });
    onChange(RadioButton4, [this] { RadioButton4Change(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { ApfelZ1Click(); });
    connect(Timer1, &Timer::tick, this, [this] { Timer1Timer(); });

    // Menu commands take no argument: a lambda keeps QAction's bool out of them.
    const auto bind = [this](QAction* action, void (TForm1::*handler)()) {
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    bind(New1, &TForm1::New1Click);
    bind(Exit1, &TForm1::Exit1Click);
    bind(MenuItem2, &TForm1::MenuItem2Click);
    bind(MenuItem3, &TForm1::MenuItem3Click);
    bind(MenuItem13, &TForm1::MenuItem13Click);
    bind(MenuItem6, &TForm1::MenuItem6Click);
    bind(MenuItem7, &TForm1::MenuItem7Click);
    bind(MenuItem8, &TForm1::MenuItem8Click);
    bind(MenuItem9, &TForm1::MenuItem9Click);
    bind(MenuItem11, &TForm1::MenuItem11Click);
    bind(MenuItem12, &TForm1::MenuItem12Click);
    bind(MenuItem14, &TForm1::MenuItem14Click);
    connect(Sound1, &QAction::triggered, this, [this](bool checkedByQt) {
        // QAction flips its own mark on a click; the handler owns the flip.
        Sound1->setChecked(!checkedByQt);
        Sound1Click();
    });
}

QSize TForm1::minimumSizeHint() const {
    return centralWidget()->minimumSizeHint() + QSize(0, menuBar()->sizeHint().height());
}

std::int32_t TForm1::current_play_time() const {
    return static_cast<std::int32_t>(runClock_.elapsed() / 1000);
}

RuleOptions TForm1::options() const {
    RuleOptions options;
    options.neighbour_rule = Form3->ComboBox2->currentText().toStdString();
    options.timekiller = Form3->timekiller->isChecked();
    options.seconds = Form3->ComboBox1->currentText().toStdString();
    return options;
}

int TForm1::seconds() const {
    // A text that is not a whole number gives 0.
    return Form3->ComboBox1->currentText().toInt();
}

ImageControl* TForm1::imageWithTag(std::int32_t tag) const {
    // Image N bears Tag N from the first deal on; before it no control bears a tag.
    if (tag < 1 || tag > kCells || Image[tag]->Tag() != tag)
        return nullptr;
    return Image[tag];
}

ImageControl* TForm1::paletteControl(int index) const {
    const std::array<ImageControl*, 10> controls = {
        Imagered,  Imageyellow,  Imagelime,  Imageblue,  Imagefuchsia,
        Imagered2, Imageyellow2, Imagelime2, Imageblue2, Imagefuchsia2};
    // at throws std::out_of_range for an index outside 0 to 9.
    return controls.at(index);
}

void TForm1::fillPalette(int index, const QPixmap& picture) {
    // The Picture is refilled in place, so the palette's pointers to it stay valid.
    palettePictures_.at(index).pixmap = picture;
    paletteControl(index)->setPicture(picture);
}

void TForm1::falle_bubble(std::int32_t tag, Picture* bitmap, bool visible) {
    ImageControl* image = imageWithTag(tag);
    if (image == nullptr)
        return;
    image->setPicture(pixmapOf(bitmap));
    image->setVisible(visible);
}

void TForm1::delete_bubble(std::int32_t tag) {
    if (ImageControl* image = imageWithTag(tag))
        image->setVisible(false);
}

void TForm1::show_board_images() {
    // Every image control whose name, less its first five characters, reads as a number.
    for (ImageControl* image : centralWidget()->findChildren<ImageControl*>()) {
        bool isNumber = false;
        // "Image17" gives 17; "Imagered2" leaves "red2", which fails and is skipped.
        const int number = image->objectName().mid(5).toInt(&isNumber, 10);
        if (!isNumber || image->objectName().size() <= 5)
            continue;
        image->setTag(number);
        image->setVisible(true);
    }
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Later shows, as after a hide, skip FormShow.
    if (shown_)
        return;
    shown_ = true;
    FormShow();
    // The frame is known only once the window is on the screen.
    QTimer::singleShot(0, this, [this] { applyPendingOuterSize(this); });
}

void TForm1::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    applyPendingOuterSize(this);
}

bool TForm1::event(QEvent* event) {
    // FormPaint runs before the base class handles the event.
    if (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Paint)
        FormPaint();
    return QMainWindow::event(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // A second close is accepted without running FormClose again.
    if (closing_) {
        event->accept();
        return;
    }
    closing_ = true;
    FormClose();
    event->accept();
}

void TForm1::Exit1Click() {
    // close() sends a close event, so FormClose runs through closeEvent.
    close();
}

}  // namespace pelkor
