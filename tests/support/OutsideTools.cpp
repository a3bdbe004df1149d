/*
 * Answers questions about the machine a program runs on: the CI setting, whether a path can be
 * executed, and whether a Python has a module. The last is found out by running that Python;
 * failing to start it counts as no.
 */
#include "OutsideTools.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

bool runningUnderCi() {
    const char* ci = std::getenv("CI");
    return ci && std::strcmp(ci, "true") == 0;
}

// Directories can carry the execute permission too, hence the test for a regular file.
bool executableAt(const char* path) {
    struct stat st {};
    return path && *path && stat(path, &st) == 0 && S_ISREG(st.st_mode) && access(path, X_OK) == 0;
}

bool pythonHasModule(const char* python, const char* module) {
    if (!executableAt(python)) return false;
    const std::string statement = std::string("import ") + module;
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* const argv[] = {const_cast<char*>(python), const_cast<char*>("-c"),
                          const_cast<char*>(statement.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, python, &quiet, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return false;
    int status = 0;
    // A signal may interrupt the wait, which is then repeated; any other error gives up.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return false;
    // A failed import ends Python with a nonzero status; death by a signal also counts as no.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
