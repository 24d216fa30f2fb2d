/*
 * Locks the file that a place reaches, then finds the place again under that lock to check that it
 * still reaches the same file. When a link has moved meanwhile, the constructor retries with the
 * newly found place, up to five times; nowhereToLock words why a place without a folder cannot be
 * locked.
 */
#include "storage/lockedplace.h"

#include "storage/paths.h"

#include <cerrno>

namespace pelkor {

namespace {

// A link that changes this often while a save waits is changed on purpose.
constexpr int kAttempts = 5;

// Why nothing can be locked where the place leads.
QString nowhereToLock(const FilePlace& place) {
    const FileEntry& entry = place.entry;
    switch (entry.kind) {
        case FileEntry::Kind::other:
            return notRegularReason(entry.what);
        case FileEntry::Kind::strangersLink:
        case FileEntry::Kind::unreachable:
            return entry.what;
        case FileEntry::Kind::missing:
        case FileEntry::Kind::regular:
            break;
    }
    // Missing and regular entries reach here without a folder, so they are reported with the
    // system's text for a missing file.
    return qt_error_string(ENOENT);
}

}  // namespace

LockedPlace::LockedPlace(const FilePlace& found, std::chrono::milliseconds wait) : place_(found) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (!place_.folder.isValid()) {
            failure_ = nowhereToLock(place_);
            return;
        }
        auto lock = std::make_unique<FileLock>(place_, wait);
        if (!lock->held()) {
            failure_ = lock->failure();
            return;
        }
        FilePlace again = findAgain(place_);
        const bool same = again.reachesTheSameAs(place_);
        // The newly found place is kept either way, so the next attempt locks where the link now
        // leads.
        place_ = std::move(again);
        // Unless it is kept here, the lock taken in this round is released when the round ends, so
        // at most one lock is held at a time.
        if (same) {
            lock_ = std::move(lock);
            return;
        }
    }
    failure_ = QStringLiteral("the link \"%1\" kept leading elsewhere while the game saved")
                   .arg(shownPath(place_.path));
}

}  // namespace pelkor
