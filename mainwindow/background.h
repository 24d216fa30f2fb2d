#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace pelkor {

// The stretched background picture behind the board. The design's picture is large, so it is
// decoded off the start-up path and kept only at a working size; the picture at the widget's
// size is made once per size, never on a repaint.
class Background : public QWidget {
    Q_OBJECT
  public:
    explicit Background(QWidget* parent = nullptr);

    // Decodes a picture resource or file in the background and shows it when it is ready.
    void loadLater(const QString& path);
    // Shows a copy of the picture at once.
    void setPicture(const QImage& picture);
    bool hasPicture() const { return !master_.isNull(); }
    // Waits for a decode that is still running (tests and benchmarks).
    void waitForPicture();

    static QImage shrinkToWorkingSize(const QImage& picture);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QImage master_;   // the picture at no more than the largest window's size
    QPixmap scaled_;  // the master at the widget's size
    QFutureWatcher<QImage>* decoding_ = nullptr;
};

}  // namespace pelkor
