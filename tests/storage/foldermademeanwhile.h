#pragma once

#include <QString>

namespace pelkor::test {

// Another copy of the game making a folder at the same moment as this one: while this object
// lives, the first time this process makes the folder at `path` the folder appears just before,
// and making it fails as it then does, with EEXIST. The game's checks that the folder is missing
// have passed by then, so no timing is needed to get between them.
class FolderMadeMeanwhile {
  public:
    explicit FolderMadeMeanwhile(const QString& path);
    ~FolderMadeMeanwhile();
    FolderMadeMeanwhile(const FolderMadeMeanwhile&) = delete;
    FolderMadeMeanwhile& operator=(const FolderMadeMeanwhile&) = delete;

    // Whether it came to that.
    bool happened() const;
};

}  // namespace pelkor::test
