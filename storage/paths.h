#pragma once

#include <QString>

namespace pelkor {

// HOME, empty when unset. HOME is taken as the bytes the system gives: when Qt cannot name that
// folder exactly (a byte that is no UTF-8), the path reaches it through a handle held open on
// it, so that the data folder is always inside HOME and never beside it.
QString homePath();
// HOME + "/Pelkor", and its "HighScore" folder.
QString dataFolder();
QString scoreFolder();
// Creates the data folder and then its score folder, but only when the data folder is missing.
// Answers why a folder could not be made, naming it, or the empty text.
[[nodiscard]] QString ensureDataFolder();

// A path as the player reads it in a message: a path through the handle on HOME shows HOME's
// own name, with any byte that is no UTF-8 as a replacement character.
QString shownPath(const QString& path);

// The folder of the executable, ending with "/": the directory part of argument zero, or the
// running executable's own folder when the program was started by a bare name.
QString executableFolder();

// True when an entry exists at the path and is not a folder; symbolic links are followed.
bool fileExists(const QString& path);
bool folderExists(const QString& path);

}  // namespace pelkor
