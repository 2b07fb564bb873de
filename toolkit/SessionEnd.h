#pragma once

// Ends of the program that come from outside rather than from its windows closing: the window
// system went away (its server died, or another program destroyed one of this program's
// windows). The classic system says so to the main window with WM_ENDSESSION (TRUE) and ends the
// process once the handler returns; so does this toolkit, once, on the user-interface thread,
// with the windows still there. The handler ends there whatever must not outlive the process,
// such as a worker's run: nothing else of the program runs after it.
//
// Implements: CSession, the scope of AfxWinMain's run in which such an end is told, and
// AfxEndSession. User-interface thread only.

// While one exists, an exit() from inside the run (Qt's, when its display goes away) tells the
// main window before the exit-time join of the worker threads. AfxWinMain makes one around the
// application's run; one at a time.
class CSession {
public:
    CSession();
    ~CSession();
    CSession(const CSession&) = delete;
    CSession& operator=(const CSession&) = delete;
};

// Tells the main window WM_ENDSESSION (TRUE), unless it was told already, and ends the process
// with `status`, without closing the windows.
[[noreturn]] void AfxEndSession(int status);
