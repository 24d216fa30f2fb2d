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

    forms = std::make_unique<Forms>(&random);
    form1 = Form1;
    form2 = Form2;
    form3 = Form3;
    form4 = Form4;
    form1->setSoundPlayer(&sound);
    form1->showModal = [this](QDialog* dialog) {
        modals.push_back(dialog);
        if (onModal)
            onModal(dialog);
    };
    form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form1));
}

void MainWindowTest::TearDown() {
    setMessageHandler({});
    forms.reset();
    qputenv("HOME", savedHome);
}

void MainWindowTest::setBoard(const std::vector<std::string>& rows) {
    Game& game = form1->game();
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            t_Bubble& c = game.spielfeld[column][row];
            const char symbol = rows.at(row - 1).at(column - 1);
            c.color = symbol == '.' ? 0 : symbol - '0';
            c.occupied = c.color != 0;
            c.marked = false;
            if (c.occupied)
                c.bitmap = form1->palette().normal[c.color];
            image(column, row)->setPicture(pixmapOf(c.bitmap));
            image(column, row)->setVisible(c.occupied);
        }
    }
}

std::vector<std::string> MainWindowTest::board() const {
    std::vector<std::string> rows;
    for (int row = 1; row <= kRows; ++row) {
        std::string line;
        for (int column = 1; column <= kColumns; ++column) {
            const t_Bubble& c = form1->game().spielfeld[column][row];
            line += c.occupied ? static_cast<char>('0' + c.color) : '.';
        }
        rows.push_back(line);
    }
    return rows;
}

void MainWindowTest::click(int column, int row) {
    ImageControl* target = image(column, row);
    const QPoint at = target->mapTo(form1, target->rect().center());
    QTest::mouseClick(form1->windowHandle(), Qt::LeftButton, {}, at);
}

void MainWindowTest::doubleClick(int column, int row) {
    ImageControl* target = image(column, row);
    const QPoint at = target->mapTo(form1, target->rect().center());
    QTest::mouseDClick(form1->windowHandle(), Qt::LeftButton, {}, at);
}

}  // namespace pelkor::testing
