#pragma once

#include "storage/atomicfile.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pelkor::test {

// Starts replacing the file at `path` in a child process that is killed halfway, as by kill -9
// or a crash: the system stops it at its first write beyond a few bytes. Whatever such a save
// leaves behind stays there.
inline void killASaveHalfway(const QString& path) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        prctl(PR_SET_DUMPABLE, 0);
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        const rlimit fewBytes{16, 16};
        setrlimit(RLIMIT_FSIZE, &fewBytes);
        std::signal(SIGXFSZ, SIG_DFL);
        replaceFile(path, QByteArray(4096, 'x'));
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the save was not killed";
}

}  // namespace pelkor::test
