#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "highscores/category.h"
#include "highscores/scoretable.h"
#include "toolkit/codepage.h"

namespace pelkor {

// The high-score window: shows the list of one category and, after a game, takes the result
// under a player name. Callers fill the public fields and show it with exec(); every showing
// reloads the list from its file.
class TForm2 : public QDialog {
    Q_OBJECT
  public:
    explicit TForm2(QWidget* parent = nullptr);

    // --- the design, in the order of the fields ---
    QFrame* Panel1 = nullptr;
    QLabel* playtime1 = nullptr;
    QLabel* Label6 = nullptr;
    QFrame* Panel2 = nullptr;
    QPushButton* btn_save = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Button1 = nullptr;

    // --- set by the callers before they show the window ---
    qint32 points = 0;  // the result offered for entry; 0 only shows the list
    qint32 modus = 0;   // game mode
    qint32 modusx = 0;  // time-killer level
    qint32 modusy = 0;  // neighbour rule
    qint32 playtime = 0;
    qint32 absplaytime = 0;

    // --- the handlers ---
    void FormShow();
    void btn_saveClick();
    void Button1Click();

    // --- the list of the category in modus, modusx and modusy ---
    ScoreTable score_table;
    // Titles the window and loads the list; false (after telling the player) when the file
    // could not be read whole. The table then holds the ranks read before the fault.
    bool lese_score();
    // Ranks all 51 slots and lists ranks 1 to 50 in Memo1.
    void sort_score();
    // Writes ranks 1 to 50 to the list's file; false (after telling the player) when it failed
    // or when the list was not read whole, which is never written over its file.
    bool schreibe_score();

    ScoreCategory category() const;
    QString scoreFilePath() const;

    // Score files are text in this code page; the locale's by default.
    void setCodePage(const CodePage& codePage) { codePage_ = codePage; }

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void createControls();
    void keepNameOnOneLine();

    CodePage codePage_;
    bool listReadWhole_ = false;
    bool entryOffered_ = false;  // until the offered result is saved
};

}  // namespace pelkor
