#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace pelkor::testing {

// HOME in an empty folder of its own for as long as this object lives, so that the game's files
// go there and the real home folder is never touched. Create it before any window, which reads
// HOME; the HOME before it comes back when it goes.
class SandboxedHome {
  public:
    SandboxedHome() { qputenv("HOME", QFile::encodeName(folder_.path())); }
    ~SandboxedHome() {
        if (hadHome_)
            qputenv("HOME", savedHome_);
        else
            qunsetenv("HOME");
    }
    SandboxedHome(const SandboxedHome&) = delete;
    SandboxedHome& operator=(const SandboxedHome&) = delete;

    bool isValid() const { return folder_.isValid(); }
    QString path() const { return folder_.path(); }
    QString filePath(const QString& name) const { return folder_.filePath(name); }

  private:
    QByteArray savedHome_ = qgetenv("HOME");
    bool hadHome_ = qEnvironmentVariableIsSet("HOME");
    QTemporaryDir folder_;
};

}  // namespace pelkor::testing
