#pragma once

// Gives one test process an X server of its own.
//
// The suite runs many window tests at once. On one shared X server they
// disturb each other: there is one keyboard focus, so a text field that one
// process opens closes when another process focuses its own window, and a
// window that another process destroys can turn a framework query into a
// fatal X error (inside a plug-in the framework leaves the host's X error
// handler alone, so a test process has the library's default one, which ends
// the process). With TAVRIK_PRIVATE_DISPLAY=1 in its environment (set by
// CTest for the window tests) the process starts Xvfb, waits until it
// accepts clients and points DISPLAY at it; the server is ended when the
// process exits, or dies with it. Without Xvfb the process keeps the display
// it was given.

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavrik::testing
{
namespace privateDisplay
{
inline pid_t& serverProcess()
{
    static pid_t pid = -1;
    return pid;
}

inline void endServer()
{
    if (serverProcess() > 0)
    {
        kill (serverProcess(), SIGTERM);
        waitpid (serverProcess(), nullptr, 0);
        serverProcess() = -1;
    }
}

// Reads the display number that Xvfb writes (followed by a newline) once it
// accepts clients; empty when the server could not start.
inline std::string readDisplayNumber (int fd)
{
    std::string number;
    char c = 0;

    while (read (fd, &c, 1) == 1 && c != '\n')
        number += c;

    return number;
}
// Starts Xvfb on display `number`; the display number it then accepts
// clients on, or an empty string when that number was taken or the server
// could not start.
inline std::string startServer (int number)
{
    int ready[2];

    if (pipe (ready) != 0)
        return {};

    const pid_t pid = fork();

    if (pid == 0)
    {
        // The server must not outlive a test that crashes or is killed.
        prctl (PR_SET_PDEATHSIG, SIGTERM);
        close (ready[0]);

        if (const int devNull = open ("/dev/null", O_RDWR); devNull >= 0)
        {
            dup2 (devNull, STDIN_FILENO);
            dup2 (devNull, STDOUT_FILENO);
            dup2 (devNull, STDERR_FILENO);
        }

        const auto display = ":" + std::to_string (number);
        const auto fd = std::to_string (ready[1]);
        execlp ("Xvfb", "Xvfb", display.c_str(), "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
                "-nolisten", "tcp", static_cast<char*> (nullptr));
        _exit (127);
    }

    close (ready[1]);

    if (pid < 0)
    {
        close (ready[0]);
        return {};
    }

    serverProcess() = pid;
    const auto accepted = readDisplayNumber (ready[0]);
    close (ready[0]);

    if (accepted.empty())
        endServer();

    return accepted;
}
} // namespace privateDisplay

inline void startPrivateDisplayIfAsked()
{
    const char* asked = std::getenv ("TAVRIK_PRIVATE_DISPLAY");

    if (asked == nullptr || std::strcmp (asked, "1") != 0 || privateDisplay::serverProcess() > 0)
        return;

    // Numbers well away from :0 (where a program without DISPLAY looks for a
    // server, which the headless tests rely on finding empty) and from the
    // :99 downwards that xvfb-run takes; spread by process so that parallel
    // tests rarely collide, and a taken number just moves on to the next.
    for (int attempt = 0; attempt < 32; ++attempt)
    {
        const int number = 200 + (static_cast<int> (getpid()) + attempt * 97) % 3000;
        const auto accepted = privateDisplay::startServer (number);

        if (! accepted.empty())
        {
            setenv ("DISPLAY", (":" + accepted).c_str(), 1);
            std::atexit (privateDisplay::endServer);
            return;
        }
    }
}
} // namespace tavrik::testing
