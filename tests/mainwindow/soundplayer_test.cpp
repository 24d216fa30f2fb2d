// The real sound player never blocks or fails loudly, whatever it is given.
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "mainwindow/soundplayer.h"

namespace pelkor {
namespace {

TEST(CanberraPlayer, MissingOrBrokenFilesAndNoDeviceAreSilence) {
    QTemporaryDir folder;
    QFile garbage(folder.filePath("x.wav"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("RIFF but nothing a player could use");
    garbage.close();
    QFile empty(folder.filePath("empty.wav"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();

    CanberraPlayer player;
    for (int i = 0; i < 3; ++i) {
        player.play(folder.filePath("missing.wav"));
        player.play(folder.filePath("x.wav"));
        player.play(folder.filePath("empty.wav"));
    }
    SUCCEED();
}

}  // namespace
}  // namespace pelkor
