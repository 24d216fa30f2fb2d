#pragma once

#include <QFile>
#include <QLockFile>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

// Runs `copy` in `count` child processes at once, as so many copies of the game would, and waits
// for them all. Each child's result is whether `copy` returned true for its number.
inline void runCopiesAtOnce(int count, const std::function<bool(int)>& copy) {
    std::vector<pid_t> children;
    for (int number = 0; number < count; ++number) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            _exit(copy(number) ? 0 : 1);
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
}

// Another copy of the game, alive, in the middle of something: `body` runs in a child process,
// takes what it needs (a lock, say) and calls `keep` with whether it got it; `keep` returns only
// when this object goes, and the child then lets go and ends.
class AnotherCopy {
  public:
    using Keep = std::function<void(bool got)>;

    explicit AnotherCopy(const std::function<void(const Keep&)>& body) {
        int ready[2];
        int release[2];
        if (pipe(ready) != 0)
            return;
        if (pipe(release) != 0) {
            close(ready[0]);
            close(ready[1]);
            return;
        }
        child_ = fork();
        if (child_ < 0) {
            for (const int end : {ready[0], ready[1], release[0], release[1]})
                close(end);
            return;
        }
        if (child_ == 0) {
            close(ready[0]);
            close(release[1]);
            body([&](bool got) {
                const char answer = got ? 1 : 0;
                if (write(ready[1], &answer, 1) == 1) {
                    char ignored = 0;
                    while (read(release[0], &ignored, 1) > 0) {
                    }
                }
            });
            _exit(0);
        }
        close(ready[1]);
        close(release[0]);
        release_ = release[1];
        char answer = 0;
        got_ = read(ready[0], &answer, 1) == 1 && answer == 1;
        close(ready[0]);
    }
    ~AnotherCopy() {
        if (release_ >= 0)
            close(release_);
        if (child_ > 0)
            waitpid(child_, nullptr, 0);
    }
    AnotherCopy(const AnotherCopy&) = delete;
    AnotherCopy& operator=(const AnotherCopy&) = delete;

    // Whether the child got what it took and keeps it now.
    bool got() const { return got_; }

  private:
    pid_t child_ = -1;
    int release_ = -1;
    bool got_ = false;
};

// A lock as a copy of the game leaves it when it is killed holding it: QLockFile's, naming a
// process of this machine that is gone.
inline void leaveDeadCopysLock(const QString& path) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QLockFile lock(path);
        _exit(lock.lock() ? 0 : 1);  // killed before it could unlock
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFile::exists(path));
}
