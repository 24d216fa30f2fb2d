// The five picture sets beside the executable and the background picture.
#include <QFileDialog>

#include "mainwindow/tform1.h"
#include "toolkit/paths.h"

namespace pelkor {

namespace {

// Palette loading order: normal looks of colours 1..5, then their highlighted looks.
constexpr std::array<int, 10> kFileNumbers = {1, 2, 3, 4, 5, 11, 22, 33, 44, 55};

}  // namespace

void TForm1::loadPictureSet(const QString& stem, const QString& extension) {
    const QString folder = programFolder + QStringLiteral("style/");
    if (!fileExists(folder + stem + QLatin1Char('1') + extension))
        return;
    for (int index = 0; index < 10; ++index) {
        // Only the first file was tested; a later one that fails is reported and the palette
        // control keeps the picture it had.
        const QString path = folder + stem + QString::number(kFileNumbers[index]) + extension;
        if (paletteControl(index)->loadFromFile(path))
            fillPalette(index, paletteControl(index)->picture());
    }
    New1Click();
}

void TForm1::MenuItem6Click() {
    loadPictureSet(QStringLiteral("x"), QStringLiteral(".jpg"));
}
void TForm1::MenuItem7Click() {
    loadPictureSet(QStringLiteral("y"), QStringLiteral(".jpg"));
}
void TForm1::MenuItem8Click() {
    loadPictureSet(QStringLiteral("k"), QStringLiteral(".png"));
}
void TForm1::MenuItem9Click() {
    loadPictureSet(QStringLiteral("a"), QStringLiteral(".jpg"));
}
void TForm1::MenuItem11Click() {
    loadPictureSet(QStringLiteral("puzzle"), QStringLiteral(".png"));
}

void TForm1::MenuItem13Click() {
    const QString path =
        chooseBackgroundFile ? chooseBackgroundFile() : QFileDialog::getOpenFileName(this);
    if (path.isEmpty())
        return;
    // A file that is no picture keeps the background as it was. The loader keeps the picture
    // only at the size the background needs.
    if (!ImageControl1->loadFromFile(path))
        return;
    const QImage picture = Background::shrinkToWorkingSize(ImageControl1->picture().toImage());
    ImageControl1->setPicture(QPixmap::fromImage(picture));
    Hintergrundbild->setPicture(picture);
}

}  // namespace pelkor
