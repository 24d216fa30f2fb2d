#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

namespace pelkor {

// What lies where one of the game's files belongs. Only a regular file, reached directly or
// through symbolic links, is ever read or replaced; a named pipe would block the game for good,
// and a device or a folder is no place for a list.
struct FileEntry {
    enum class Kind {
        // Nothing there, or a folder on the way is missing. Through a link: the link names a
        // file not there yet in a folder that is, a place where the game may make its file.
        missing,
        regular,      // a regular file, or a link that ends at one
        other,        // anything else: `what` says what, e.g. "a named pipe (FIFO)"
        unreachable,  // the system refuses to say: `what` holds its reason
        // A symbolic link on the way that neither the player nor root owns: never followed.
        // `what` names it and its owner.
        strangersLink,
    };
    FileEntry() = default;
    FileEntry(Kind kind, QString what, bool throughLink = false)
        : kind(kind), what(std::move(what)), throughLink(throughLink) {}

    Kind kind = Kind::missing;
    QString what;
    bool throughLink = false;  // the file was reached through a symbolic link
    // Which regular file it was when looked at, and how it stood: a file written or put in its
    // place since has another stamp.
    struct Stamp {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        bool operator==(const Stamp&) const = default;
    };
    Stamp stamp;
};

// A folder held open: a name in it is looked up in that very folder, wherever a link or a
// rename takes the folder's path meanwhile. Copies share the one handle.
class FolderHandle {
  public:
    FolderHandle() = default;
    // Takes over an O_PATH descriptor of a folder; a negative one gives no folder.
    explicit FolderHandle(int descriptor);

    bool isValid() const { return descriptor_ != nullptr; }
    int descriptor() const { return descriptor_ ? *descriptor_ : -1; }
    // The folder's absolute path as the system names it now, for messages.
    QString path() const;

  private:
    std::shared_ptr<const int> descriptor_;
};

// Where one of the game's files lies, found once. Each symbolic link on the way (the data and
// score folders below HOME, the file itself, and every folder named in a link's target) is
// followed here and nowhere else, and only when the player or root owns it: the rule the kernel
// applies to links in shared folders. HOME is the player's own choice and its own links are
// followed as they stand. Reading and replacing through a FilePlace reach exactly the file
// found, whatever a link comes to say meanwhile.
struct FilePlace {
    QString path;             // as asked, for messages
    FileEntry entry;          // what lies there, its links followed
    FolderHandle pathFolder;  // the folder that holds the path's own name
    QByteArray pathName;      // the path's own last name
    // The folder that holds the file reached, where its lock lies; none when there is none.
    FolderHandle folder;
    QByteArray name;  // that file's name in `folder`

    // The file reached, as an absolute path for messages.
    QString reachedPath() const;
    // The path as a message names it: the file reached when that lies behind a link.
    QString shownReached() const;
    // Whether both reach the same name in the same folder.
    bool reachesTheSameAs(const FilePlace& other) const;
};

// Looks without opening the file. Below HOME, every name after HOME is judged; elsewhere every
// name from the root.
FilePlace findFile(const QString& path);

// The file of the place looked for again in the folder that holds the path's own name, as it
// stands now: what a copy of the game holding the file's lock reads and replaces. The folders on
// the way stay those found before.
FilePlace findAgain(const FilePlace& place);

// What stands at the name in the folder itself, a link not followed: missing, regular, other
// ("a symbolic link", "a named pipe (FIFO)", ...) or unreachable.
FileEntry entryAt(const FolderHandle& folder, const QByteArray& name);

// The stamp of the regular file at the name in the folder (a descriptor), a link not followed;
// none for anything else.
std::optional<FileEntry::Stamp> regularFileStamp(int folder, const QByteArray& name);

// Makes the folder at `folder` and, when missing, the folder above it; nothing higher up, so
// that neither HOME nor anything above it is ever made. Links on the way are followed as
// findFile follows them. Another copy of the game making the same folder at the same moment is
// no failure. Answers why a folder could not be made, naming it, or the empty text.
QString makeFolderAndParent(const QString& folder);

// What kind of entry the mode says, as messages name it: "a folder", "a named pipe (FIFO)", ...
QString fileKind(unsigned mode);

// "it is a folder, not a regular file", from what an entry of kind `other` is.
QString notRegularReason(const QString& what);

}  // namespace pelkor
