// The game as the play command in the README starts it: from the repository's root, by the
// relative path of the built executable, on a desktop of the test's own. Seen and heard from
// outside: it shows the picture set picked in its menu and plays its sounds, both found beside
// the executable, and writes its state file when its window is closed.
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "gameprocess.h"
#include "resources/resourcepaths.h"
#include "rules/cell.h"
#include "screenpictures.h"
#include "support/qt_print.h"
#include "support/soundserver.h"
#include "xsession.h"

namespace pelkor::testing {
namespace {

// The first start's board: touching cells of 30 pixels, a pixel below the menu bar, the first
// column a cell and a pixel in from the left.
constexpr int kCell = 30;
// The largest mean difference of a colour channel between a cell and the picture it shows. The
// toolkit's stretching leaves up to about 3; another ball's picture differs by 25 or more.
constexpr double kSamePicture = 10;

QPoint cellPlace(int boardTop, int column, int row) {
    return {1 + column * kCell, boardTop + 1 + (row - 1) * kCell};
}

// The picture that each cell shows, by column and row from 1; empty when some cell shows none
// of the pictures closely enough.
using ShownBoard = std::map<std::pair<int, int>, QString>;

std::optional<ShownBoard> shownBoard(const QImage& screen, int boardTop,
                                     const ScreenPictures& pictures, std::string* why = nullptr) {
    ShownBoard board;
    for (int column = 1; column <= kColumns; ++column) {
        for (int row = 1; row <= kRows; ++row) {
            const SeenPicture seen = pictures.closest(screen, cellPlace(boardTop, column, row));
            if (seen.difference > kSamePicture) {
                if (why != nullptr)
                    *why = "column " + std::to_string(column) + ", row " + std::to_string(row) +
                           " is closest to " + seen.name.toStdString() + " by " +
                           std::to_string(seen.difference);
                return std::nullopt;
            }
            board[{column, row}] = seen.name;
        }
    }
    return board;
}

class PlayCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(session_.error().isEmpty()) << session_.error().toStdString();
        ASSERT_TRUE(game_.isValid());
    }

    // Waits until the window shows a full board of these pictures and answers the board's top
    // edge in the window. A board whose top is not given is looked for below the menu bar,
    // whose height is the toolkit's.
    std::optional<int> waitForBoard(const ScreenPictures& pictures, ShownBoard& board,
                                    std::optional<int> knownTop = std::nullopt) {
        std::optional<int> top;
        std::string why = "no cell at the top-left of the board shows one of the pictures";
        waitFor([&] {
            const QImage screen = session_.grab(game_.window());
            const int first = knownTop.value_or(0);
            const int last = knownTop.value_or(screen.height() / 4);
            for (int y = first; y <= last && !top; ++y) {
                if (!knownTop &&
                    pictures.closest(screen, cellPlace(y, 1, 1)).difference > kSamePicture)
                    continue;
                if (auto shown = shownBoard(screen, y, pictures, &why)) {
                    board = *shown;
                    top = y;
                }
            }
            return top.has_value();
        });
        EXPECT_TRUE(top) << why;
        return top;
    }

    QPoint onScreen(QPoint inWindow) {
        return session_.clientGeometry(game_.window()).topLeft() + inWindow;
    }

    XSession session_{Frames::openbox};
    GameProcess game_{session_};
    SoundServer sounds_;
};

TEST_F(PlayCommand, FindsPicturesAndSoundsBesideTheExecutableAndWritesItsStateOnClosing) {
    // As the README's play command runs it: "build/game/pelkor" from the repository's root,
    // which holds no pictures or sounds of its own.
    const QFileInfo executable(QStringLiteral(PELKOR_GAME));
    const QString gameFolder = executable.absolutePath();
    const QString root = QDir::cleanPath(gameFolder + "/../..");
    const QString program = QDir(root).relativeFilePath(executable.absoluteFilePath());
    ASSERT_FALSE(QFileInfo(program).isAbsolute());
    for (const char* folder : {"/style", "/sound"}) {
        ASSERT_TRUE(QFileInfo(gameFolder + folder).isDir()) << folder;
        ASSERT_FALSE(QFileInfo::exists(root + folder)) << folder;
    }

    ScreenPictures builtIn(kCell);
    ScreenPictures kugel(kCell);
    for (int colour = 1; colour <= 5; ++colour) {
        const QString builtInPicture = resources::builtinPicture(colour, false);
        ASSERT_TRUE(builtIn.add(builtInPicture, builtInPicture));
        const QString file = QStringLiteral("k%1.png").arg(colour);
        ASSERT_TRUE(kugel.add(file, gameFolder + "/style/" + file)) << file.toStdString();
    }

    QProcessEnvironment toTheSoundServer;
    toTheSoundServer.insert("PULSE_SERVER", sounds_.address());
    ASSERT_NO_FATAL_FAILURE(game_.start(root, program, toTheSoundServer));
    ASSERT_TRUE(sounds_.startRecording());

    // The first start shows the built-in balls.
    ShownBoard board;
    const std::optional<int> boardTop = waitForBoard(builtIn, board);
    ASSERT_TRUE(boardTop);

    // A double click on a ball with an equal neighbour removes their group, with a sound.
    std::optional<QPoint> ofAGroup;
    for (const auto& [cell, name] : board) {
        const auto [column, row] = cell;
        for (const std::pair<int, int>& neighbour : {std::pair{column + 1, row}, {column, row + 1}})
            if (!ofAGroup && board.contains(neighbour) && board.at(neighbour) == name)
                ofAGroup = cellPlace(*boardTop, column, row) + QPoint(kCell / 2, kCell / 2);
    }
    ASSERT_TRUE(ofAGroup) << "no two equal balls touch";
    const qsizetype silentUntil = sounds_.recorded();
    session_.click(onScreen(*ofAGroup), 2);
    EXPECT_TRUE(sounds_.heardFrom(silentUntil))
        << "no sound; the loudest sample is " << sounds_.loudestFrom(silentUntil);

    // Style, the third of the menus "Game", "Option", "Style", "?", then "Kugel", the fourth of
    // its items "Huntergrundbild laden", "Smiley", "Sesamstrasse", "Kugel", "Spycho", "Puzzle".
    const QImage screen = session_.grab(game_.window());
    const auto menus = inkedRuns(screen, 1, *boardTop - 1, 5);
    ASSERT_EQ(menus.size(), 4U) << "the menu bar's titles are not told apart";
    session_.click(onScreen({(menus[2].first + menus[2].second) / 2, *boardTop / 2}));
    const unsigned long styleMenu = session_.waitForPopup(game_.processId());
    ASSERT_NE(styleMenu, 0UL) << "the Style menu does not open";
    const QRect items = session_.clientGeometry(styleMenu);
    session_.click({items.center().x(), items.top() + items.height() * 7 / 12});

    // A new game of Kugel's balls.
    EXPECT_TRUE(waitForBoard(kugel, board, boardTop));

    // Closing the window writes the state file, whole: twelve lines.
    EXPECT_FALSE(QFileInfo::exists(game_.stateFile())) << "written before closing";
    const QList<QByteArray> lines = game_.closeAndReadState();
    EXPECT_EQ(lines.size(), 13) << "lines: " << lines.join('|').toStdString();
    EXPECT_EQ(lines.value(12), "") << "the last line ends";
}

}  // namespace
}  // namespace pelkor::testing
