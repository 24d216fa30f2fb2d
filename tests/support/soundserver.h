#pragma once

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>

#include "support/waituntil.h"

namespace pelkor::testing {

// A sound server of the test's own: its only output is a null sink, and the test records what
// reaches that sink. Players reach it through PULSE_SERVER set to address().
class SoundServer {
  public:
    static constexpr int kRate = 44100;  // the recording: mono, 16 bits, little-endian
    static constexpr int kBytesPerSecond = 2 * kRate;
    // The null sink's silence is exact; this leaves room for dither.
    static constexpr int kSilence = 30;
    // The game's quietest sound peaks far above this.
    static constexpr int kAudible = 300;

    SoundServer() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", folder_.path());
        environment.insert("XDG_RUNTIME_DIR", folder_.path());
        environment.insert("PULSE_SERVER", address());
        server_.setProcessEnvironment(environment);
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_.start("pulseaudio",
                      {"--daemonize=no", "-n", "--exit-idle-time=-1", "--use-pid-file=no",
                       "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket(),
                       "--load=module-null-sink sink_name=probe"});
        recorder_.setProcessEnvironment(environment);
    }
    ~SoundServer() {
        for (QProcess* process : {&recorder_, &server_}) {
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
            process->waitForFinished();
        }
    }
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    QString address() const { return "unix:" + socket(); }

    // Starts recording what reaches the null sink; true once the first samples came.
    bool startRecording() {
        if (!waitUntil([this] { return QFile::exists(socket()); }))
            return false;
        recorder_.start("parec", {"--device=probe.monitor", "--format=s16le", "--channels=1",
                                  "--rate=" + QString::number(kRate), "--latency-msec=20"});
        return waitUntil([this] { return recorded() > 0; });
    }
    // Bytes recorded so far.
    qsizetype recorded() {
        recording_ += recorder_.readAllStandardOutput();
        return recording_.size();
    }
    // The loudest sample recorded from that byte on.
    int loudestFrom(qsizetype byte) {
        recorded();
        int loudest = 0;
        for (qsizetype at = byte - byte % 2; at + 1 < recording_.size(); at += 2) {
            const auto sample = qFromLittleEndian<qint16>(recording_.constData() + at);
            loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
        }
        return loudest;
    }
    // Waits until something audible is recorded from that byte on; false if nothing comes.
    bool heardFrom(qsizetype byte, int limitMs = 10'000) {
        return waitUntil([&] { return loudestFrom(byte) > kAudible; }, limitMs);
    }

  private:
    QString socket() const { return folder_.filePath("native"); }

    QTemporaryDir folder_;
    QProcess server_;
    QProcess recorder_;
    QByteArray recording_;
};

}  // namespace pelkor::testing
