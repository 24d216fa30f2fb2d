#pragma once

#include <QWidget>

namespace pelkor {

// The main window's client area: the bottom panel across its full width, the background
// filling what the panel leaves free, the board's images placed by hand on top.
class ClientArea : public QWidget {
    Q_OBJECT
  public:
    explicit ClientArea(QWidget* parent = nullptr) : QWidget(parent) {}
    void arrange(QWidget* background, QWidget* panel, int panelHeight);
    // However small a stored size asks the window to be, the bottom panel stays in reach.
    QSize minimumSizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QWidget* background_ = nullptr;
    QWidget* panel_ = nullptr;
    int panelHeight_ = 0;
    void layOut();
};

}  // namespace pelkor
