#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace pelkor::testing {

class XSession;

// The real game on a display of the test's own, in a home folder of its own. A game still
// running ends with this object.
class GameProcess {
  public:
    explicit GameProcess(XSession& session) : session_(session) {}
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool isValid() const { return home_.isValid() && runtime_.isValid(); }
    QString home() const { return home_.path(); }
    QString stateFile() const { return home_.filePath("Pelkor/pelkor.ini"); }

    // Starts the built game by its full path and waits for its window.
    void start();
    // Starts it as a shell in `workingFolder` would start `program`, with `added` in its
    // environment, and waits for its window.
    void start(const QString& workingFolder, const QString& program,
               const QProcessEnvironment& added = {});

    qint64 processId() const { return process_.processId(); }
    unsigned long window() const { return window_; }

    // Closes the window as its close box does, waits for the game to end and answers the state
    // file's lines.
    QList<QByteArray> closeAndReadState();

  private:
    XSession& session_;
    QTemporaryDir home_;
    QTemporaryDir runtime_;
    QProcess process_;
    unsigned long window_ = 0;
};

}  // namespace pelkor::testing
