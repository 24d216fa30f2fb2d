#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "highscores/scoretable.h"
#include "storage/codepage.h"
#include "storage/scorecategory.h"

namespace pelkor {

// What the high-score window shows at its next showing.
struct HighScoreShowing {
    qint32 points = 0;  // the result offered for entry; 0 only shows the list
    ScoreCategory category;
    qint32 totalPlayTime = 0;  // seconds over all runs
    qint32 runPlayTime = 0;    // seconds of this run
};

// The high-score window: shows the list of one category and, after a game, takes the result
// under a player name. Callers give it what to show and then show it with exec(); every showing
// reloads the list from its file, and saving ranks the result into the list as it is on disk
// at that moment.
class HighScoreWindow : public QDialog {
    Q_OBJECT
  public:
    explicit HighScoreWindow(QWidget* parent = nullptr);

    void setShowing(const HighScoreShowing& showing) { showing_ = showing; }
    const HighScoreShowing& showing() const { return showing_; }

    // The file of the category shown.
    QString scoreFilePath() const;

    // Score files are text in this code page; the locale's by default.
    void setCodePage(const CodePage& codePage) { codePage_ = codePage; }

    // --- the design, in the order of creation ---
    QFrame* playTimePanel = nullptr;
    QLabel* totalPlayTimeLabel = nullptr;
    QLabel* runPlayTimeLabel = nullptr;
    QFrame* entryPanel = nullptr;
    QPushButton* saveButton = nullptr;
    QLineEdit* nameEdit = nullptr;
    QPlainTextEdit* scoreList = nullptr;
    QLabel* pointsLabel = nullptr;  // the result offered
    QLabel* nameCaption = nullptr;
    QLabel* pointsCaption = nullptr;
    QPushButton* closeButton = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void createControls();
    // Lists the category's file and offers the result for entry when it makes the list.
    void prepareShowing();
    void saveEntry();
    // Titles the window and loads the list; false (after telling the player) when the file
    // could not be read whole. The table then holds the ranks read before the fault.
    bool readList();
    // Ranks all 51 slots and lists ranks 1 to 50.
    void sortAndList();
    void keepNameOnOneLine();

    HighScoreShowing showing_;
    ScoreTable scoreTable_;
    CodePage codePage_;
    bool entryOffered_ = false;  // until the offered result is saved
};

}  // namespace pelkor
