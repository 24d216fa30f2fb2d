// The game's window on a real X display, measured through the X server: the outer size of the
// first start and of each board-size button, and the place and size across starts and closes,
// under openbox, without a window manager, with a frame that is reported late, and at the scale
// factors of a high-resolution screen.
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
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

    // The stored place; none at the first start, where the window manager chooses.
    std::optional<QPoint> storedPlace() const {
        if (!stored)
            return std::nullopt;
        return QPoint(stored->left, stored->top);
    }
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
class GameOnDisplay : public ::testing::Test {
  protected:
    void startSession(Frames frames, const std::optional<StoredState>& stored) {
        session_ = std::make_unique<XSession>(frames);
        ASSERT_TRUE(session_->error().isEmpty()) << session_->error().toStdString();
        game_ = std::make_unique<GameProcess>(*session_);
        ASSERT_TRUE(game_->isValid());
        if (stored)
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

    void start(const QProcessEnvironment& added = {}) {
        ASSERT_NO_FATAL_FAILURE(game_->start(QString(), QStringLiteral(PELKOR_GAME), added));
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

    // Where a board-size button is: in the panel at the foot of the client area, whose logical
    // pixels are `scale` pixels of the screen.
    QPoint boardSizeButton(int index, double scale = 1) {
        constexpr std::array<int, 4> kLeft{8, 64, 128, 192};
        const QRect client = session_->clientGeometry(window_);
        return client.bottomLeft() + QPoint(kLeft.at(index) + 7, -106 + 56 + 10) * scale;
    }

    // The position and outer size lines of the state file that the closing writes.
    static QRect storedOuter(const QList<QByteArray>& lines) {
        return {lines[1].toInt(), lines[0].toInt(), lines[10].toInt(), lines[11].toInt()};
    }

    std::unique_ptr<XSession> session_;
    std::unique_ptr<GameProcess> game_;
    unsigned long window_ = 0;
};

class WindowFrame : public GameOnDisplay,
                    public ::testing::WithParamInterface<std::tuple<Frames, FrameCase>> {
  protected:
    void SetUp() override {
        startSession(std::get<Frames>(GetParam()), std::get<FrameCase>(GetParam()).stored);
    }
};

TEST_P(WindowFrame, KeepsItsOuterSizeAndPlaceAcrossStartsAndCloses) {
    const FrameCase& c = std::get<FrameCase>(GetParam());
    // The stored place, or from the first start on the window manager's choice.
    std::optional<QPoint> place = c.storedPlace();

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
        EXPECT_EQ(storedOuter(lines), QRect(*place, c.outer));
    }
}

std::string caseName(const ::testing::TestParamInfo<WindowFrame::ParamType>& info) {
    return std::string(nameOf(std::get<Frames>(info.param))) + std::get<FrameCase>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Table, WindowFrame,
                         ::testing::Combine(::testing::Values(Frames::openbox, Frames::none,
                                                              Frames::late, Frames::afterSettling),
                                            ::testing::ValuesIn(kCases)),
                         caseName);

// At a fractional scale each side of the frame and the client area are whole logical pixels,
// and the window manager sizes the window in steps of whole device pixels: on the screen the
// window may be a few device pixels off. What the game stores is what it asked for, start after
// start, and a board-size button keeps the corner where it is.
const FrameCase kScaledCases[] = {
    {"FirstStart", std::nullopt, {420, 580}},
    {"Stored30", StoredState{99, 201, 30, 501, 601}, {501, 601}},
};
constexpr std::array<ButtonClick, 2> kScaledClicks{{{1, {580, 680}}, {0, {420, 580}}}};

class WindowFrameAtScale : public GameOnDisplay,
                           public ::testing::WithParamInterface<std::tuple<double, FrameCase>> {
  protected:
    void SetUp() override {
        startSession(Frames::openbox, std::get<FrameCase>(GetParam()).stored);
        scaled_.insert("QT_SCALE_FACTOR", QString::number(factor()));
    }
    double factor() const { return std::get<double>(GetParam()); }

    // The screen shows `logical` as nearly as whole logical pixels of the client area and of
    // each side of the frame allow.
    bool showsNearly(const QRect& screen, const QRect& logical) const {
        const auto near = [this](int pixels, int logicalPixels, double sides) {
            return qAbs(pixels - logicalPixels * factor()) <= sides * factor();
        };
        return near(screen.x(), logical.x(), 1) && near(screen.y(), logical.y(), 1) &&
               near(screen.width(), logical.width(), 2) &&
               near(screen.height(), logical.height(), 2);
    }

    QProcessEnvironment scaled_;
};

TEST_P(WindowFrameAtScale, StoresTheOuterSizeAndPlaceItAskedFor) {
    const FrameCase& c = std::get<FrameCase>(GetParam());
    std::optional<QPoint> place = c.storedPlace();

    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_NO_FATAL_FAILURE(start(scaled_));
        const QRect asked(place.value_or(QPoint()), c.outer);
        QRect outer = settledOuter([&](const QRect& r) {
            return showsNearly(r, place ? asked : QRect(r.topLeft() / factor(), c.outer));
        });
        EXPECT_TRUE(showsNearly(outer, place ? asked : QRect(outer.topLeft() / factor(), c.outer)))
            << ::testing::PrintToString(outer);

        if (!c.stored && round == 1) {
            for (const ButtonClick& click : kScaledClicks) {
                SCOPED_TRACE("button " + std::to_string(click.button));
                session_->click(boardSizeButton(click.button, factor()));
                const QRect before = outer;
                outer = settledOuter([&](const QRect& r) {
                    return showsNearly(r, QRect(before.topLeft() / factor(), click.outer));
                });
                EXPECT_EQ(outer.topLeft(), before.topLeft());
                EXPECT_TRUE(showsNearly(outer, QRect(before.topLeft() / factor(), click.outer)))
                    << ::testing::PrintToString(outer);
            }
        }

        const QList<QByteArray> lines = game_->closeAndReadState();
        ASSERT_GE(lines.size(), 12);
        const QRect stored = storedOuter(lines);
        EXPECT_EQ(stored.size(), c.outer) << "on the screen " << ::testing::PrintToString(outer);
        if (place)
            EXPECT_EQ(stored.topLeft(), *place)
                << "on the screen " << ::testing::PrintToString(outer);
        else
            place = stored.topLeft();
    }
}

std::string scaleCaseName(const ::testing::TestParamInfo<WindowFrameAtScale::ParamType>& info) {
    return "Scale" + std::to_string(std::lround(std::get<double>(info.param) * 100)) +
           std::get<FrameCase>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Factors, WindowFrameAtScale,
                         ::testing::Combine(::testing::Values(1.25, 1.5, 1.75, 2.0),
                                            ::testing::ValuesIn(kScaledCases)),
                         scaleCaseName);

}  // namespace
}  // namespace pelkor::testing
