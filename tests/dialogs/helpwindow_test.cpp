/*
 * Checks the help window against its design: the size and placement of the memo and the button
 * panel, the memo's 47 lines of text, and that a note the player types survives closing and
 * showing again. memoLines reads the document block by block, so a line here is a paragraph of the
 * memo, not a wrapped line on the screen.
 */
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include "dialogs/helpwindow.h"
#include "support/modal.h"
#include "support/qtest_main.h"

using pelkor::HelpWindow;
using pelkor::testing::endsModalDisplay;
using pelkor::testing::pressCloseBox;

namespace {

QStringList memoLines(const HelpWindow& form) {
    QStringList lines;
    for (QTextBlock block = form.helpText->document()->begin(); block.isValid();
         block = block.next())
        lines << block.text();
    return lines;
}

}  // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void design() {
        HelpWindow form;
        form.show();
        // Geometry is compared only once the window is exposed and has its final size.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), QStringLiteral("Form4"));
        QCOMPARE(form.size(), QSize(1157, 869));
        // The panel takes the bottom 41 pixels; the memo fills the 828 above it.
        QCOMPARE(form.buttonPanel->geometry(), QRect(0, 869 - 41, 1157, 41));
        QCOMPARE(form.helpText->geometry(), QRect(0, 0, 1157, 869 - 41));
        QCOMPARE(form.closeButton->parentWidget(), form.buttonPanel);
        QCOMPARE(form.closeButton->geometry(), QRect(QPoint(272, 8), form.closeButton->sizeHint()));
        QCOMPARE(form.closeButton->text(), QStringLiteral("Schließen"));
        QCOMPARE(form.helpText->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        // The memo stays editable, which the note test relies on.
        QVERIFY(!form.helpText->isReadOnly());

        // The window opens with the title line at the top.
        QCOMPARE(form.helpText->verticalScrollBar()->value(), 0);
        // The block under a point just inside the top-left corner is the title line, so the view
        // starts unscrolled.
        QCOMPARE(form.helpText->cursorForPosition(QPoint(4, 4)).block().text(),
                 QStringLiteral("Pelkor spielen "));
    }

    void helpText() {
        HelpWindow form;
        const QStringList lines = memoLines(form);
        QCOMPARE(lines.size(), 47);

        const struct {
            int line = 0;
            const char* text = nullptr;
        } quoted[] = {
            {1, "Pelkor spielen "},
            {14, "Pelkor-Bonus"},
            {16, "< 12  = 250 Punkte"},
            {17, "<   6  = 500 Punkte"},
            {18, "<   3  = 1000 Punkte"},
            {20, "Rückgängig"},
            {24, "Pelkor-Optionen festlegen "},
            {30, "Statistik: Zeigt die Statistik der jeweiligen Spielstufe."},
            {31, "Apfel Z  : Die Rückgängig-Funktion."},
            {32, "Mode     : Normal modus, Shift modus, Mega shift modus"},
            {34, "Normal Modus - "},
            {37, "Shift Modus - "},
            {40, "Mega Shift Modus"},
            {44, "Time killer option"},
        };
        // Line numbers in quoted are 1-based, hence expected.line - 1.
        for (const auto& expected : quoted)
            QCOMPARE(lines[expected.line - 1], QString::fromUtf8(expected.text));

        // Exactly the separators look empty, and each holds a single blank.
        const QList<int> separators = {2, 5, 9, 13, 19, 23, 26, 33, 36, 39, 43, 46};
        for (int line = 1; line <= lines.size(); ++line) {
            const QString& text = lines[line - 1];
            if (separators.contains(line))
                QCOMPARE(text, QStringLiteral(" "));
            else
                QVERIFY2(!text.trimmed().isEmpty(), qPrintable(QString::number(line)));
        }
        // The small list keeps its colons one under the other.
        for (int line : {30, 31, 32})
            QCOMPARE(lines[line - 1].indexOf(QLatin1Char(':')), 9);
    }

    void typedTextStaysAndCloses() {
        HelpWindow form;
        QVERIFY(endsModalDisplay(form, [&] {
            form.helpText->setFocus();
            QTest::keyClicks(form.helpText, QStringLiteral("Notiz"));
            // A real press and release at the button's centre, mapped into the form's coordinates
            // for its window.
            QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                              form.closeButton->mapTo(&form, form.closeButton->rect().center()));
        }));
        QVERIFY(form.helpText->toPlainText().contains(QStringLiteral("Notiz")));

        // Showing it again shows the memo as the player left it.
        bool noteShown = false;
        // Shown a second time on the same form object, the memo must still hold the note.
        QVERIFY(endsModalDisplay(form, [&] {
            noteShown = form.helpText->toPlainText().contains(QStringLiteral("Notiz"));
            pressCloseBox(form);
        }));
        QVERIFY(noteShown);
    }
};

int main(int argc, char** argv) {
    // runQtTest runs each private slot of HelpWindowTest as a test.
    return pelkor::testing::runQtTest<HelpWindowTest>(argc, argv);
}
#include "helpwindow_test.moc"
