/*
 * Builds one review image from picture files already on disk. The built-in set comes first, then
 * each picture set, and each set is loaded as ten looks. The image has a row of unscaled tiles for
 * each set, then the full background at 816x612, then mock boards three to a row drawn by
 * paintBoard with 30 px cells. A wide panel on the right shows every picture enlarged to 70 px
 * over the stretched background. The painter is ended before the sheet is saved.
 */
#include "contact_sheet.h"

#include "art.h"
#include "builtin_balls.h"
#include "picture_sets.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace pelkor::art {

namespace {

constexpr int kCols = 11;
constexpr int kRows = 12;
constexpr int kBoardWidth = 380;
constexpr int kBoardHeight = 474;

using Looks = std::array<QImage, 10>;  // normal 1..5, then marked 1..5

// A board dealt from a fixed seed, with one group of a single colour marked.
void paintBoard(QPainter& p, QPoint at, const QImage& background, const Looks& looks, int cell) {
    p.drawImage(QRect(at, QSize(kBoardWidth, kBoardHeight)), background);
    // Each board starts the generator afresh from 3, so boards for different sets get the same
    // layout and can be compared cell by cell.
    Rng rng(3);
    std::array<std::array<int, kCols>, kRows> colour{};
    for (auto& row : colour) {
        std::generate(row.begin(), row.end(),
                      [&rng] { return 1 + static_cast<int>(rng.next() % 5); });
    }
    // The group is a plus shape of five cells centred on column 5, row 6, given as (column, row).
    // It is forced to colour 2 so the marked group has a single colour.
    const std::array<QPoint, 5> group = {{{4, 6}, {5, 6}, {6, 6}, {5, 5}, {5, 7}}};
    for (const QPoint& g : group) {
        // The grid is indexed [row][column], so y comes first.
        colour[g.y()][g.x()] = 2;
    }
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            const bool marked = std::find(group.begin(), group.end(), QPoint(c, r)) != group.end();
            // Normal looks take indexes 0..4 and marked looks 5..9, so a marked colour-2 cell uses
            // 2 - 1 + 5 = 6.
            const int look = colour[r][c] - 1 + (marked ? 5 : 0);
            const QImage& picture = looks.at(static_cast<size_t>(look));
            p.drawImage(
                QRect(at + QPoint(1 + c * cell, 1 + r * cell), QSize(cell, cell)),
                picture.scaled(cell, cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
    }
}

}  // namespace

bool writeContactSheet(const QString& builtinFolder, const QString& styleFolder,
                       const QString& outputPath) {
    std::vector<Looks> sets;
    Looks builtin;
    for (int i = 0; i < 10; ++i) {
        // i = 7 gives colour 3 in the marked look, which loads "a33.png".
        const int colour = i % 5 + 1;
        builtin[static_cast<size_t>(i)] =
            QImage(builtinFolder + "/" + builtinName(colour, i >= 5) + ".png");
    }
    sets.push_back(builtin);
    for (const PictureSet& set : pictureSets()) {
        Looks looks;
        for (int i = 0; i < 10; ++i) {
            looks[static_cast<size_t>(i)] =
                QImage(styleFolder + "/" + setFileName(set, i % 5 + 1, i >= 5));
        }
        sets.push_back(looks);
    }
    const QImage background(builtinFolder + "/background.jpg");
    const QImage smallBackground = background.scaled(
        kBoardWidth, kBoardHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    const int tile = 72;
    // There is one 72 px row per set plus a 10 px margin; three sets give 3 * 72 + 10 = 226.
    const int tilesHeight = static_cast<int>(sets.size()) * tile + 10;
    const int wideWidth = 816;
    // The boards start below the tile rows, a 10 px gap, the 612 px background and another 10 px
    // gap.
    const int boardsTop = tilesHeight + 10 + 612 + 10;
    // The left column takes the wider of ten tiles (740) and three boards with gaps (1170), so the
    // width is 1170 + 816 = 1986.
    const int width = std::max(10 * tile + 20, 3 * (kBoardWidth + 10)) + wideWidth;
    // The height leaves room for two rows of three boards, six boards in all.
    const int height = boardsTop + 2 * (kBoardHeight + 10);
    QImage sheet(width, height, QImage::Format_ARGB32);
    sheet.fill(QColor(60, 60, 66));
    QPainter p(&sheet);
    for (size_t s = 0; s < sets.size(); ++s) {
        for (size_t i = 0; i < 10; ++i) {
            const QImage& picture = sets[s][i];
            // Tiles are drawn at their own pixel size and spaced 72 px apart.
            p.drawImage(QPoint(10 + static_cast<int>(i) * tile, 10 + static_cast<int>(s) * tile),
                        picture);
        }
    }
    p.drawImage(QRect(10, tilesHeight + 10, 816, 612), background);
    for (size_t s = 0; s < sets.size(); ++s) {
        // s % 3 picks the column and s / 3 the row, so set 4 lands in column 1, row 1.
        const QPoint at(10 + static_cast<int>(s % 3) * (kBoardWidth + 10),
                        boardsTop + static_cast<int>(s / 3) * (kBoardHeight + 10));
        paintBoard(p, at, smallBackground, sets[s], 30);
    }
    // One board at the largest cell size, to judge the pictures enlarged.
    const int big = 70;
    const QPoint bigAt(width - wideWidth, 10);
    // The background is scaled to tilesHeight + 622, which equals the target height 10 +
    // tilesHeight + 612, so drawImage does not stretch it again.
    p.drawImage(QRect(bigAt, QSize(wideWidth, 10 + tilesHeight + 612)),
                background.scaled(wideWidth, tilesHeight + 622, Qt::IgnoreAspectRatio,
                                  Qt::SmoothTransformation));
    for (size_t s = 0; s < sets.size(); ++s) {
        for (size_t i = 0; i < 10; ++i) {
            p.drawImage(
                QRect(
                    bigAt + QPoint(10 + static_cast<int>(i % 5) * big + (i >= 5 ? 5 * big + 20 : 0),
                                   10 + static_cast<int>(s) * (big + 4)),
                    QSize(big, big)),
                sets[s][i].scaled(big, big, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
    }
    // The painter is ended before saving so that every stroke is finished in the image.
    p.end();
    // With no format given, QImage::save chooses the format from the suffix of outputPath.
    if (!sheet.save(outputPath)) {
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(outputPath));
        return false;
    }
    return true;
}

}  // namespace pelkor::art
