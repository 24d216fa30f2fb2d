#pragma once

#include <QString>

namespace pelkor::art {

// A sheet of every generated picture, with mock boards at the smallest cell size over a shrunk
// background, for judging the art by eye. Reads the written files, so it shows what ships.
bool writeContactSheet(const QString& builtinFolder, const QString& styleFolder,
                       const QString& outputPath);

}  // namespace pelkor::art
