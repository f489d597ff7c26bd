// SPDX-License-Identifier: MIT
#include "process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

// Starts a program with this process's environment and its output discarded, and keeps its pid
// until it has been ended and reaped.
extern char** environ;

namespace benchmarks::launch {

Process::Process(std::vector<std::string> command) : m_command(std::move(command))
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    // The pointers refer into m_command's strings, which therefore must not change before the
    // spawn.
    for (std::string& argument : m_command)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // Taken just before the spawn, so start-up times include creating the process.
    m_started = Clock::now();
    const int error = posix_spawnp(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("cannot start " + m_command.front());
}

Process::~Process()
{
    end(SIGKILL);
}

void Process::end(int signal)
{
    // A zero pid means already reaped, so the destructor does nothing after an explicit end and
    // cannot signal a reused pid.
    if (m_pid == 0)
        return;
    kill(m_pid, signal);
    waitpid(m_pid, nullptr, 0);
    m_pid = 0;
}

} // namespace benchmarks::launch
