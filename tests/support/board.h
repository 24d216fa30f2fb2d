#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/mainwindow.h"

namespace pelkor::testing {

// A board as the player sees it: twelve rows top to bottom, each of eleven cells left to right,
// '1' to '5' a ball of that colour and '.' an empty cell.
using BoardRows = std::vector<std::string>;

// Puts these balls on the window's board, nothing marked, every ball in its normal look, and
// shows them as the game would.
void putBoard(MainWindow& window, const BoardRows& rows);
BoardRows boardRows(MainWindow& window);

// What the player sees is the board: each of the 132 images belongs to its cell, shows while
// the cell holds a ball and only then, shows the palette picture of the ball's colour in its
// look (the marked look while marked), and sits in the cell's place at the cell size.
::testing::AssertionResult imagesShowBoard(MainWindow& window);

// The image paints its picture stretched over the whole of its size.
::testing::AssertionResult paintsItsPictureAtItsSize(ImageControl& image);

}  // namespace pelkor::testing
