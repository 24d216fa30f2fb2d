/*
 * Builds a game over its view, random source and palette, and deals fresh boards. It also supplies
 * the cell moves that falling and packing build on. moveBall and emptyCell change only the cell
 * state, so callers follow them with updateImage to bring the view in line.
 */
#include "rules/game.h"

namespace pelkor {

Game::Game(BoardView& view, RandomSource& random, const Palette& palette)
    : view_(view), random_(random), palette_(palette) {}

int Game::drawColor() {
    int color = 0;
    // Redraws whenever the source yields 0, so only ball colours are dealt.
    while (color == NoBall) {
        color = random_.below(6);
    }
    return color;
}

void Game::newGame(int cellSize) {
    undoAllowed = true;
    score = 0;
    scoreShown = false;
    markedPoints.reset();
    random_.reseedFromClock();
    deal(cellSize);
    // Undo right after a new game brings back this deal, never the previous game.
    takeUndoCopy();
}

void Game::deal(int cellSize) {
    // Column by column, so the draws fill the board top to bottom in each column.
    for (int column = 1; column <= kColumns; ++column) {
        for (int row = 1; row <= kRows; ++row) {
            Cell& c = cell(column, row);
            c.occupied = true;
            c.marked = false;
            c.color = drawColor();
            c.picture = palette_.normal[c.color];
            // Images sit one pitch in from the left. With a pitch of 30, cell (2,3) gets top 61
            // and left 61.
            c.top = 1 + (row - 1) * cellSize;
            c.left = 1 + column * cellSize;
        }
    }
    // Tags run row by row, matching tagOf: cell (3,2) gets tag 14.
    std::int32_t tag = 1;
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            cell(column, row).tag = tag++;
            cell(column, row).marked = false;
        }
    }
    view_.tagAndShowBoardImages();
}

void Game::moveBall(int fromColumn, int fromRow, int toColumn, int toRow) {
    const Cell& from = cell(fromColumn, fromRow);
    Cell& to = cell(toColumn, toRow);
    to.color = from.color;
    to.picture = from.picture;
    to.occupied = from.occupied;
    to.marked = from.marked;
}

void Game::emptyCell(int column, int row) {
    Cell& c = cell(column, row);
    c.color = NoBall;
    c.occupied = false;
    c.marked = false;
}

void Game::updateImage(int column, int row) {
    const Cell& c = cell(column, row);
    // The cell's picture is passed even for an empty cell, and the occupied flag decides whether
    // it is shown.
    view_.showCellImage(c.tag, c.picture, c.occupied);
}

}  // namespace pelkor
