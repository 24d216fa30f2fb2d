#pragma once

#include <string>

namespace pelkor {

// The window side of the end of a game, in the order check_treffer runs it.
class EndOfGameWindow {
  public:
    virtual ~EndOfGameWindow() = default;

    virtual std::string label4_text() = 0;
    virtual void set_label4_text(const std::string& text) = 0;
    // Modal: returns when the player has closed the box.
    virtual void show_message(const std::string& text) = 0;
    // Form2's points, then its other public fields from the window's settings.
    virtual void set_highscore_points(int points) = 0;
    virtual void fill_highscore_fields() = 0;
    virtual void stop_timer() = 0;
    // Plays the chime when "clockchime1.wav" is in the working directory and sound is on.
    virtual void play_chime() = 0;
    // Creates the data folder and its score folder when the data folder is missing.
    virtual void ensure_data_folder() = 0;
    // Modal: returns when the high-score window has closed.
    virtual void show_highscores() = 0;
    virtual void clear_labels() = 0;  // Label1, then Label4
};

struct Bonus {
    int points = 0;                 // 0: no bonus
    const char* message = nullptr;  // nullptr when there is none
};

// The bonus for the balls left on a finished board.
Bonus bonus_for(int balls_left);

}  // namespace pelkor
