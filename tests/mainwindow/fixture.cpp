#include "fixture.h"

#include <QTest>
#include <QWindow>

#include "toolkit/messages.h"

namespace pelkor::testing {

void MainWindowTest::SetUp() {
    savedHome = qgetenv("HOME");
    ASSERT_TRUE(home.isValid());
    qputenv("HOME", home.path().toLocal8Bit());
    setMessageHandler([this](MessageKind, const QString& text) { messages << text; });
    prepareHome();
    startWindow();
}

void MainWindowTest::startWindow() {
    window.reset();
    window = std::make_unique<MainWindow>(&random);
    highScoreWindow = &window->highScoreWindow();
    optionsWindow = &window->optionsWindow();
    helpWindow = &window->helpWindow();
    window->setSoundPlayer(&sound);
    window->showModal = [this](QDialog* dialog) {
        modals.push_back(dialog);
        if (onModal)
            onModal(dialog);
    };
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

void MainWindowTest::TearDown() {
    setMessageHandler({});
    window.reset();
    qputenv("HOME", savedHome);
}

void MainWindowTest::setBoard(const std::vector<std::string>& rows) {
    Game& game = window->game();
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            Cell& c = game.board[column][row];
            const char symbol = rows.at(row - 1).at(column - 1);
            c.color = symbol == '.' ? 0 : symbol - '0';
            c.occupied = c.color != 0;
            c.marked = false;
            if (c.occupied)
                c.picture = window->palette().normal[c.color];
            image(column, row)->setPicture(pixmapOf(c.picture));
            image(column, row)->setVisible(c.occupied);
        }
    }
}

std::vector<std::string> MainWindowTest::board() const {
    std::vector<std::string> rows;
    for (int row = 1; row <= kRows; ++row) {
        std::string line;
        for (int column = 1; column <= kColumns; ++column) {
            const Cell& c = window->game().board[column][row];
            line += c.occupied ? static_cast<char>('0' + c.color) : '.';
        }
        rows.push_back(line);
    }
    return rows;
}

void MainWindowTest::click(int column, int row) {
    ImageControl* target = image(column, row);
    const QPoint at = target->mapTo(window.get(), target->rect().center());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
}

void MainWindowTest::doubleClick(int column, int row) {
    ImageControl* target = image(column, row);
    const QPoint at = target->mapTo(window.get(), target->rect().center());
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, at);
}

}  // namespace pelkor::testing
