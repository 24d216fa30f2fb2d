#pragma once

#include <string>

namespace pelkor {

// The window side of the end of a game, in the order checkEndOfGame runs it.
class EndOfGameWindow {
  public:
    virtual ~EndOfGameWindow() = default;

    // Stops the time killer until releaseTimer, repaints included: while the game's end is shown
    // its result must not shrink.
    virtual void holdTimer() = 0;
    // The score label's text.
    virtual std::string scoreText() = 0;
    virtual void setScoreText(const std::string& text) = 0;
    // Modal: returns when the player has closed the box.
    virtual void showMessage(const std::string& text) = 0;
    // The points offered to the high-score list, then the rest of what that window shows.
    virtual void setHighScorePoints(int points) = 0;
    virtual void fillHighScoreFields() = 0;
    // Plays the chime when "clockchime1.wav" is in the working directory and sound is on.
    virtual void playChime() = 0;
    // Creates the data folder and its score folder when the data folder is missing.
    virtual void createDataFolder() = 0;
    // Modal: returns when the high-score window has closed.
    virtual void showHighScores() = 0;
    virtual void clearLabels() = 0;  // the points label, then the score label
    // From now on a repaint switches the timer on again as the options left it.
    virtual void releaseTimer() = 0;
};

struct Bonus {
    int points = 0;                 // 0: no bonus
    const char* message = nullptr;  // nullptr when there is none
};

// The bonus for the balls left on a finished board.
Bonus bonusFor(int ballsLeft);

}  // namespace pelkor
