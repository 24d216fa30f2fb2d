// The real sound player, heard through a sound server of the test's own: its only output is a
// null sink, and the test records what reaches that sink.
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "mainwindow/soundplayer.h"
#include "support/files.h"
#include "support/soundserver.h"
#include "support/waituntil.h"

namespace pelkor::testing {
namespace {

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

TEST(CanberraPlayer, BrokenFilesAreSilentAndTheGamesSoundIsHeardAfterThem) {
    QTemporaryDir folder;
    ASSERT_TRUE(putBytes(folder.filePath("x.wav"), "RIFF but nothing a player could use"));
    ASSERT_TRUE(putBytes(folder.filePath("empty.wav"), QByteArray()));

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
    ASSERT_TRUE(waitUntil(
        [&] { return server.recorded() >= quietFrom + SoundServer::kBytesPerSecond / 2; }));
    EXPECT_LE(server.loudestFrom(quietFrom), SoundServer::kSilence);

    const qsizetype soundFrom = server.recorded();
    player.play(QStringLiteral(PELKOR_GAME_DIR "/sound/button.wav"));
    EXPECT_TRUE(server.heardFrom(soundFrom)) << "loudest sample " << server.loudestFrom(soundFrom);
}

}  // namespace
}  // namespace pelkor::testing
