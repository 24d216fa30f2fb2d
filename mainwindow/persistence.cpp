// The state file at start-up and at closing.
#include "mainwindow/mainwindow.h"
#include "storage/statefile.h"
#include "toolkit/messages.h"
#include "toolkit/windowsize.h"

namespace pelkor {

namespace {

// Applies the state file's values to the main window as they are read.
class WindowState final : public StateTarget {
  public:
    explicit WindowState(MainWindow& window) : window_(window) {}

    void setTop(int top) override {
        changeOuter([top](QRect& outer) { outer.moveTop(top); });
    }
    void setLeft(int left) override {
        changeOuter([left](QRect& outer) { outer.moveLeft(left); });
    }
    void setCellSize(int size) override { window_.cellSize = size; }
    void setPictureSet(int number) override { window_.pictureSet = number; }
    void setGameMode(int mode) override { window_.category.gameMode = mode; }
    void setTotalPlayTime(int seconds) override { window_.totalPlayTime = seconds; }
    void setDayValue(int value) override { window_.dayValue = value; }
    void setWidth(int width) override {
        changeOuter([width](QRect& outer) { outer.setWidth(width); });
    }
    void setHeight(int height) override {
        changeOuter([height](QRect& outer) { outer.setHeight(height); });
    }
    int cellSize() const override { return window_.cellSize; }
    void checkBoardSizeButton(const BoardSize& size) override {
        window_.boardSizeButtons.at(boardSizeIndex(size.cellSize).value())->setChecked(true);
    }

  private:
    // Top, left, width and height are the frame's, as the file keeps them.
    template <typename Change>
    void changeOuter(Change change) {
        QRect outer = outerGeometry(&window_);
        change(outer);
        setOuterGeometry(&window_, outer);
    }

    MainWindow& window_;
};

}  // namespace

void MainWindow::applyStateFile() {
    WindowState target(*this);
    // A bad file keeps what was read before the bad line; the game always starts.
    if (const auto error = loadStateFile(target))
        showStandardError(error->message());
}

void MainWindow::saveState() {
    const StoredPlayTime stored = readStoredPlayTime();
    if (stored.error) {
        // The stored total cannot be read: keep the file as it is rather than lose it.
        showStandardError(stored.error->message());
        return;
    }
    totalPlayTime = runPlayTime() + stored.seconds;

    StateValues values;
    const QRect outer = outerGeometry(this);
    values.top = outer.top();
    values.left = outer.left();
    values.cellSize = cellSize;
    values.pictureSet = pictureSet;
    values.gameMode = category.gameMode;
    values.totalPlayTime = totalPlayTime;
    values.dayValue = dayValue;
    values.width = outer.width();
    values.height = outer.height();
    // A file that cannot be written is reported; the window closes all the same.
    if (const auto error = saveStateFile(values))
        showStandardError(error->message());
}

}  // namespace pelkor
