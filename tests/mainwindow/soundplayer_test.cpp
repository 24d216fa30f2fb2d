// The real sound player, heard through a sound server of the test's own: its only output is a
// null sink, and the test records what reaches that sink.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "mainwindow/soundplayer.h"
#include "support/waituntil.h"

namespace pelkor::testing {
namespace {

constexpr int kRate = 44100;  // the recording: mono, 16 bits, little-endian
constexpr int kBytesPerSecond = 2 * kRate;

class SoundServer {
  public:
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

  private:
    QString socket() const { return folder_.filePath("native"); }

    QTemporaryDir folder_;
    QProcess server_;
    QProcess recorder_;
    QByteArray recording_;
};

// The players of this process go to that server while this lives.
class ServerForThisProcess {
  public:
    explicit ServerForThisProcess(const QString& address) {
        qputenv("PULSE_SERVER", address.toLocal8Bit());
    }
    ~ServerForThisProcess() {
        if (hadOne_)
            qputenv("PULSE_SERVER", before_);
        else
            qunsetenv("PULSE_SERVER");
    }
    ServerForThisProcess(const ServerForThisProcess&) = delete;
    ServerForThisProcess& operator=(const ServerForThisProcess&) = delete;

  private:
    QByteArray before_ = qgetenv("PULSE_SERVER");
    bool hadOne_ = qEnvironmentVariableIsSet("PULSE_SERVER");
};

constexpr int kSilence = 30;   // the null sink's silence is exact; this leaves room for dither
constexpr int kAudible = 300;  // the game's quietest sound peaks far above this

TEST(CanberraPlayer, BrokenFilesAreSilentAndTheGamesSoundIsHeardAfterThem) {
    QTemporaryDir folder;
    QFile garbage(folder.filePath("x.wav"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("RIFF but nothing a player could use");
    garbage.close();
    QFile empty(folder.filePath("empty.wav"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();

    SoundServer server;
    ASSERT_TRUE(server.startRecording());
    const ServerForThisProcess playsThere(server.address());
    CanberraPlayer player;
    const qsizetype quietFrom = server.recorded();
    for (int i = 0; i < 3; ++i) {
        player.play(folder.filePath("missing.wav"));
        player.play(folder.filePath("x.wav"));
        player.play(folder.filePath("empty.wav"));
    }
    // Half a second of recording after those calls holds nothing but silence.
    ASSERT_TRUE(waitUntil([&] { return server.recorded() >= quietFrom + kBytesPerSecond / 2; }));
    EXPECT_LE(server.loudestFrom(quietFrom), kSilence);

    const qsizetype soundFrom = server.recorded();
    player.play(QStringLiteral(PELKOR_GAME_DIR "/sound/button.wav"));
    EXPECT_TRUE(waitUntil([&] { return server.loudestFrom(soundFrom) > kAudible; }))
        << "loudest sample " << server.loudestFrom(soundFrom);
}

}  // namespace
}  // namespace pelkor::testing
