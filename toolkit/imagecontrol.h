#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace pelkor {

// An image control: a Tag, a picture of its own that it stretches over its bounds, a click when a
// press and its release both fall on it, and a double click on the second press with no click
// after it.
class ImageControl : public QWidget {
    Q_OBJECT
  public:
    explicit ImageControl(QWidget* parent = nullptr);

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Takes its own copy of the picture.
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

    // Reads a file into the control's own picture; with a size given, a larger picture is read
    // only as large as needed to cover it. On failure the application's standard error message
    // names the file, the picture stays, and the call returns normally.
    bool loadFromFile(const QString& path, QSize cover = QSize());

  signals:
    void clicked(pelkor::ImageControl* sender);
    void doubleClicked(pelkor::ImageControl* sender);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    int tag_ = 0;
    bool pressed_ = false;  // a left press on this control waits for its release
    QPixmap picture_;
    QPixmap scaled_;  // the picture at the control's size, made on the first paint after a change
};

}  // namespace pelkor
