#pragma once

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "rules/game.h"

// The rules only pass pictures around; here a picture is just a number to recognise it by.
struct pelkor::Picture {
    int id;
};

namespace pelkor::testing {

// Keeps the 132 images as the window would show them after the rules' updates.
class RecordingView final : public BoardView {
  public:
    struct Image {
        Picture* picture = nullptr;
        bool visible = false;

        bool operator==(const Image&) const = default;
    };

    void showCellImage(std::int32_t tag, Picture* picture, bool visible) override;
    void hideCellImage(std::int32_t tag) override;
    void tagAndShowBoardImages() override;

    std::array<Image, kCells + 1> images{};  // by tag; 0 unused
};

// Hands out the values it was given; running dry fails the test unless a fallback is set.
class ScriptedRandom final : public RandomSource {
  public:
    int below(int bound) override;
    void reseedFromClock() override { ++reseeds; }

    std::deque<int> values;
    RandomSource* fallback = nullptr;
    std::vector<int> bounds;  // the bound of every draw, in order
    int reseeds = 0;
};

// A board written as twelve rows of eleven characters: '.' empty, '1'..'5' a ball.
using BoardText = std::array<std::string_view, kRows>;

class RulesTest : public ::testing::Test {
  protected:
    RulesTest();

    // Puts the balls on a board dealt at cell size 30 and draws it, as the window does after
    // a deal.
    void load(const BoardText& rows);
    // The same board as text: rows joined by '\n'.
    std::string board() const;
    static std::string text(const BoardText& rows);
    // The last rows of a board() or marks() text.
    static std::string bottomRows(const std::string& boardText, int rows);
    // Marked cells as 'x', the rest '.'.
    std::string marks() const;
    // Marks the cells given as 'x'.
    void setMarks(const BoardText& rows);

    // Every image shows its cell: visible exactly when a ball is there, with the cell's picture.
    void expectImagesShowCells() const;
    // What the player sees is as before: the same images visible, with the same pictures.
    void expectImagesShow(const std::array<RecordingView::Image, kCells + 1>& before) const;
    void expectRingUntouched() const;
    void expectCellInvariants() const;

    Picture* normal(int color) const { return palette.normal.at(color); }
    Picture* markedLook(int color) const { return palette.marked.at(color); }
    Cell& at(int column, int row) { return game.board[column][row]; }

    std::array<Picture, 10> pictures{};
    Palette palette;
    RecordingView view;
    ScriptedRandom random;
    Game game{view, random, palette};
};

}  // namespace pelkor::testing
