#pragma once

#include <QPixmap>

namespace pelkor {

// A picture object. The palette's ten live as long as the main window and are only refilled,
// so every cell that refers to one shows whatever was loaded into it last.
struct Picture {
    QPixmap pixmap;
};

// What a cell's picture reference shows: nothing before the palette holds a picture.
inline QPixmap pixmapOf(const Picture* picture) {
    return picture != nullptr ? picture->pixmap : QPixmap();
}

}  // namespace pelkor
