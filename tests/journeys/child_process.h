/*
 * Starts a program through posix_spawnp, sends its output to a file and collects its exit status.
 * A nonzero _id marks a child that has not been waited for yet.
 */
#pragma once

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "driver/temp_folder.h"

namespace ww {

/// Another program, whose output goes to a file. It is told to end, and waited for, when this object ends.
class ChildProcess {
public:
    ChildProcess(std::vector<std::string> command, std::filesystem::path output) : _output(std::move(output)) {
        // Holds pointers into the strings of command, which must therefore outlive the spawn. The
        // list has to end with a null pointer.
        std::vector<char*> arguments;
        for (std::string& word : command) arguments.push_back(word.data());
        arguments.push_back(nullptr);

        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, _output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Must follow the opening of the file, so that errors share the same open file as normal
        // output.
        posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
        const int error = posix_spawnp(&_id, arguments[0], &files, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (error) Fail("cannot start {}: {}", command[0], std::strerror(error));
    }
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess() {
        if (_id) Terminate();
    }

    /// The exit status; -1 when a signal ended it.
    int Join() {
        int status = 0;
        // Clears _id along with the wait, so the destructor does not signal a child that is
        // already gone.
        waitpid(std::exchange(_id, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int Terminate() {
        // Needs a child that has not been joined, because kill with an id of 0 signals the
        // caller's own process group.
        kill(_id, SIGTERM);
        return Join();
    }
    std::string Output() const { return ContentOf(_output); }

private:
    std::filesystem::path _output;
    pid_t _id = 0;
};

}  // namespace ww
