#pragma once

// The lab journal's hook-up to the laboratory's main dialog: the journal, told of the dialog's
// runs, and its window, asked to refresh when a STOP added a row; the window-menu entry and the
// Ctrl+J shortcut that show the window, the set-up of the apparatus as the handlers last left it
// (its mass included, as the apparatus sums it) and the reading at STOP; and the journal's file
// in the user's data folder, brought back at the start and written after every change, so that
// closing the program loses nothing and asks nothing.
//
// User-interface thread only. Nothing here takes the drawing lock or touches g_device:
// NoteSetUp reads the device it is given while its caller holds the lock, and every other call
// works on the journal alone, so the handlers that report to it are never held up. Keeping the
// journal costs each change one write of its file and a sync to the disk.

#include <filesystem>
#include <memory>

#include "Journal.h"
#include "JournalLock.h"
#include "Messages.h"
#include "RunReading.h"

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
    static constexpr const char* kMenuText = "Lab &journal...";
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
    // At the end of the program, while the dialog's window is still there: a note being typed
    // in the journal's window goes into the journal, and the journal is written once more if
    // its last write failed.
    void OnProgramEnd();

    // The cargo flags, the pulley step, r, R and the mass m as `device` has them now (m as its
    // SumMass gives it: the mass field is the program's output, and its text counts for nothing
    // here). The caller holds the drawing lock; called after every change of them, so that STOP
    // needs no lock.
    void NoteSetUp(CDevice& device);

    // The dialog's handlers, after their own work, and only when it took effect (CJournal).
    void OnStart();
    // `shown`: h, whether h was accepted, t and the elapsed time as the dialog shows them at
    // STOP; the set-up and m come from the last NoteSetUp.
    void OnStop(CRunReading shown);
    void OnNewExperiment();
    void OnCargoToggled();

    bool HasUnexportedRows() const { return m_journal.HasUnexportedRows(); }

    // Replaces the journal window's file dialogs and questions, now and for a window made later.
    void SetPrompts(const CJournalPrompts& prompts);
    CJournal& GetJournal() { return m_journal; }
    // The journal's window while it exists, nullptr before its first use and after the dialog's
    // window went.
    CJournalWindow* GetWindow() const;

private:
    void Keep();

    CJournal m_journal;                               // destroyed last: the window refers to it
    std::unique_ptr<CJournalStore> m_pStore;          // the journal's file; nullptr: not kept
    std::unique_ptr<CJournalWindowHolder> m_pWindow;  // owned by the dialog's window once made
    CRunReading m_setUp;  // the cargo flags, the pulley step, r, R and m
};
