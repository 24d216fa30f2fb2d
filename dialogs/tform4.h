#pragma once

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>

namespace pelkor {

// The help window: the rules of the game as a German text. The player may type into it;
// nothing reads or saves what is typed, so it stays until the program ends.
class TForm4 : public QDialog {
    Q_OBJECT
  public:
    explicit TForm4(QWidget* parent = nullptr);

    // --- the design ---
    QPlainTextEdit* Memo1 = nullptr;
    QWidget* Panel1 = nullptr;
    QPushButton* Button1 = nullptr;  // "Schließen"

    // --- the handlers ---
    void Button1Click();

  private:
    void createControls();
};

}  // namespace pelkor
