#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "storage/fileplace.h"

namespace pelkor {

// Replaces the file found at the place with bytes in one step: on any failure the file keeps its
// previous content and no temporary file is left. Only a regular file is replaced, and only one
// that may be written; a link to one stays a link and its target is replaced, keeping its
// permissions; a link that neither the player nor root owns is not followed, and anything else is
// left alone. The new content lands in the folder the place found, whatever a link says by then,
// and takes the place of exactly what was found there: a file changed since it was found, or one
// that has come to stand where there was none, stays as it is. After the rename the folder is
// synced too. Answers the reason of a failure, or the empty text.
//
// The new content is written beside the file under a hidden name that says whose it is:
// ".pelkor-save.NAME.XXXXXX", NAME being the file's name (its first 64 characters), X a letter or
// a digit. A save that was killed before its rename leaves that file behind. The caller holds
// the file's lock, so such files of this one are removed at once; those of the `siblings`, other
// files of the game in the same folder, once they are a minute old and only while their own lock
// can be had at once, so that another copy's save in progress keeps its own. No other file is
// ever removed.
QString replaceFile(const FilePlace& place, const QByteArray& bytes,
                    const QStringList& siblings = {});

// The same for the file found at `path` now.
QString replaceFile(const QString& path, const QByteArray& bytes, const QStringList& siblings = {});

}  // namespace pelkor
