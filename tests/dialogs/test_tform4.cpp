/*
 * Qt Test cases for the TForm4 help window. They check its layout (Memo1 above a 41-pixel Panel1
 * that holds Button1), the exact help text in Memo1, and that text the player types stays after
 * closing and showing again. memoLines turns the memo's document into one string per text block,
 * so a test can refer to the help by 1-based line number. Showing and closing go through
 * endsModalDisplay and pressCloseBox.
 */
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include "dialogs/tform4.h"
#include "modal.h"

using pelkor::TForm4;

namespace {

// Walks the blocks from the first to the invalid block past the last; each block is one paragraph,
// so a paragraph wrapped on screen still counts as one line.
QStringList memoLines(const TForm4& form) {
    QStringList lines;
    for (QTextBlock block = form.Memo1->document()->begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines;
}

}  // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void design() {
        TForm4 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), QStringLiteral("Form4"));
        QCOMPARE(form.size(), QSize(1157, 869));
        // Panel1 spans the full width at the bottom, with its top at 869 - 41 = 828, and Memo1
        // fills the 828 pixels above it.
        QCOMPARE(form.Panel1->geometry(), QRect(0, 869 - 41, 1157, 41));
        QCOMPARE(form.Memo1->geometry(), QRect(0, 0, 1157, 869 - 41));
        QCOMPARE(form.Button1->parentWidget(), form.Panel1);
        // Button1 sits at (272, 8) inside the panel, at the size of its own size hint.
        QCOMPARE(form.Button1->geometry(), QRect(QPoint(272, 8), form.Button1->sizeHint()));
        QCOMPARE(form.Button1->text(), QStringLiteral("Schließen"));
        QCOMPARE(form.Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        // The memo stays editable; typedTextStaysAndCloses relies on this.
        QVERIFY(!form.Memo1->isReadOnly());

        // The window opens with the title line at the top.
        QCOMPARE(form.Memo1->verticalScrollBar()->value(), 0);
        // The block under (4, 4), just inside the memo's top left corner, must be the first help
        // line.
        QCOMPARE(form.Memo1->cursorForPosition(QPoint(4, 4)).block().text(),
                 QStringLiteral("Pelkor spielen "));
    }

    void helpText() {
        TForm4 form;
        const QStringList lines = memoLines(form);
        // The help has exactly 47 blocks; the table gives 1-based line numbers, so each is read at
        // index line - 1.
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
        TForm4 form;
        // Types into the memo and closes it with a real mouse click on Button1, all within one
        // modal display.
        QVERIFY(endsModalDisplay(form, [&] {
            form.Memo1->setFocus();
            QTest::keyClicks(form.Memo1, QStringLiteral("Notiz"));
            QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                              form.Button1->mapTo(&form, form.Button1->rect().center()));
        }));
        // The typed word is still in the memo after the display has ended.
        QVERIFY(form.Memo1->toPlainText().contains(QStringLiteral("Notiz")));

        // Showing it again shows the memo as the player left it.
        QVERIFY(endsModalDisplay(form, [&] {
            QVERIFY(form.Memo1->toPlainText().contains(QStringLiteral("Notiz")));
            pressCloseBox(form);
        }));
    }
};

QTEST_MAIN(HelpWindowTest)
#include "test_tform4.moc"
