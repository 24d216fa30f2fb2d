#include "highscores/tform2.h"

#include <QKeyEvent>
#include <QShowEvent>

#include "highscores/playername.h"
#include "highscores/scorefile.h"
#include "highscores/timetext.h"
#include "toolkit/messages.h"
#include "toolkit/paths.h"

namespace pelkor {

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
    createControls();
    connect(btn_save, &QPushButton::clicked, this, &TForm2::btn_saveClick);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(Edit1, &QLineEdit::textChanged, this, &TForm2::keepNameOnOneLine);
}

ScoreCategory TForm2::category() const {
    return {modus, modusx, modusy};
}

QString TForm2::scoreFilePath() const {
    return scoreFolder() + QLatin1Char('/') + scoreFileName(category());
}

void TForm2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The window system's own show events (e.g. after minimising) are no new showing.
    if (!event->spontaneous())
        FormShow();
}

void TForm2::keyPressEvent(QKeyEvent* event) {
    // Escape would close the window and throw the result away; only Button1 and the close box
    // close it.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm2::FormShow() {
    listReadWhole_ = lese_score();
    sort_score();

    Edit1->hide();
    btn_save->hide();
    Label1->hide();
    Label4->hide();
    Label2->hide();

    // A list that could not be read whole takes no entry: saving would write over the file.
    entryOffered_ = listReadWhole_ && points > 0 && points > score_table.slot(50).points;
    if (entryOffered_) {
        Edit1->show();
        btn_save->show();
        Label1->show();
        Label4->show();
        Label4->setText(QString::number(points));
        Label2->show();
        Edit1->setFocus();
    }

    playtime1->setText(QStringLiteral("Absolute play time: ") + timeText(playtime));
    Label6->setText(QStringLiteral("Play time: ") + timeText(absplaytime));
}

void TForm2::btn_saveClick() {
    if (!entryOffered_ || Edit1->text().isEmpty())
        return;
    const ScoreTable unsaved = score_table;
    score_table.slot(ScoreTable::kSlots) = {points, withoutLineBreaks(Edit1->text())};
    sort_score();
    if (!schreibe_score()) {
        // Show the list as its file still holds it, so that another click enters the result
        // once and not twice.
        score_table = unsaved;
        sort_score();
        return;
    }
    entryOffered_ = false;
    btn_save->hide();
}

void TForm2::Button1Click() {
    close();
}

bool TForm2::lese_score() {
    setWindowTitle(scoreCaption(category()));
    const QString path = scoreFilePath();
    const ScoreFileContents contents = readScoreFile(path, codePage_);
    score_table.load(contents.ranks);
    if (!contents.whole())
        showStandardError(contents.error);
    return contents.whole();
}

void TForm2::sort_score() {
    score_table.sort();
    Memo1->setPlainText(score_table.memoLines().join(QLatin1Char('\n')));
}

bool TForm2::schreibe_score() {
    if (!listReadWhole_)
        return false;
    const QString error = writeScoreFile(scoreFilePath(), score_table.ranks(), codePage_);
    if (!error.isEmpty())
        showStandardError(error);
    return error.isEmpty();
}

void TForm2::keepNameOnOneLine() {
    // Typing cannot put a line break into the field, but pasting and setText can.
    const QString text = Edit1->text();
    const QString oneLine = withoutLineBreaks(text);
    if (oneLine == text)
        return;
    const int cursor = Edit1->cursorPosition();
    Edit1->setText(oneLine);
    Edit1->setCursorPosition(std::min(cursor, static_cast<int>(oneLine.size())));
}

}  // namespace pelkor
