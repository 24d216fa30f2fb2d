// The palette, from the built-in pictures or one of the five picture sets beside the executable,
// and the background picture.
#include <QFileDialog>

#include "mainwindow/mainwindow.h"
#include "storage/paths.h"

namespace pelkor {

namespace {

// Palette loading order: normal looks of colours 1..5, then their marked looks.
constexpr std::array<int, 10> kFileNumbers = {1, 2, 3, 4, 5, 11, 22, 33, 44, 55};

// The sets in the order of the style menu: the stem of their file names and the extension.
struct PictureSetFiles {
    const char* stem;
    const char* extension;
};
constexpr std::array<PictureSetFiles, 5> kPictureSets{{
    {"x", ".jpg"},
    {"y", ".jpg"},
    {"k", ".png"},
    {"a", ".jpg"},
    {"puzzle", ".png"},
}};

}  // namespace

void MainWindow::useBuiltInPictures() {
    for (int index = 0; index < 10; ++index)
        fillPalette(index, controls_.builtInPictures[index]->picture());
    newGame();
    settings_.pictureSet = 1;
}

void MainWindow::loadPictureSet(int number) {
    const QString stem = QLatin1String(kPictureSets.at(number).stem);
    const QString extension = QLatin1String(kPictureSets.at(number).extension);
    const QString folder = services_.programFolder + QStringLiteral("style/");
    if (!fileExists(folder + stem + QLatin1Char('1') + extension))
        return;
    for (int index = 0; index < 10; ++index) {
        // Only the first file was tested; a later one that fails is reported and the palette
        // control keeps the picture it had.
        const QString path = folder + stem + QString::number(kFileNumbers[index]) + extension;
        ImageControl* control = controls_.paletteImages[index];
        if (control->loadFromFile(path))
            fillPalette(index, control->picture());
    }
    newGame();
}

void MainWindow::fillPalette(int index, const QPixmap& picture) {
    palettePictures_.at(index).pixmap = picture;
    controls_.paletteImages.at(index)->setPicture(picture);
}

void MainWindow::loadBackgroundPicture() {
    const QString path = services_.chooseBackgroundFile ? services_.chooseBackgroundFile()
                                                        : QFileDialog::getOpenFileName(this);
    if (path.isEmpty())
        return;
    // A file that is no picture keeps the background as it was. The loader reads the picture
    // only as large as the background gets.
    if (!controls_.backgroundLoader->loadFromFile(path, Background::largestSize()))
        return;
    controls_.background->setPicture(controls_.backgroundLoader->picture().toImage());
}

}  // namespace pelkor
