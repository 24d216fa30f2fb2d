// The state file at start-up and at closing.
#include "mainwindow/statefile.h"
#include "mainwindow/tform1.h"
#include "toolkit/messages.h"
#include "toolkit/windowsize.h"

namespace pelkor {

namespace {

// Applies the state file's values to the main window as they are read.
class WindowState final : public StateTarget {
  public:
    explicit WindowState(TForm1& form) : form_(form) {}

    void setTop(int top) override { form_.move(form_.x(), top); }
    void setLeft(int left) override { form_.move(left, form_.y()); }
    void setBubbleSize(int size) override { form_.bubble_size = size; }
    void setSkin(int skin) override { form_.skin = skin; }
    void setGameMode(int mode) override { form_.game_mode = mode; }
    void setTotalPlayTime(int seconds) override { form_.total_play_time = seconds; }
    void setDayValue(int value) override { form_.day_value = value; }
    void setWidth(int width) override { setOuterWidth(&form_, width); }
    void setHeight(int height) override { setOuterHeight(&form_, height); }
    int bubbleSize() const override { return form_.bubble_size; }
    void checkBoardSizeButton(int number) override {
        QRadioButton* const buttons[] = {form_.RadioButton1, form_.RadioButton2, form_.RadioButton3,
                                         form_.RadioButton4};
        buttons[number - 1]->setChecked(true);
    }

  private:
    TForm1& form_;
};

}  // namespace

void TForm1::applyStateFile() {
    WindowState target(*this);
    // A bad file keeps what was read before the bad line; the game always starts.
    if (const auto error = load_status(target))
        showStandardError(error->message());
}

void TForm1::FormClose() {
    const StoredPlayTime stored = load_status2();
    if (stored.error) {
        // The stored total cannot be read: keep the file as it is rather than lose it.
        showStandardError(stored.error->message());
        return;
    }
    total_play_time = current_play_time() + stored.seconds;

    StateValues values;
    values.top = y();
    values.left = x();
    values.bubbleSize = bubble_size;
    values.skin = skin;
    values.gameMode = game_mode;
    values.totalPlayTime = total_play_time;
    values.dayValue = day_value;
    values.width = outerSize(this).width();
    values.height = outerSize(this).height();
    // A file that cannot be written is reported; the window closes all the same.
    if (const auto error = save_status(values))
        showStandardError(error->message());
}

}  // namespace pelkor
