// Memory after a session of play, and the background command with a large photo, on the real
// main window under the display at hand.
//
//   play_session photo PATH             writes a 6000 x 4000 JPEG photo (in its own process, so
//                                       that drawing it counts against nobody's memory)
//   play_session play GAME_FOLDER PHOTO starts as the game does, plays games at every board size
//                                       with every picture set, then picks PHOTO as background
//
// Prints the peak resident memory (VmHWM) after start-up, after play and after the photo, and
// how long the background command took to show the photo.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>

#include "mainwindow/mainwindow.h"
#include "resources/resourcepaths.h"
#include "toolkit/messages.h"

namespace pelkor {
namespace {

class Silence final : public SoundPlayer {
  public:
    void play(const QString&) override {}
};

double peakResidentMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression peak(QStringLiteral("^VmHWM:\\s+(\\d+) kB$"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = peak.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() / 1024 : -1;
}

// A photo's worth of detail: soft colour gradients under fine noise, as a camera gives.
int writePhoto(const QString& path) {
    QImage photo(6000, 4000, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient sky(0, 0, 6000, 4000);
    sky.setColorAt(0, QColor(40, 90, 160));
    sky.setColorAt(0.6, QColor(230, 170, 110));
    sky.setColorAt(1, QColor(30, 60, 40));
    painter.fillRect(photo.rect(), sky);
    painter.end();
    QRandomGenerator noise(7);
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            const int n = int(noise.bounded(24)) - 12;
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + n, 255), qBound(0, qGreen(c) + n, 255),
                           qBound(0, qBlue(c) + n, 255));
        }
    }
    return photo.save(path, "jpeg", 90) ? 0 : 1;
}

void settle() {
    QApplication::processEvents();
    QApplication::processEvents();
}

// Double clicks on random balls, each after the click that marks its group, as the images
// report them; then the hint and undo buttons.
void playOneGame(const MainWindowControls& controls, QRandomGenerator& random) {
    for (int move = 0; move < 40; ++move) {
        ImageControl* image = controls.boardImages[1 + int(random.bounded(kCells))];
        if (!image->isVisible())
            continue;
        emit image->clicked(image);
        emit image->doubleClicked(image);
        settle();
    }
    controls.hintButton->click();
    controls.undoButton->click();
    settle();
}

int play(int argc, char** argv) {
    const QString photo = QString::fromLocal8Bit(argv[3]);
    // The start-up of the game itself.
    QApplication application(argc, argv);
    const QSize cover = Background::minimumReadSize();
    const QFuture<QImage> background = Background::decode(resources::backgroundPicture(), cover);
    setMessageHandler([](MessageKind, const QString&) {});
    Silence silence;
    MainWindowServices services;
    services.sound = &silence;
    services.showModal = [](QDialog*) {};
    services.programFolder = QString::fromLocal8Bit(argv[2]) + QLatin1Char('/');
    services.chooseBackgroundFile = [&photo] { return QString(photo); };
    MainWindow window(services);
    const MainWindowControls& controls = window.controls();
    controls.background->loadLater(background, cover);
    window.show();
    controls.background->waitForPicture();
    settle();
    const double started = peakResidentMiB();

    QRandomGenerator random(11);
    const auto& buttons = controls.boardSizeButtons;
    QRadioButton* sizes[] = {buttons[1], buttons[2], buttons[3], buttons[0], buttons[3]};
    for (int round = 0; round < 5; ++round) {
        sizes[round]->setChecked(true);
        controls.background->waitForPicture();
        settle();
        controls.pictureSetActions[round]->trigger();
        for (int game = 0; game < 3; ++game) {
            playOneGame(controls, random);
            controls.newGameAction->trigger();
        }
    }
    const double played = peakResidentMiB();

    QElapsedTimer took;
    took.start();
    controls.backgroundAction->trigger();
    window.repaint();
    const double showMs = took.nsecsElapsed() / 1e6;
    settle();
    const double withPhoto = peakResidentMiB();

    std::printf(
        "play_session: peak RSS after start-up %.1f MiB, after play at every board size "
        "%.1f MiB, after a 24-megapixel background %.1f MiB; the background command "
        "showed it in %.0f ms\n",
        started, played, withPhoto, showMs);
    return 0;
}

}  // namespace
}  // namespace pelkor

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], "photo") == 0)
        return pelkor::writePhoto(QString::fromLocal8Bit(argv[2]));
    if (argc == 4 && qstrcmp(argv[1], "play") == 0)
        return pelkor::play(argc, argv);
    std::fprintf(stderr, "usage: %s photo PATH | play GAME_FOLDER PHOTO\n", argv[0]);
    return 2;
}
