/*
 * Runs the built game as a child process on the test's X display, with HOME and XDG_RUNTIME_DIR in
 * temporary folders of its own, and waits for its window through the session. closeAndReadState
 * targets the window that start found, so start must come first; it then reads the state file
 * under the temporary home.
 */
#include "gameprocess.h"

#include <QFile>

#include <gtest/gtest.h>

#include "xsession.h"

namespace pelkor::testing {

GameProcess::~GameProcess() {
    if (process_.state() != QProcess::NotRunning) {
        // The kill comes before the members are destroyed, so the game never outlives the test or
        // its temporary folders.
        process_.kill();
        process_.waitForFinished();
    }
}

void GameProcess::start() {
    start(QString(), QStringLiteral(PELKOR_GAME));
}

void GameProcess::start(const QString& workingFolder, const QString& program,
                        const QProcessEnvironment& added) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", session_.displayName());
    environment.insert("HOME", home_.path());
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("XDG_RUNTIME_DIR", runtime_.path());
    environment.remove("WAYLAND_DISPLAY");
    // A session bus that is plainly not there: without any, libdbus forks a launcher for Qt's
    // accessibility bridge, and a sanitized game's child can hang there before its window shows.
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + runtime_.path() + "/no-bus");
    // Inserted last, so that a value in `added` replaces any of those set above.
    environment.insert(added);
    process_.setProcessEnvironment(environment);
    process_.setWorkingDirectory(workingFolder);
    endWithTheTest(process_);
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    process_.start(program, {});
    ASSERT_TRUE(process_.waitForStarted()) << process_.errorString().toStdString();
    window_ = session_.waitForWindow(process_.processId());
    ASSERT_NE(window_, 0UL) << "the game shows no window";
}

QList<QByteArray> GameProcess::closeAndReadState() {
    session_.requestClose(window_);
    EXPECT_TRUE(process_.waitForFinished(kWaitMs)) << "the game does not close";
    EXPECT_EQ(process_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process_.exitCode(), 0);
    QFile file(stateFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll().split('\n') : QList<QByteArray>();
}

}  // namespace pelkor::testing
