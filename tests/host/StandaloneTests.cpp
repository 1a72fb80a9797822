// The Standalone program as a user starts it: on the test's display it opens
// one window, titled with the plug-in's name, that holds the plug-in's window
// (732 x 580) inside its frame, title bar and the notice that the input is
// muted; interrupted as from a terminal, it quits cleanly. The window is
// found the way a user's tools see it, in the display's window list
// (xwininfo).

#include "TavrikBundlePath.h"

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace
{
struct ListedWindow
{
    std::string name; // empty for a window without a name
    int width = 0, height = 0;
};

// One window of `xwininfo -root -tree`'s list, from a line such as
//   0x200006 "velmora TAVRIK": ("velmora TAVRIK" "velmora TAVRIK")  734x638+273+193  +273+193
// or nothing for any other line.
std::optional<ListedWindow> listedWindow (const juce::String& line)
{
    const auto text = line.trim();

    if (! text.startsWith ("0x"))
        return {};

    ListedWindow window;
    const auto afterId = text.fromFirstOccurrenceOf (" ", false, false);

    if (afterId.startsWithChar ('"'))
        window.name = afterId.substring (1).upToFirstOccurrenceOf ("\": ", false, false).toStdString();

    // The first token shaped like 734x638+273+193 is the size and position.
    juce::StringArray tokens;
    tokens.addTokens (afterId, " ", "\"");

    for (const auto& token : tokens)
    {
        if (token.containsOnly ("0123456789x+-") && token.containsChar ('x') && token.containsAnyOf ("+-"))
        {
            window.width = token.upToFirstOccurrenceOf ("x", false, false).getIntValue();
            window.height = token.fromFirstOccurrenceOf ("x", false, false).initialSectionContainingOnly ("0123456789").getIntValue();
            return window;
        }
    }

    return {};
}

// Every window of the display, as `xwininfo -root -tree` lists them; nothing
// when there is no display or no xwininfo.
std::optional<std::vector<ListedWindow>> windowsOnDisplay()
{
    juce::ChildProcess xwininfo;

    if (! xwininfo.start (juce::StringArray { "xwininfo", "-root", "-tree" }))
        return {};

    const auto output = xwininfo.readAllProcessOutput();

    if (! output.contains ("Root window id"))
        return {};

    juce::StringArray lines;
    lines.addLines (output);
    std::vector<ListedWindow> windows;

    for (const auto& line : lines)
        if (const auto window = listedWindow (line))
            windows.push_back (*window);

    return windows;
}

// The test's environment for the program, with the leak check told of the
// system libraries' own leaks (SystemLibraryLeaks.supp). Their stacks run
// through libraries built without frame pointers, so the check unwinds each
// allocation fully to see whose it is (only this program pays for that).
std::vector<std::string> programEnvironment()
{
    std::vector<std::string> variables;
    std::string leakOptions;

    for (char** v = environ; *v != nullptr; ++v)
    {
        const std::string variable (*v);

        if (variable.rfind ("LSAN_OPTIONS=", 0) == 0)
            leakOptions = variable.substr (13) + ":";
        else
            variables.push_back (variable);
    }

    variables.push_back ("LSAN_OPTIONS=" + leakOptions + "suppressions=" TAVRIK_SYSTEM_LEAKS_FILE
                         ":fast_unwind_on_malloc=0");
    return variables;
}

// A program started in the background, which is killed if the test leaves it
// running.
class RunningProgram
{
public:
    explicit RunningProgram (const juce::File& executable)
    {
        const auto path = executable.getFullPathName().toStdString();
        std::vector<char*> argv { const_cast<char*> (path.c_str()), nullptr };

        auto variables = programEnvironment();
        std::vector<char*> environment;

        for (auto& variable : variables)
            environment.push_back (variable.data());

        environment.push_back (nullptr);

        if (posix_spawn (&pid, path.c_str(), nullptr, nullptr, argv.data(), environment.data()) != 0)
            pid = 0;
    }

    ~RunningProgram()
    {
        if (pid != 0 && ! exitStatus.has_value())
        {
            kill (pid, SIGKILL);
            waitpid (pid, nullptr, 0);
        }
    }

    bool started() const noexcept { return pid != 0; }
    bool running()                { return started() && ! finishedWithin (0).has_value(); }
    void interrupt() const        { kill (pid, SIGINT); }

    // The wait status once the program has ended, waiting at most
    // `milliseconds`.
    std::optional<int> finishedWithin (int milliseconds)
    {
        const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;

        while (! exitStatus.has_value())
        {
            int status = 0;

            if (waitpid (pid, &status, WNOHANG) == pid)
                exitStatus = status;
            else if (juce::Time::getMillisecondCounter() >= end)
                break;
            else
                juce::Thread::sleep (50);
        }

        return exitStatus;
    }

private:
    pid_t pid = 0;
    std::optional<int> exitStatus;
};

// The program's windows titled with the plug-in's name.
std::vector<ListedWindow> pluginWindows()
{
    std::vector<ListedWindow> found;

    for (const auto& w : windowsOnDisplay().value_or (std::vector<ListedWindow>()))
        if (w.name == "velmora TAVRIK")
            found.push_back (w);

    return found;
}

bool operator== (const ListedWindow& a, const ListedWindow& b)
{
    return a.name == b.name && a.width == b.width && a.height == b.height;
}

// The program's windows once they have settled: a window is created small
// (128 x 128) and then given its size, which on a busy machine, or with the
// leak check unwinding every allocation, can take seconds. So the list
// counts once no window is still at its first size and it has stayed the
// same for half a second. Waits up to a minute; nothing when the program
// ends or shows no window.
std::vector<ListedWindow> settledPluginWindows (RunningProgram& program)
{
    std::vector<ListedWindow> previous;

    const auto sized = [] (const std::vector<ListedWindow>& windows)
    {
        return std::none_of (windows.begin(), windows.end(),
                             [] (const ListedWindow& w) { return w.width <= 128 && w.height <= 128; });
    };

    for (int tries = 0; tries < 120 && program.running(); ++tries)
    {
        const auto current = pluginWindows();

        if (! current.empty() && current == previous && sized (current))
            return current;

        previous = current;
        juce::Thread::sleep (500);
    }

    return {};
}
} // namespace

TEST (Standalone, ShowsThePluginWindowAndQuitsCleanly)
{
    ASSERT_TRUE (windowsOnDisplay().has_value()) << "needs a display and xwininfo";

    const auto executable = juce::File (TAVRIK_STANDALONE_FOLDER).getChildFile ("velmora TAVRIK");
    ASSERT_TRUE (executable.existsAsFile()) << executable.getFullPathName();

    RunningProgram program (executable);
    ASSERT_TRUE (program.started());

    const auto windows = settledPluginWindows (program);
    ASSERT_EQ (windows.size(), (size_t) 1) << "the program ended or never showed its window";

    // The plug-in's window, its frame of a few pixels on either side, and
    // above it the title bar and the input notice.
    EXPECT_GE (windows[0].width, 732);
    EXPECT_LE (windows[0].width, 732 + 8);
    EXPECT_GE (windows[0].height, 580);
    EXPECT_LE (windows[0].height, 580 + 100);

    // Let it run (its window refreshes itself meanwhile), then interrupt it.
    juce::Thread::sleep (1000);
    ASSERT_TRUE (program.running());
    program.interrupt();

    const auto status = program.finishedWithin (30000);
    ASSERT_TRUE (status.has_value()) << "still running 30 s after the interrupt";
    EXPECT_TRUE (WIFEXITED (*status)) << "ended by signal " << (WIFSIGNALED (*status) ? WTERMSIG (*status) : 0);
    EXPECT_EQ (WEXITSTATUS (*status), 0);
}
