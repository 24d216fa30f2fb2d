#pragma once

#include <QDirIterator>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <functional>

#include <grp.h>
#include <linux/capability.h>
#include <sys/syscall.h>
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

// The same within this process, for code that cannot run in a forked child: a shown window
// paints with Qt's worker threads, which a child does not have, and waits for them for good. Run
// as root, this thread loses root's power over file permissions while `body` runs, so that a
// file's mode binds it as it binds the owner; the power comes back afterwards.
inline void runBoundByPermissions(const std::function<void()>& body) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved[2]{};
    if (geteuid() != 0 || syscall(SYS_capget, &header, saved) != 0) {
        body();
        return;
    }
    __user_cap_data_struct bound[2] = {saved[0], saved[1]};
    bound[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
    ASSERT_EQ(syscall(SYS_capset, &header, bound), 0);
    body();
    EXPECT_EQ(syscall(SYS_capset, &header, saved), 0);
}
