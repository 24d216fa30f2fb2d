/*
 * Decides whether a game can go on and, when it cannot, runs the end of the game through the
 * window. move_left looks for two equal balls that touch under the chosen rule, using
 * Marc_four_end for the corner-to-corner case. check_treffer returns true while such a pair
 * exists. Otherwise it prices a bonus from the balls left, adds it only when Label4 shows a score,
 * and then drives the window calls in a fixed order, ending with the high-score window and cleared
 * labels.
 */
#include "rules/end_of_game.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "rules/game.h"

namespace pelkor {

// Three or fewer balls earn 1000, four or five earn 500, and six to eleven earn 250; twelve or
// more earn zero points with a null message.
Bonus bonus_for(int balls_left) {
    if (balls_left < 4) {
        return {1000, "Bonus 1000 Points :-))))"};
    }
    if (balls_left < 6) {
        return {500, "Bonus 500 Points :-))))"};
    }
    if (balls_left < 12) {
        return {250, "Bonus 250 Points :-))))"};
    }
    return {};
}

bool Game::Marc_four_end(int column, int row) const {
    const std::int32_t color = cell(column, row).color;
    // Callers pass only occupied cells, because an empty cell would match the empty outer ring.
    return std::any_of(kDiagonalNeighbours.begin(), kDiagonalNeighbours.end(),
                       [&](CellOffset offset) {
                           return cell(column + offset.columns, row + offset.rows).color == color;
                       });
}

bool Game::move_left(const RuleOptions& options) const {
    // Each pair is tested once, from its left or upper ball. The occupied test stops two empty
    // cells from counting as a pair.
    if (options.orthogonal()) {
        for (int row = 1; row <= kRows; ++row) {
            for (int column = 1; column <= kColumns - 1; ++column) {
                if (cell(column, row).occupied &&
                    cell(column, row).color == cell(column + 1, row).color) {
                    return true;
                }
            }
        }
        for (int row = 1; row <= kRows - 1; ++row) {
            for (int column = 1; column <= kColumns; ++column) {
                if (cell(column, row).occupied &&
                    cell(column, row).color == cell(column, row + 1).color) {
                    return true;
                }
            }
        }
        return false;
    }
    for (int column = 1; column <= kColumns; ++column) {
        for (int row = 1; row <= kRows; ++row) {
            if (cell(column, row).color != color_empty && Marc_four_end(column, row)) {
                return true;
            }
        }
    }
    return false;
}

int Game::balls_left() const {
    return count_cells([](const t_Bubble& c) { return c.occupied; });
}

namespace {

// Label4 only ever holds the score as decimal text; anything else counts as the score itself.
int score_in_label(const std::string& text, int fallback) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && rest == end ? value : fallback;
}

}  // namespace

bool Game::check_treffer(const RuleOptions& options, EndOfGameWindow& window) {
    if (move_left(options)) {
        return true;
    }
    const int balls = balls_left();
    // An empty Label4 means no score is shown, so there is no bonus and 0 is offered. For example,
    // a score of 40 with 5 balls left becomes 540, and Label4 then reads "540".
    if (window.label4_text().empty()) {
        window.set_highscore_points(0);
    } else {
        const Bonus bonus = bonus_for(balls);
        if (bonus.points > 0) {
            score += bonus.points;
            window.set_label4_text(std::to_string(score));
            window.show_message(bonus.message);
        }
        // The offer is read back from the label, and the score is used when the label's text is
        // not a plain number.
        window.set_highscore_points(score_in_label(window.label4_text(), score));
    }
    window.fill_highscore_fields();
    window.stop_timer();
    window.play_chime();
    apfel_z_ok = false;
    window.ensure_data_folder();
    window.show_highscores();
    window.clear_labels();
    return false;
}

}  // namespace pelkor
