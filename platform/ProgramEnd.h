#pragma once

#include <functional>

// Ends the program at once: no window gets a close or unload event.
// The default handler hides every window and leaves every running event loop, modal ones
// included (or keeps the main loop from starting: see Requested()). Code that resumes after a
// modal window returns must check Requested() before doing anything more. A test installs its
// own handler to see the end instead.
class ProgramEnd
{
public:
    using Handler = std::function<void(int exitCode)>;

    // Ends the program. The caller returns at once, doing nothing more.
    static void End(int exitCode = 0);
    // True once End() has been called: main() does not enter the event loop then.
    static bool Requested();
    static int ExitCode();
    // Installs a handler; an empty one restores the default. Also clears Requested().
    static void SetHandler(Handler handler);
};
