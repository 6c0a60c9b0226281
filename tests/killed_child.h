#pragma once

#include <functional>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

#include "file_journal.h"

// Runs `work` in a child process that ends at once, as if killed, at the named step of the
// file layer; true when it was stopped there. What it leaves on disk is what a killed run
// leaves.
inline bool killedAt(std::string_view step, const std::function<void()>& work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        setFileStepHook([step](std::string_view now) {
            if (now == step)
                ::_exit(9);
        });
        work();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 9;
}
