#pragma once

#include <QString>

namespace pelkor {

// HOME, empty when unset.
QString homePath();
// HOME + "/Pelkor", and its "HighScore" folder.
QString dataFolder();
QString scoreFolder();
// Creates the data folder and then its score folder, but only when the data folder is missing.
void ensureDataFolder();

// The folder of the executable, ending with "/": the directory part of argument zero, or the
// running executable's own folder when the program was started by a bare name.
QString executableFolder();

// True when an entry exists at the path and is not a folder; symbolic links are followed.
bool fileExists(const QString& path);
bool folderExists(const QString& path);

}  // namespace pelkor
