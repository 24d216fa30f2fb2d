#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace pelkor {

// The stretched background picture behind the board. Pictures are large, so each is read only
// as large as the background needs, the design's off the user-interface thread; the picture at
// the widget's size is made once per size, never on a repaint.
class Background : public QWidget {
    Q_OBJECT
  public:
    // The design's picture is decoded when the widget is first shown, unless a picture or a
    // decode was given before, and decoded again, larger, when the widget grows past it.
    explicit Background(const QString& designPicture, QWidget* parent = nullptr);

    // The least size the design's picture is read at. Scaled down to the window from anything
    // smaller, it would look softer than the design's picture has always looked.
    static QSize minimumReadSize();
    // The background of the largest board size's window: a picture the player picks is read
    // to cover it, so that it is read once.
    static QSize largestSize();
    // Starts decoding a picture resource or file on a worker, covering `cover` or nearly.
    static QFuture<QImage> decode(const QString& path, QSize cover);

    // Shows the design's picture from a decode covering `cover` when it is ready.
    void loadLater(const QFuture<QImage>& decoding, QSize cover);
    // Shows a copy of the picture at once. It is kept as it is: read it covering largestSize().
    void setPicture(const QImage& picture);
    bool hasPicture() const { return !master_.isNull(); }
    QSize pictureSize() const { return master_.size(); }  // as read, before it is stretched
    // Waits for the decodes still running and shows their picture.
    void waitForPicture();

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void finishDecoding();
    void decodeAgainIfTooSmall();

    QString designPicture_;
    QImage master_;      // the picture as read
    QSize designCover_;  // what the design's picture in master_ was read to cover, if it is it
    QPixmap scaled_;     // the master at the widget's size
    QFutureWatcher<QImage>* decoding_ = nullptr;
    QSize decodingCover_;
};

}  // namespace pelkor
