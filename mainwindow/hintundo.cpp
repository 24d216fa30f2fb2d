// The hint and the undo command.
#include "mainwindow/mainwindow.h"
#include "storage/paths.h"

namespace pelkor {

void MainWindow::showHint() {
    // The game has always let a "trust.me" file in the working directory switch the hint off,
    // for games played without help. Only the file's existence counts; a marked group stays.
    if (fileExists(QStringLiteral("trust.me")))
        return;
    // Only the final marking is ever seen, so the rules try every group on the board alone.
    clearMarks();
    game_->markBestGroup(options());
    showMarks();
    showLabels();
}

void MainWindow::undo() {
    if (game_->undo())
        showLabels();
}

}  // namespace pelkor
