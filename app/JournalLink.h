#pragma once

// The lab journal's hook-up to the laboratory's main dialog: the journal, told of the dialog's
// runs, and its window, asked to refresh when a STOP added a row; the window-menu entry and the
// Ctrl+J shortcut that show the window, the set-up of the apparatus as the handlers last left it
// (its mass included, as the apparatus sums it) and the reading at STOP; and the journal's file
// in the user's data folder, brought back at the start and written after every change, so that
// closing the program loses nothing and asks nothing. Where runs would be lost all the same (the
// journal not kept, or its last write failed), the end that can wait asks whether to save them
// to a file first; the end that cannot (a signal, the session's end) saves them elsewhere and
// says where on the standard error.
//
// User-interface thread only. Nothing here takes the drawing lock or touches g_device:
// NoteSetUp reads the device it is given while its caller holds the lock, and every other call
// works on the journal alone, so the handlers that report to it are never held up. Keeping the
// journal costs each change a copy of its rows: the store's writer builds, writes and syncs the
// file on its own thread, and its outcome is posted back to this thread for the window.

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "Journal.h"
#include "JournalLock.h"
#include "Messages.h"
#include "RunReading.h"
#include "Translatable.h"

class CDevice;
class CDialog;
class CJournalWindow;
class CJournalStore;
class CJournalWindowHolder;
struct CJournalPrompts;

// The window-menu command that shows the journal. Like every command added to a window menu it
// leaves the low four bits to the system and stays below the system's own commands.
constexpr UINT IDM_JOURNAL = 0x0020;
static_assert((IDM_JOURNAL & 0xFFF0u) == IDM_JOURNAL, "low four bits belong to the system");
static_assert(IDM_JOURNAL < SC_FIRST_SYSTEM_COMMAND, "system commands start at 0xF000");

class CJournalLink {
public:
    //: The laboratory's window menu entry that shows the lab journal's window; & marks the
    //: Alt key's letter.
    static constexpr const char* kMenuText = Translatable("CJournalLink", "Lab &journal...");
    static constexpr const char* kShortcut = "Ctrl+J";

    CJournalLink();
    ~CJournalLink();
    CJournalLink(const CJournalLink&) = delete;
    CJournalLink& operator=(const CJournalLink&) = delete;

    // On the window that `dialog` has just built: appends the window-menu entry (before whatever
    // the dialog appends next) and adds the shortcut. The journal's window, made on first use,
    // belongs to the dialog's window and goes with it; the rows stay here.
    void Attach(CDialog& dialog);
    // True for the journal's command, its low four bits aside: the journal's window is shown.
    bool OnSysCommand(UINT id);

    // Keeps the journal in `file` from now on: its rows come back from there at once, in place
    // of the journal's, and every change is written there. An empty path, or one that cannot be
    // kept, leaves the runs in memory, and the journal's window says why. Once, before the
    // dialog's window is made.
    void KeepIn(const std::filesystem::path& file);
    // The same with the folder's lock taken (or not) by the caller.
    void KeepIn(const std::filesystem::path& file, CJournalLock lock);
    // Opens the journal's `file` at the start, in place of what came back, and keeps the journal
    // there from now on; where it cannot be read, the journal's window says why and the journal
    // stays as it came back. After KeepIn.
    void OpenAtStart(const std::filesystem::path& file);
    // A later start handed `file` over: the journal's window opens it, as its Open journal...
    // does.
    void OpenFromLaterStart(const std::filesystem::path& file);
    // How long an end waits for the journal's last write.
    static constexpr std::chrono::seconds kEndBound{10};

    // The end of the program that the student asked for (OK, Cancel, Esc, the close box), while
    // the dialog's window is still there: the journal is settled as OnProgramEnd settles it,
    // and where runs would be lost the student is asked whether to save them to a file first
    // ("Save...", "Discard", "Cancel"). False when the laboratory stays open.
    bool MayEnd();
    // At the end of the program, while the dialog's window is still there: a note being typed
    // in the journal's window goes into the journal, the last write is waited for (within
    // kEndBound), and the journal is written once more if that write failed. Runs that would
    // still be lost, and that the student did not discard, are saved under a new name beside
    // the journal or elsewhere (CJournalStore::SaveElsewhere), and one line on the standard
    // error says where.
    void OnProgramEnd();
    // Waits until every write of the journal handed over so far is done, up to `bound`, and
    // shows their outcome at once; false when the bound passed first. Without a store, true.
    bool WaitForKeeping(std::chrono::milliseconds bound);
    // Runs would be lost at the end: the journal changed where it is not kept, or its last
    // write failed, and they are not in a file of the student's either. Never for a journal
    // that was not told where to keep (KeepIn).
    bool WouldLoseRuns() const;

    // The cargo flags, the pulley step, r, R and the mass m as `device` has them now (m as its
    // SumMass gives it: the mass field is the program's output, and its text counts for nothing
    // here). The caller holds the drawing lock; called after every change of them, so that STOP
    // needs no lock.
    void NoteSetUp(CDevice& device);

    // STOP's handler, after its own work, when it ended a run; the other handlers tell the
    // journal itself (GetJournal) of START, "New experiment" and the cargo boxes. `shown`: h,
    // whether h was accepted, t and the elapsed time as the dialog shows them at STOP; the set-up
    // and m come from the last NoteSetUp, and the row is shown in the journal's window.
    void OnStop(CRunReading shown);

    bool HasUnexportedRows() const { return m_journal.HasUnexportedRows(); }

    // Replaces the journal window's file dialogs and questions, now and for a window made later.
    void SetPrompts(const CJournalPrompts& prompts);
    CJournal& GetJournal() { return m_journal; }
    // The journal's window while it exists, nullptr before its first use and after the dialog's
    // window went.
    CJournalWindow* GetWindow() const;

private:
    void Keep();
    // On the user-interface thread, after the writer told of a write.
    void TakeWriteOutcome();
    void SettleKeeping();
    // Why the runs could not be kept, in the journal's words.
    std::string WhyNotKept() const;

    CJournal m_journal;                               // destroyed last: the window refers to it
    std::unique_ptr<CJournalStore> m_pStore;          // the journal's file; nullptr: not kept
    std::unique_ptr<CJournalWindowHolder> m_pWindow;  // owned by the dialog's window once made
    CRunReading m_setUp;           // the cargo flags, the pulley step, r, R and m
    bool m_bUnkeptChange = false;  // a change was made while the store did not keep the journal
    bool m_bDiscarded = false;     // the student chose to lose the runs at the end
};
