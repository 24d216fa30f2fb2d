// The behaviours of controls, timers and windows that the game relies on.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

#include "support/files.h"
#include "support/qt_print.h"
#include "toolkit/imagecontrol.h"
#include "toolkit/messages.h"
#include "toolkit/picturereader.h"
#include "toolkit/radiobuttons.h"
#include "toolkit/timer.h"
#include "toolkit/windowsize.h"

namespace pelkor {
namespace {

TEST(TimerControl, CreatedStoppedAndSettingEnabledToItsValueKeepsTheRhythm) {
    Timer timer;
    EXPECT_FALSE(timer.isEnabled());
    EXPECT_EQ(timer.remainingTime(), -1);
    EXPECT_EQ(timer.interval(), 1000);
    timer.setEnabled(true);
    EXPECT_TRUE(timer.isEnabled());
    timer.setEnabled(false);
    timer.setEnabled(false);
    EXPECT_FALSE(timer.isEnabled());
    EXPECT_EQ(timer.remainingTime(), -1);

    // Switched on again, it starts a new interval.
    timer.setInterval(3000);
    timer.setEnabled(true);
    const int first = timer.remainingTime();
    EXPECT_GT(first, 0);
    // A running timer keeps counting towards the same tick; a restart would count 3000 ms again
    // (give or take the 5% Qt allows). No events run meanwhile, so the tick cannot come.
    QTest::qSleep(600);
    timer.setEnabled(true);
    EXPECT_TRUE(timer.isEnabled());
    EXPECT_LE(timer.remainingTime(), first - 500);

    // And when its time comes, it ticks.
    QSignalSpy ticks(&timer, &Timer::tick);
    timer.setInterval(1);
    EXPECT_TRUE(ticks.wait());
}

TEST(ImageControlInput, ClickOnPressAndReleaseDoubleClickOnSecondPressNothingAfter) {
    QWidget window;
    window.resize(100, 100);
    auto* image = new ImageControl(&window);
    image->setGeometry(10, 10, 30, 30);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWindow* handle = window.windowHandle();
    QSignalSpy clicks(image, &ImageControl::clicked);
    QSignalSpy doubles(image, &ImageControl::doubleClicked);

    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(25, 25));
    EXPECT_EQ(clicks.count(), 1);

    // Pressed on the image, released off it: no click.
    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(handle, QPoint(70, 70));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(70, 70));
    EXPECT_EQ(clicks.count(), 1);

    QTest::mouseDClick(handle, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(doubles.count(), 1);

    image->hide();
    QTest::mouseClick(handle, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(clicks.count(), 2);
}

TEST(ImageControlPicture, IsACopyAndAFailedLoadKeepsItAndReportsTheFile) {
    QStringList messages;
    setMessageHandler([&](MessageKind, const QString& text) { messages << text; });
    ImageControl image;
    QPixmap red(4, 4);
    red.fill(Qt::red);
    image.setPicture(red);
    red.fill(Qt::blue);  // the control keeps its own copy
    EXPECT_EQ(image.picture().toImage().pixel(0, 0), QColor(Qt::red).rgb());
    EXPECT_FALSE(image.loadFromFile("/nonexistent/picture.png"));
    EXPECT_EQ(image.picture().toImage().pixel(0, 0), QColor(Qt::red).rgb());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains("/nonexistent/picture.png"));
    setMessageHandler({});
}

struct CoveringRead {
    const char* format = nullptr;
    QSize cover;
    QSize read;
};

// A large picture is read at the smallest eighth of its size that covers what is needed.
TEST(PictureReader, ReadsTheSmallestEighthThatCovers) {
    QTemporaryDir folder;
    QImage photo(800, 600, QImage::Format_RGB32);
    photo.fill(QColor(200, 120, 40));
    const CoveringRead cases[] = {
        {"jpg", {190, 140}, {200, 150}},  // 2/8
        {"jpg", {210, 140}, {300, 225}},  // 3/8: 2/8 is too narrow
        {"jpg", {400, 300}, {400, 300}},  // exactly 4/8
        {"jpg", {750, 100}, {800, 600}},  // nothing smaller covers
        {"jpg", {900, 700}, {800, 600}},  // a small picture stays as it is
        {"jpg", {}, {800, 600}},          // no size asked for
        {"png", {190, 140}, {200, 150}},  // other formats are scaled after decoding
    };
    for (const CoveringRead& c : cases) {
        const QString path = folder.filePath(QStringLiteral("photo.") + c.format);
        ASSERT_TRUE(photo.save(path));
        SCOPED_TRACE(path.toStdString() + " covering " + std::to_string(c.cover.width()) + "x" +
                     std::to_string(c.cover.height()));
        const QImage read = readPictureCovering(path, c.cover);
        EXPECT_EQ(read.size(), c.read);
        EXPECT_LE(qAbs(read.pixelColor(read.width() / 2, read.height() / 2).red() - 200), 4);
    }
}

TEST(PictureReader, SomethingThatIsNoPictureGivesNothingAndTheReason) {
    QTemporaryDir folder;
    const QString text = folder.filePath("notes.jpg");
    ASSERT_TRUE(putBytes(text, "not a picture"));
    for (const QString& path : {text, folder.filePath("missing.jpg")}) {
        QString error;
        EXPECT_TRUE(readPictureCovering(path, QSize(100, 100), &error).isNull());
        EXPECT_FALSE(error.isEmpty()) << path.toStdString();
    }
}

// Read for a size, the image control keeps only what covers it.
TEST(ImageControlPicture, ALoadForASizeKeepsOnlyWhatCoversIt) {
    QTemporaryDir folder;
    QImage photo(1600, 1200, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    ASSERT_TRUE(photo.save(folder.filePath("lake.jpg")));
    ImageControl image;
    ASSERT_TRUE(image.loadFromFile(folder.filePath("lake.jpg"), QSize(380, 280)));
    EXPECT_EQ(image.picture().size(), QSize(400, 300));
}

TEST(RadioButtons, TheButtonThatLosesTheCheckRunsFirst) {
    QWidget group;
    auto* a = new QRadioButton(&group);
    auto* b = new QRadioButton(&group);
    QStringList order;
    onChange(a, [&] { order << QStringLiteral("a:%1").arg(a->isChecked()); });
    onChange(b, [&] { order << QStringLiteral("b:%1").arg(b->isChecked()); });
    a->setChecked(true);
    b->setChecked(true);
    b->setChecked(true);  // already checked: nothing
    EXPECT_EQ(order, QStringList({"a:1", "a:0", "b:1"}));
    uncheck(b);
    EXPECT_FALSE(a->isChecked());
    EXPECT_FALSE(b->isChecked());
    a->setChecked(true);
    b->setChecked(true);
    EXPECT_FALSE(a->isChecked());  // still exclusive
}

TEST(WindowSize, OuterSizeKeepsTheTopLeftCorner) {
    QWidget window;
    setOuterSize(&window, 420, 580);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return outerSize(&window) == QSize(420, 580); }))
        << ::testing::PrintToString(outerSize(&window));
    const QPoint corner = outerGeometry(&window).topLeft();
    setOuterWidth(&window, 580);
    setOuterHeight(&window, 680);
    EXPECT_EQ(outerSize(&window), QSize(580, 680));
    EXPECT_EQ(outerGeometry(&window).topLeft(), corner);
}

// The frame is known only once the window is on the screen: a geometry asked for before that, or
// while it is shown but not yet mapped, ends up as the frame's.
TEST(WindowSize, OuterGeometryIsTheFramesOnceTheWindowIsMapped) {
    for (const bool beforeShow : {true, false}) {
        QWidget window;
        const QRect outer(30, 40, 500, 600);
        if (beforeShow)
            setOuterGeometry(&window, outer);
        window.show();
        if (!beforeShow)
            setOuterGeometry(&window, outer);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_TRUE(QTest::qWaitFor([&] { return outerGeometry(&window) == outer; }))
            << ::testing::PrintToString(outerGeometry(&window)) << " " << beforeShow;
        EXPECT_EQ(window.frameGeometry(), outer) << beforeShow;
        EXPECT_EQ(window.size(), window.minimumSize()) << "fixed size";
    }
}

// The player drags the window away from the place the program gave it; a new size, as a
// board-size button sets it, keeps the window where the player left it.
TEST(WindowSize, ANewSizeKeepsTheCornerWhereThePlayerMovedTheWindow) {
    // Longer than the window waits for quiet before it applies what was asked for once more.
    constexpr int kSettleMs = 500;
    QWidget window;
    setOuterGeometry(&window, QRect(30, 40, 500, 600));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return outerGeometry(&window) == QRect(30, 40, 500, 600); }));
    QTest::qWait(kSettleMs);

    const QPoint moved(200, 150);
    window.windowHandle()->setFramePosition(moved);  // as the window manager moves it
    ASSERT_TRUE(QTest::qWaitFor([&] { return outerGeometry(&window).topLeft() == moved; }));
    QTest::qWait(kSettleMs);
    setOuterWidth(&window, 580);
    setOuterHeight(&window, 680);
    QTest::qWait(kSettleMs);
    EXPECT_EQ(outerGeometry(&window), QRect(moved, QSize(580, 680)));
    EXPECT_EQ(window.frameGeometry(), QRect(moved, QSize(580, 680)));
}

// The box each kind of message opens, read while it is open and closed with its OK button.
struct ShownBox {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
};

ShownBox boxShownBy(const std::function<void()>& show) {
    ShownBox shown;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        look.stop();
        shown = {box->icon(), box->text()};
        box->button(QMessageBox::Ok)->click();
    });
    look.start(10);
    show();
    return shown;
}

TEST(Messages, TheStandardErrorIsAnErrorBoxAndAMessageAnInformationBox) {
    const struct {
        void (*show)(const QString&);
        QMessageBox::Icon icon;
    } cases[] = {{showStandardError, QMessageBox::Critical},
                 {showMessage, QMessageBox::Information}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon);
        const ShownBox shown = boxShownBy([&] { c.show(QStringLiteral("Cannot open /x/y.")); });
        EXPECT_EQ(shown.icon, c.icon);
        EXPECT_EQ(shown.text, QStringLiteral("Cannot open /x/y."));
    }
}

}  // namespace
}  // namespace pelkor
