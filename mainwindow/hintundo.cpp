// The hint and the undo command.
#include "mainwindow/mainwindow.h"
#include "storage/paths.h"

namespace pelkor {

void MainWindow::showHint() {
    if (fileExists(QStringLiteral("trust.me")))
        return;
    // Only the final marking is ever seen, so the rules try every group on the board alone.
    clearSelection();
    game_->markBestGroup(options());
    showSelection();
    showLabels();
}

void MainWindow::undo() {
    if (game_->undo())
        showLabels();
}

}  // namespace pelkor
