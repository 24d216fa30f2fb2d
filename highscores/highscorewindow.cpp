#include "highscores/highscorewindow.h"

#include <QKeyEvent>
#include <QShowEvent>

#include "highscores/timetext.h"
#include "storage/paths.h"
#include "storage/playername.h"
#include "storage/scorefile.h"
#include "toolkit/messages.h"

namespace pelkor {

HighScoreWindow::HighScoreWindow(QWidget* parent) : QDialog(parent) {
    createControls();
    connect(saveButton, &QPushButton::clicked, this, &HighScoreWindow::saveEntry);
    connect(closeButton, &QPushButton::clicked, this, &HighScoreWindow::close);
    connect(nameEdit, &QLineEdit::textChanged, this, &HighScoreWindow::keepNameOnOneLine);
}

QString HighScoreWindow::scoreFilePath() const {
    return scoreFolder() + QLatin1Char('/') + scoreFileName(showing_.category);
}

void HighScoreWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The window system's own show events (e.g. after minimising) are no new showing.
    if (!event->spontaneous())
        prepareShowing();
}

void HighScoreWindow::keyPressEvent(QKeyEvent* event) {
    // Escape would close the window and throw the result away; only the close button and the
    // close box close it.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void HighScoreWindow::prepareShowing() {
    const bool listReadWhole = readList();
    sortAndList();

    for (QWidget* control : {static_cast<QWidget*>(nameEdit), static_cast<QWidget*>(saveButton),
                             static_cast<QWidget*>(nameCaption), static_cast<QWidget*>(pointsLabel),
                             static_cast<QWidget*>(pointsCaption)})
        control->hide();

    // A list that could not be read whole takes no entry: no entry can be saved into it.
    const qint32 points = showing_.points;
    entryOffered_ = listReadWhole && points > 0 && points > scoreTable_.slot(kScoreRanks).points;
    if (entryOffered_) {
        nameEdit->show();
        saveButton->show();
        nameCaption->show();
        pointsLabel->show();
        pointsLabel->setText(QString::number(points));
        pointsCaption->show();
        nameEdit->setFocus();
    }

    totalPlayTimeLabel->setText(QStringLiteral("Absolute play time: ") +
                                timeText(showing_.totalPlayTime));
    runPlayTimeLabel->setText(QStringLiteral("Play time: ") + timeText(showing_.runPlayTime));
}

void HighScoreWindow::saveEntry() {
    if (!entryOffered_ || nameEdit->text().isEmpty())
        return;
    const ScoreEntry entry{showing_.points, withoutLineBreaks(nameEdit->text())};
    const ScoreTable shown = scoreTable_;
    // Ranked into the list as it is on disk now: another copy of the game may have saved an
    // entry since this window was shown, and writing back the list shown would lose it.
    const QString error = updateScoreFile(scoreFilePath(), codePage_,
                                          [this, &entry](const QList<ScoreEntry>& onDisk) {
                                              scoreTable_.load(onDisk);
                                              scoreTable_.slot(ScoreTable::kSlots) = entry;
                                              scoreTable_.sort();
                                              return scoreTable_.ranks();
                                          });
    if (!error.isEmpty()) {
        // The list stays as shown and the entry offered: another click ranks the result once,
        // into the list as it then is on disk.
        scoreTable_ = shown;
        showStandardError(error);
        return;
    }
    sortAndList();
    entryOffered_ = false;
    saveButton->hide();
}

bool HighScoreWindow::readList() {
    setWindowTitle(scoreCaption(showing_.category));
    const ScoreFileContents contents = readScoreFile(scoreFilePath(), codePage_);
    scoreTable_.load(contents.ranks);
    if (!contents.whole())
        showStandardError(contents.error);
    return contents.whole();
}

void HighScoreWindow::sortAndList() {
    scoreTable_.sort();
    scoreList->setPlainText(scoreTable_.listLines().join(QLatin1Char('\n')));
}

void HighScoreWindow::keepNameOnOneLine() {
    // Typing cannot put a line break into the field, but pasting and setText can.
    const QString text = nameEdit->text();
    const QString oneLine = withoutLineBreaks(text);
    if (oneLine == text)
        return;
    const int cursor = nameEdit->cursorPosition();
    nameEdit->setText(oneLine);
    nameEdit->setCursorPosition(std::min(cursor, static_cast<int>(oneLine.size())));
}

}  // namespace pelkor
