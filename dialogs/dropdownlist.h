#pragma once

#include <QComboBox>

namespace pelkor {

// A drop-down list whose change signal answers only the player: it fires when the player picks
// an item other than the selected one, never when code sets the selection.
class DropDownList : public QComboBox {
    Q_OBJECT
  public:
    explicit DropDownList(QWidget* parent = nullptr);

    void showPopup() override;

  signals:
    void playerChanged();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    // The selection as it stood when the player began to pick; a pick of that same item is no
    // change, even when code moved the selection since the last pick.
    int indexBeforePick_ = -1;
};

}  // namespace pelkor
