#pragma once

#include <cstdint>
#include <string>

#include "board_view.h"
#include "bubble.h"
#include "end_of_game.h"
#include "neighbours.h"
#include "random_source.h"
#include "rule_options.h"

namespace pelkor {

// The board, the next column, the undo copy and the score: the whole state of the rules.
// The program creates one; tests create a fresh one for every case.
class Game {
  public:
    Game(BoardView& view, RandomSource& random, const Palette& palette);

    // --- the state ---
    Spielfeld spielfeld{};
    NextColumn next_column{};
    std::int32_t score = 0;

    Spielfeld apfel_z_spielfeld{};
    std::int32_t apfel_z_score = 0;
    std::string apfel_z_punkte_text;  // Label1 at the time of the copy
    std::string apfel_z_stand_text;   // Label4 at the time of the copy
    bool apfel_z_ok = false;

    // --- dealing ---
    void set_color(int bubble_size);

    // --- marking ---
    bool mark_horvert_1(std::int32_t tag);
    bool mark_diagonal_1(std::int32_t tag);
    bool Marc_four_hor_vert(int column, int row);
    bool Marc_four(int column, int row);
    void mark_horvert_2();
    void mark_diagonal_2();
    // Marks the group of the ball with that tag under the rule the options name.
    bool mark_group(std::int32_t tag, const RuleOptions& options);

    // Every marked cell refers to the look's palette picture of its colour.
    void set_marked_bitmaps(bool highlighted);
    void clear_marks();

    // --- points ---
    std::string get_points(const RuleOptions& options) const;
    int marked_count() const;

    // --- falling and closing columns ---
    void verschiebe_bubble(int column, int row);
    void schiebe_links1();
    void schiebe_links2(int col);

    // --- row packing and the incoming column ---
    int suche_stein(int i, int j) const;
    void shift_left();
    bool check_col12() const;
    void set_color_2();
    // The prepared next column enters column 11 from the bottom row up.
    void enter_next_column();

    // --- end of game ---
    bool Marc_four_end(int column, int row) const;
    bool move_left(const RuleOptions& options) const;
    int balls_left() const;
    bool check_treffer(const RuleOptions& options, EndOfGameWindow& window);

    // --- undo copy ---
    void merk_apfel_z(const std::string& label1_text, const std::string& label4_text);
    void schreibe_apfel_z();

    // The whole removal after a double click: the moves of the mode that the options window
    // shows, without the window's own steps (undo copy, score, sound, count).
    enum class Mode { normal, shift, mega_shift };
    void remove_marked();            // every marked ball, bottom row first; the balls above fall
    void close_columns();            // nine passes of schiebe_links1
    void run_mode_moves(Mode mode);  // the packing of the mode and the incoming column

  private:
    BoardView& view_;
    RandomSource& random_;
    const Palette& palette_;

    t_Bubble& cell(int column, int row) { return spielfeld[column][row]; }
    const t_Bubble& cell(int column, int row) const { return spielfeld[column][row]; }
    int draw_color();
    // The play cells for which the test holds.
    template <typename Test>
    int count_cells(Test test) const {
        int count = 0;
        for (int column = 1; column <= kColumns; ++column)
            for (int row = 1; row <= kRows; ++row)
                count += test(cell(column, row)) ? 1 : 0;
        return count;
    }

    bool mark_from_tag(std::int32_t tag, const NeighbourOffsets& neighbours);
    bool neighbour_step(int column, int row, const NeighbourOffsets& neighbours);
    void flood(const NeighbourOffsets& neighbours);

    // A move copies the ball and its mark; position and tag stay with the cell.
    void move_content(int from_column, int from_row, int to_column, int to_row);
    void empty_cell(int column, int row);
    // The cell's image takes the cell's picture and shows it while a ball is there.
    void update_image(int column, int row);
};

}  // namespace pelkor
