// The game's window on a real X display, measured through the X server: the outer size of the
// first start and of each board-size button, and the place and size across starts and closes,
// under openbox, without a window manager, and with a frame that is reported late.
#include <QDir>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <ostream>

#include "gameprocess.h"
#include "support/qt_print.h"
#include "xsession.h"

namespace pelkor::testing {
namespace {

constexpr int kRounds = 3;

// The first lines of a state file: its position, cell size and outer size lines.
struct StoredState {
    int top = 0;
    int left = 0;
    int cellSize = 0;
    int width = 0;
    int height = 0;
};

struct FrameCase {
    const char* name;
    std::optional<StoredState> stored;  // none: the first start
    QSize outer;                        // at every start
};

// Outer sizes after each board-size button, in the order they are clicked.
struct ButtonClick {
    int button = 0;  // as the panel shows them: "30", "40", "60", "70"
    QSize outer;
};
constexpr std::array<ButtonClick, 4> kClicks{{
    {1, {580, 680}},
    {2, {800, 950}},
    {3, {930, 1060}},
    {0, {420, 580}},
}};

const FrameCase kCases[] = {
    {"FirstStart", std::nullopt, {420, 580}},
    // A stored cell size of 30 keeps the stored outer size; 40 takes its button's.
    {"Stored30", StoredState{100, 200, 30, 500, 600}, {500, 600}},
    {"Stored40", StoredState{60, 150, 40, 420, 580}, {580, 680}},
};

void PrintTo(const FrameCase& c, std::ostream* out) {
    *out << c.name;
}

// The real executable on a display of its own, in a home folder of its own.
class WindowFrame : public ::testing::TestWithParam<std::tuple<Frames, FrameCase>> {
  protected:
    void SetUp() override {
        session_ = std::make_unique<XSession>(std::get<Frames>(GetParam()));
        ASSERT_TRUE(session_->error().isEmpty()) << session_->error().toStdString();
        game_ = std::make_unique<GameProcess>(*session_);
        ASSERT_TRUE(game_->isValid());
        if (const auto& stored = std::get<FrameCase>(GetParam()).stored)
            writeState(*stored);
    }

    void TearDown() override {
        game_.reset();
        session_.reset();
    }

    void writeState(const StoredState& stored) {
        ASSERT_TRUE(QDir(game_->home()).mkpath("Pelkor"));
        QFile file(game_->stateFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("%1\n%2\n%3\n1\n1\n0\n0\nxxxx\n-\n0\n%4\n%5\n")
                       .arg(stored.top)
                       .arg(stored.left)
                       .arg(stored.cellSize)
                       .arg(stored.width)
                       .arg(stored.height)
                       .toLatin1());
    }

    void start() {
        ASSERT_NO_FATAL_FAILURE(game_->start());
        window_ = game_->window();
    }

    // The outer geometry once it is what the test waits for and stays so for a moment, as the
    // window manager and the game may still be at work; or the last one seen.
    QRect settledOuter(const std::function<bool(const QRect&)>& wanted) {
        QRect outer;
        waitFor([&] {
            const QRect before = session_->outerGeometry(window_);
            if (wanted(before)) {
                QThread::msleep(300);
                outer = session_->outerGeometry(window_);
                return outer == before;
            }
            outer = before;
            return false;
        });
        return outer;
    }

    // Where a board-size button is: in the panel at the foot of the client area.
    QPoint boardSizeButton(int index) {
        constexpr std::array<int, 4> kLeft{8, 64, 128, 192};
        const QRect client = session_->clientGeometry(window_);
        return client.bottomLeft() + QPoint(kLeft.at(index) + 7, -106 + 56 + 10);
    }

    std::unique_ptr<XSession> session_;
    std::unique_ptr<GameProcess> game_;
    unsigned long window_ = 0;
};

TEST_P(WindowFrame, KeepsItsOuterSizeAndPlaceAcrossStartsAndCloses) {
    const FrameCase& c = std::get<FrameCase>(GetParam());
    // The stored place, or at the first start the window manager's choice.
    std::optional<QPoint> place;
    if (c.stored)
        place = QPoint(c.stored->left, c.stored->top);

    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_NO_FATAL_FAILURE(start());
        const QRect outer = settledOuter([&](const QRect& r) {
            return r.size() == c.outer && (!place || r.topLeft() == *place);
        });
        EXPECT_EQ(outer.size(), c.outer);
        if (place)
            EXPECT_EQ(outer.topLeft(), *place);
        else
            place = outer.topLeft();

        if (!c.stored && round == 1) {
            for (const ButtonClick& click : kClicks) {
                SCOPED_TRACE("button " + std::to_string(click.button));
                session_->click(boardSizeButton(click.button));
                const QRect resized =
                    settledOuter([&](const QRect& r) { return r.size() == click.outer; });
                EXPECT_EQ(resized.size(), click.outer);
                EXPECT_EQ(resized.topLeft(), *place);
            }
        }

        const QList<QByteArray> lines = game_->closeAndReadState();
        ASSERT_GE(lines.size(), 12);
        EXPECT_EQ(lines[0].toInt(), place->y());
        EXPECT_EQ(lines[1].toInt(), place->x());
        EXPECT_EQ(lines[10].toInt(), c.outer.width());
        EXPECT_EQ(lines[11].toInt(), c.outer.height());
    }
}

std::string caseName(const ::testing::TestParamInfo<WindowFrame::ParamType>& info) {
    return std::string(nameOf(std::get<Frames>(info.param))) + std::get<FrameCase>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Table, WindowFrame,
                         ::testing::Combine(::testing::Values(Frames::openbox, Frames::none,
                                                              Frames::late),
                                            ::testing::ValuesIn(kCases)),
                         caseName);

}  // namespace
}  // namespace pelkor::testing
