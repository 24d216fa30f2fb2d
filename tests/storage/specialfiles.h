#pragma once

#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace pelkor::test {

// Something other than a regular file where a file of the game belongs, and what the game calls
// it. Links point at an entry of that kind beside the path, named like it with ".target" added.
struct SpecialFile {
    std::string name;
    QString what;
    // Makes it at the path; false with the reason in `why` when the system does not allow it.
    std::function<bool(const QString& path, std::string& why)> make;
};

inline void PrintTo(const SpecialFile& special, std::ostream* out) {
    *out << special.name;
}

// A named pipe, a character device, a socket, a folder, a link to each of them and a link to
// nothing.
std::vector<SpecialFile> specialFiles();

// Makes the entry at the path or skips the test when the system does not allow it (mknod
// needs root).
void makeOrSkip(const SpecialFile& special, const QString& path);

// The kind of entry at the path, links not followed, as stat's file-type bits.
unsigned fileType(const QString& path);

}  // namespace pelkor::test
