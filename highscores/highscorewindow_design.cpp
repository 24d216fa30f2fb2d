#include <QVBoxLayout>

#include <limits>

#include "highscores/highscorewindow.h"
#include "toolkit/design.h"

namespace pelkor {

namespace {

// The panels span the window's width; only their heights are designed.
constexpr int kPlayTimePanelHeight = 41;
constexpr int kEntryPanelHeight = 72;

QFrame* panel(QWidget* window) {
    auto* frame = new QFrame(window);
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}

QPushButton* button(const QString& text, QWidget* parent) {
    auto* result = new QPushButton(text, parent);
    // Enter in the name field must neither save nor close the window.
    result->setAutoDefault(false);
    return result;
}

}  // namespace

void HighScoreWindow::createControls() {
    // "Form2" and "Label4" are the design's placeholder names, kept as the design had them:
    // every showing replaces the caption with the list's, and the points label shows only
    // with the points of a result to enter.
    setWindowTitle(QStringLiteral("Form2"));
    resize(576, 479);

    playTimePanel = placed(panel(this), "playTimePanel");
    totalPlayTimeLabel = placed(new QLabel(QStringLiteral("00:00"), playTimePanel),
                                "totalPlayTimeLabel", {8, 8, 305, 25});
    runPlayTimeLabel = placed(new QLabel(QStringLiteral("00:00"), playTimePanel),
                              "runPlayTimeLabel", {328, 8, 241, 25});
    entryPanel = placed(panel(this), "entryPanel");
    saveButton = placed(button(QStringLiteral("HighScore speichern"), entryPanel), "saveButton",
                        {208, 40, 145, 22});
    nameEdit = placed(new QLineEdit(entryPanel), "nameEdit", {8, 40, 169, 22});
    nameEdit->setMaxLength(std::numeric_limits<int>::max());
    scoreList = placed(new QPlainTextEdit(this), "scoreList");
    scoreList->setLineWrapMode(QPlainTextEdit::NoWrap);
    pointsLabel =
        placed(new QLabel(QStringLiteral("Label4"), entryPanel), "pointsLabel", {256, 16, 81, 17});
    nameCaption = placed(new QLabel(QStringLiteral("Eingabe Spielername"), entryPanel),
                         "nameCaption", {8, 8, 169, 25});
    pointsCaption = placed(new QLabel(QStringLiteral("Score:"), entryPanel), "pointsCaption",
                           {208, 16, 57, 17});
    closeButton =
        placed(button(QStringLiteral("Schließen"), entryPanel), "closeButton", {424, 40, 128, 22});

    // The play-time panel along the top, the entry panel along the bottom, the list in between.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    playTimePanel->setFixedHeight(kPlayTimePanelHeight);
    entryPanel->setFixedHeight(kEntryPanelHeight);
    layout->addWidget(playTimePanel);
    layout->addWidget(scoreList, 1);
    layout->addWidget(entryPanel);

    setTabOrder(saveButton, nameEdit);
    setTabOrder(nameEdit, closeButton);
    setTabOrder(closeButton, scoreList);
}

}  // namespace pelkor
