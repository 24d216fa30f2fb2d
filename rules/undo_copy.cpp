/*
 * merk_apfel_z stores both label texts, the score and every board cell in the apfel_z copy.
 * schreibe_apfel_z writes only the cells back, calling update_image for each, and leaves score and
 * texts as they are.
 */
#include <string>

#include "rules/game.h"

namespace pelkor {

void Game::merk_apfel_z(const std::string& label1_text, const std::string& label4_text) {
    apfel_z_punkte_text = label1_text;
    apfel_z_stand_text = label4_text;
    apfel_z_score = score;
    for (int row = kRows; row >= 1; --row) {
        for (int column = 1; column <= kColumns; ++column) {
            apfel_z_spielfeld[column][row] = spielfeld[column][row];
        }
    }
}

void Game::schreibe_apfel_z() {
    for (int row = kRows; row >= 1; --row) {
        for (int column = 1; column <= kColumns; ++column) {
            spielfeld[column][row] = apfel_z_spielfeld[column][row];
            update_image(column, row);
        }
    }
}

}  // namespace pelkor
