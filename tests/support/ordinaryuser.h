#pragma once

#include <QDirIterator>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <functional>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

// Permissions do not bind root, and CI runs as root. Run as root, `body` goes to a child process
// that has become the user "nobody" and owns everything under `home`; a failure there fails the
// test. Run as anyone else, `body` just runs.
inline void runAsOrdinaryUser(const QString& home, const std::function<void()>& body) {
    if (geteuid() != 0) {
        body();
        return;
    }
    constexpr uid_t kNobody = 65534;
    constexpr gid_t kNoGroup = 65534;
    const auto giveAway = [](const QString& path) {
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kNobody, kNoGroup), 0)
            << path.toStdString();
    };
    giveAway(home);
    for (QDirIterator it(home,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        giveAway(it.next());

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const bool dropped =
            setgroups(0, nullptr) == 0 && setgid(kNoGroup) == 0 && setuid(kNobody) == 0;
        if (dropped)
            body();
        std::fflush(nullptr);
        _exit(!dropped ? 2 : ::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
    ASSERT_NE(WEXITSTATUS(status), 2) << "could not become the user nobody";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a check failed as the user nobody (see above)";
}
