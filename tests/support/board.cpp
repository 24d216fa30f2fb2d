/*
 * Test helpers that set up and inspect the main window's board, whose cells are indexed
 * [column][row] from 1. putBoard writes cells from rows of '1'–'5' and '.' and updates the image
 * controls to match, and boardRows reads the cells back into the same notation. imagesShowBoard
 * checks every image control against its cell for tag, visibility, palette picture and geometry,
 * and reports the fault count with the first ten faults. paintsItsPictureAtItsSize compares
 * grabbed pixels with the picture stretched to the control's size, within a small tolerance per
 * channel.
 */
#include "support/board.h"

#include <QImage>

#include <cstdlib>

namespace pelkor::testing {

namespace {

// Names an image for failure messages by its tag and the column and row derived from that tag.
QString placeOf(int tag) {
    return QStringLiteral("image %1 (column %2, row %3)")
        .arg(tag)
        .arg(columnOfTag(tag))
        .arg(rowOfTag(tag));
}

// The picture the cell's ball shows in its look, or nothing for an empty cell.
const Picture* expectedPicture(const Palette& palette, const Cell& cell) {
    // Colours outside 1 to 5 give nullptr, so the picture check is skipped for those cells.
    if (!cell.occupied || cell.color < 1 || cell.color > 5)
        return nullptr;
    return cell.marked ? palette.marked[cell.color] : palette.normal[cell.color];
}

// Every channel, alpha included, must lie within the tolerance.
bool near(QRgb a, QRgb b) {
    constexpr int kTolerance = 8;  // what smoothing may change, far below a change of picture
    return std::abs(qRed(a) - qRed(b)) <= kTolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= kTolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= kTolerance &&
           std::abs(qAlpha(a) - qAlpha(b)) <= kTolerance;
}

}  // namespace

// rows.at and the string's at throw std::out_of_range if there are fewer than kRows rows or a row
// is shorter than kColumns.
void putBoard(MainWindow& window, const BoardRows& rows) {
    Game& game = window.game();
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            Cell& cell = game.board[column][row];
            const char symbol = rows.at(row - 1).at(column - 1);
            // A digit minus '0' gives its colour: '3' gives 3.
            cell.color = symbol == '.' ? NoBall : symbol - '0';
            cell.occupied = cell.color != NoBall;
            cell.marked = false;
            if (cell.occupied)
                cell.picture = game.palette().normal[cell.color];
            ImageControl* image = window.controls().boardImages[tagOf(column, row)];
            image->setPicture(pixmapOf(cell.picture));
            image->setVisible(cell.occupied);
        }
    }
}

// Turns colour 3 into '3' and an empty cell into '.'. The marked state is not recorded.
BoardRows boardRows(MainWindow& window) {
    BoardRows rows;
    for (int row = 1; row <= kRows; ++row) {
        std::string line;
        for (int column = 1; column <= kColumns; ++column) {
            const Cell& cell = window.game().board[column][row];
            line += cell.occupied ? static_cast<char>('0' + cell.color) : '.';
        }
        rows.push_back(line);
    }
    return rows;
}

::testing::AssertionResult imagesShowBoard(MainWindow& window) {
    const int size = window.settings().cellSize;
    QStringList wrong;
    for (int tag = 1; tag <= kCells; ++tag) {
        const int column = columnOfTag(tag);
        const int row = rowOfTag(tag);
        const Cell& cell = window.game().board[column][row];
        const ImageControl* image = window.controls().boardImages[tag];
        const QString place = placeOf(tag);
        if (image->tag() != tag)
            wrong << place + QStringLiteral(" bears tag %1").arg(image->tag());
        if (image->isVisible() != cell.occupied)
            wrong << place + (cell.occupied ? QStringLiteral(" is hidden over a ball")
                                            : QStringLiteral(" shows over an empty cell"));
        // Pictures are compared by QPixmap cacheKey, so the image must show the palette's own
        // pixmap data; equal-looking pixels from another pixmap count as wrong.
        if (const Picture* picture = expectedPicture(window.game().palette(), cell);
            picture != nullptr && image->picture().cacheKey() != picture->pixmap.cacheKey())
            wrong << place + QStringLiteral(" shows another picture than colour %1 in its %2 look")
                                 .arg(cell.color)
                                 .arg(cell.marked ? QStringLiteral("marked")
                                                  : QStringLiteral("normal"));
        // With columns starting at 1, a cell size of 32 puts column 1, row 1 at (33, 1), one cell
        // further right than rows are shifted down.
        const QRect expected(1 + column * size, 1 + (row - 1) * size, size, size);
        if (image->geometry() != expected)
            wrong << place + QStringLiteral(" stands at %1,%2 %3x%4 instead of %5,%6 %7x%8")
                                 .arg(image->x())
                                 .arg(image->y())
                                 .arg(image->width())
                                 .arg(image->height())
                                 .arg(expected.x())
                                 .arg(expected.y())
                                 .arg(size)
                                 .arg(size);
    }
    if (wrong.isEmpty())
        return ::testing::AssertionSuccess();
    // The message gives the full count but lists only the first ten faults.
    return ::testing::AssertionFailure() << wrong.size() << " faults in the board images:\n"
                                         << wrong.mid(0, 10).join(QLatin1Char('\n')).toStdString();
}

::testing::AssertionResult paintsItsPictureAtItsSize(ImageControl& image) {
    // Both images are converted to ARGB32 so their pixel values compare in one format.
    const QImage shown = image.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // The picture is scaled to the control's size, ignoring aspect ratio and with smooth scaling,
    // to match a stretched paint.
    const QImage expected =
        image.picture()
            .toImage()
            .scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32);
    if (shown.size() != expected.size())
        return ::testing::AssertionFailure() << "painted at another size than the picture";
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            // Stops at the first pixel outside the tolerance and prints both colours in hex.
            if (!near(shown.pixel(x, y), expected.pixel(x, y)))
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") of a " << image.width() << " x "
                       << image.height() << " image is " << std::hex << shown.pixel(x, y)
                       << " where the stretched picture has " << expected.pixel(x, y);
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace pelkor::testing
