#pragma once

#include <cstdint>
#include <optional>

#include "rules/boardview.h"
#include "rules/cell.h"
#include "rules/endofgame.h"
#include "rules/neighbours.h"
#include "rules/options.h"
#include "rules/randomsource.h"
#include "rules/removal.h"

namespace pelkor {

// What undo brings back: the position as it was before the last removal.
struct UndoCopy {
    Board board{};
    std::int32_t score = 0;
    std::optional<std::int32_t> markedPoints;
    bool scoreShown = false;
};

// The board, the next column, the undo copy and the score: the whole state of the rules.
// The program creates one; tests create a fresh one for every case.
class Game {
  public:
    Game(BoardView& view, RandomSource& random, const Palette& palette);  // game.cpp

    // The pictures the cells refer to.
    const Palette& palette() const { return palette_; }

    // --- the state ---
    Board board{};
    NextColumn nextColumn{};
    std::int32_t score = 0;
    // The marked group's points as priced when it was marked; a removal adds these. None while
    // no group of two or more is marked, and a double click then does nothing.
    std::optional<std::int32_t> markedPoints;
    // Whether the score is on screen: not from a new game until the first removal, penalty or
    // undo, nor after the end of a game. A game that ends with none shown earns no bonus.
    bool scoreShown = false;
    UndoCopy undoCopy;
    bool undoAllowed = false;  // until the end of a game

    std::optional<std::int32_t> shownScore() const {
        return scoreShown ? std::optional<std::int32_t>(score) : std::nullopt;
    }

    // --- game.cpp: dealing ---
    // A fresh game: score 0 and none shown, nothing marked, undo allowed, a deal from the
    // reseeded source, and the undo copy of that deal.
    void newGame(int cellSize);
    // Fills every cell with a random ball and places the images on a grid of that pitch.
    void deal(int cellSize);

    // --- marking.cpp: marking ---
    // Marks the group of the ball with that tag; false when the ball has no equal neighbour.
    bool markGroup(std::int32_t tag, NeighbourRule rule);
    // A click on a ball: marks its group and keeps its points.
    void markAndPrice(std::int32_t tag, const GameOptions& options);
    // Every marked cell refers to its colour's palette picture in the marked look, or in the
    // normal look.
    void setMarkedLook(bool marked);
    void clearMarks();

    // --- hint.cpp: the hint ---
    // Marks the group worth most, the first found of equal ones, and keeps its points.
    void markBestGroup(const GameOptions& options);

    // --- points.cpp: points ---
    // The marked group's points; none when fewer than two balls are marked.
    std::optional<std::int32_t> groupPoints(const GameOptions& options) const;
    int markedCount() const;
    // A time-killer penalty: three tenths of the score go, and the score shows.
    void takeTimePenalty();

    // --- removal.cpp: a whole removal ---
    // A double click: the undo copy, the marked balls gone, their points added, the columns
    // closed, the mode's moves and the test for the end of the game. None while no group is
    // marked.
    std::optional<Removal> removeMarkedGroup(const GameOptions& options);

    // --- falling.cpp: falling and closing columns ---
    // Removes the marked ball at the cell and lets the balls above fall, as long as a marked
    // ball lands there.
    void removeBall(int column, int row);
    // Every marked ball, bottom row first and from left to right within a row.
    void removeMarkedBalls();
    // One pass: each empty column in turn has the columns to its right close up onto it.
    void closeEmptyColumnsOnce();
    // Moves every column right of the given one one place to the left.
    void closeColumn(int column);
    // Nine passes, enough to close the longest run of empty columns.
    void closeEmptyColumns();

    // --- packing.cpp: row packing and the incoming column ---
    // The first column from `column` on whose cell in the row holds a ball; column 11 when none
    // before it does.
    int firstBallFrom(int column, int row) const;
    // Packs every row to the left.
    void packRows();
    bool rightmostColumnOccupied() const;
    // Fills the next column with 1 to 11 random balls.
    void prepareNextColumn();
    // The prepared next column enters column 11 from the bottom row up.
    void enterNextColumn();
    // The moves of the mode after the columns have closed: the packing and the incoming column.
    void runModeMoves(GameMode mode);

    // --- endofgame.cpp: the end of a game ---
    // Whether two equal balls still touch under the rule.
    bool pairLeft(NeighbourRule rule) const;
    int ballsLeft() const;
    // Ends the game when no pair is left: the bonus, undo off, nothing marked or shown. None
    // while the game goes on.
    std::optional<GameEnd> checkEndOfGame(NeighbourRule rule);

    // --- undocopy.cpp: the undo copy ---
    void takeUndoCopy();
    // Puts the copied position back and brings every image up to date; the copy stays.
    void restoreUndoCopy();
    // The undo command: the copy back at the cost of a tenth of its score. False, and nothing
    // changes, while undo is not allowed.
    bool undo();

  private:
    BoardView& view_;
    RandomSource& random_;
    const Palette& palette_;

    Cell& cell(int column, int row) { return board[column][row]; }
    const Cell& cell(int column, int row) const { return board[column][row]; }
    // The play cells for which the test holds.
    template <typename Test>
    int countCells(Test test) const {
        int count = 0;
        for (int column = 1; column <= kColumns; ++column)
            for (int row = 1; row <= kRows; ++row)
                count += test(cell(column, row)) ? 1 : 0;
        return count;
    }

    // --- game.cpp: drawing a colour, moving and emptying a cell ---
    int drawColor();
    // A move copies the ball and its mark; position and tag stay with the cell.
    void moveBall(int fromColumn, int fromRow, int toColumn, int toRow);
    void emptyCell(int column, int row);
    // The cell's image takes the cell's picture and shows it while a ball is there.
    void updateImage(int column, int row);

    // --- marking.cpp: spreading the marks ---
    bool markEqualNeighbours(int column, int row, const NeighbourOffsets& neighbours);
    void flood(const NeighbourOffsets& neighbours);

    // --- endofgame.cpp: a pair corner to corner ---
    bool hasEqualDiagonalNeighbour(int column, int row) const;
};

}  // namespace pelkor
