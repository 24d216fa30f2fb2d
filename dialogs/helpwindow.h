#pragma once

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>

namespace pelkor {

// The help window: the rules of the game as a German text. The player may type into it;
// nothing reads or saves what is typed, so it stays until the program ends.
class HelpWindow : public QDialog {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // --- the design ---
    QPlainTextEdit* helpText = nullptr;
    QWidget* buttonPanel = nullptr;
    QPushButton* closeButton = nullptr;  // "Schließen"

  private:
    void createControls();
};

}  // namespace pelkor
