#pragma once

// Ends of the program that come from outside rather than from its windows closing.
//
// - The window system went away (its server died, or another program destroyed one of this
//   program's windows). The classic system says so to the main window with WM_ENDSESSION (TRUE)
//   and ends the process once the handler returns; so does this toolkit, once, on the
//   user-interface thread, with the windows still there. The handler ends there whatever must
//   not outlive the process, such as a worker's run: nothing else of the program runs after it.
// - The program is asked to end (SIGTERM, SIGINT or SIGHUP, taken into the event loop by
//   SignalWatch.h): it ends as its main window's close box ends it, and nothing is asked. A
//   modal box, file dialog or menu that a handler has open runs a nested event loop inside the
//   main window's, which can end only once that loop has returned; so each is closed first, as
//   Esc would close it (a question gets its "no", a file dialog picks no file), also those that
//   open while the handlers unwind, and then the main window gets the close box's
//   WM_SYSCOMMAND SC_CLOSE.
//
// Implements: CSession, the scope of AfxWinMain's run in which such ends are told,
// AfxEndSession, AfxCloseOnRequest and AfxIsClosingOnRequest. User-interface thread only.

// While one exists, an exit() from inside the run (Qt's, when its display goes away) tells the
// main window before the exit-time join of the worker threads, and a close on request goes on.
// AfxWinMain makes one around the application's run; one at a time.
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

// Starts closing the program as its close box does (see above) and returns at once; the
// closing goes on in the event loop, in steps a few milliseconds apart. A request while one is
// going on changes nothing. Without a main window the application's own event loop ends.
void AfxCloseOnRequest();

// True from a close on request to the end of the session: the main window's close then comes
// from outside, and nobody is there to answer a question (each one would be closed unanswered).
bool AfxIsClosingOnRequest();
