/*
 * Places the bottom panel and the background by hand whenever the area is arranged or resized; the
 * panel spans the full width at the bottom edge.
 */
#include "mainwindow/clientarea.h"

namespace pelkor {

void ClientArea::arrange(QWidget* background, QWidget* panel, int panelHeight) {
    background_ = background;
    panel_ = panel;
    panelHeight_ = panelHeight;
    layOut();
}

QSize ClientArea::minimumSizeHint() const {
    if (panel_ == nullptr)
        return {};
    return {panel_->childrenRect().right() + 1, panelHeight_};
}

void ClientArea::resizeEvent(QResizeEvent*) {
    layOut();
}

void ClientArea::layOut() {
    if (panel_ != nullptr)
        panel_->setGeometry(0, height() - panelHeight_, width(), panelHeight_);
    if (background_ != nullptr)
        background_->setGeometry(0, 0, width(), qMax(0, height() - panelHeight_));
}

}  // namespace pelkor
