#include "JournalLink.h"

#include <cstddef>
#include <iostream>
#include <string>
#include <variant>

#include "Device.h"
#include "Dialog.h"
#include "JournalStore.h"
#include "JournalWindowHolder.h"
#include "Menu.h"
#include "TranslatedText.h"
#include "WinApp.h"

namespace {
std::string Runs(std::size_t count) {
    return count == 1 ? "1 run" : std::to_string(count) + " runs";
}
}  // namespace

CJournalLink::CJournalLink() : m_pWindow(std::make_unique<CJournalWindowHolder>(m_journal)) {}

// The store goes first: its writer may post to the window's holder until then.
CJournalLink::~CJournalLink() {
    m_journal.SetChangeHandler(nullptr);
    m_pStore.reset();
}

void CJournalLink::KeepIn(const std::filesystem::path& file) {
    KeepIn(file, CJournalLock::Take(file.parent_path()));
}

void CJournalLink::KeepIn(const std::filesystem::path& file, CJournalLock lock) {
    m_pStore = std::make_unique<CJournalStore>(file, std::move(lock));
    m_pStore->SetWrittenHandler([this] { m_pWindow->Post([this] { TakeWriteOutcome(); }); });
    m_pStore->Restore(m_journal);
    m_journal.SetChangeHandler([this] { Keep(); });
    m_pWindow->SetDocumentMover([this](const std::filesystem::path& document, bool saved) {
        m_pStore->MoveTo(document, saved);
        m_pWindow->KeepingChanged(m_pStore->Keeping());
    });
    m_pWindow->KeepingChanged(m_pStore->Keeping());
}

void CJournalLink::OpenAtStart(const std::filesystem::path& file) {
    if (m_pStore != nullptr) {
        m_pStore->Open(std::filesystem::absolute(file), m_journal);
        m_pWindow->KeepingChanged(m_pStore->Keeping());
    }
}

void CJournalLink::OpenFromLaterStart(const std::filesystem::path& file) {
    m_pWindow->OpenFile(file);
}

void CJournalLink::Keep() {
    m_bUnkeptChange = m_bUnkeptChange || !m_pStore->IsKeeping();
    m_pStore->Keep(m_journal);
}

void CJournalLink::TakeWriteOutcome() {
    if (m_pStore != nullptr) {
        m_pStore->TakeOutcome();
        m_pWindow->KeepingChanged(m_pStore->Keeping());
    }
}

bool CJournalLink::WaitForKeeping(std::chrono::milliseconds bound) {
    if (m_pStore == nullptr) {
        return true;
    }
    const bool done = m_pStore->WaitForWrites(bound);
    m_pWindow->KeepingChanged(m_pStore->Keeping());
    return done;
}

// A write that failed is tried once more; one that does not finish in time counts as failed.
void CJournalLink::SettleKeeping() {
    if (CJournalWindow* window = m_pWindow->Existing(); window != nullptr) {
        window->CommitEdits();
    }
    if (m_pStore == nullptr) {
        return;
    }
    if (m_pStore->WaitForWrites(kEndBound) && m_pStore->Keeping().writeFailure &&
        m_pStore->IsKeeping()) {
        m_pStore->Keep(m_journal);
        m_pStore->WaitForWrites(kEndBound);
    }
}

bool CJournalLink::WouldLoseRuns() const {
    if (m_pStore == nullptr || m_bDiscarded || !m_journal.HasUnexportedRows()) {
        return false;
    }
    return m_pStore->IsKeeping() ? m_pStore->Keeping().writeFailure.has_value() : m_bUnkeptChange;
}

std::string CJournalLink::WhyNotKept() const {
    const CJournalKeeping& keeping = m_pStore->Keeping();
    return keeping.unavailable.value_or(keeping.writeFailure.value_or(""));
}

bool CJournalLink::MayEnd() {
    SettleKeeping();
    if (!WouldLoseRuns()) {
        return true;
    }
    switch (m_pWindow->OfferToSaveBeforeClosing(WhyNotKept())) {
        case CJournalFileBar::EBeforeClosing::Saved:
            return true;
        case CJournalFileBar::EBeforeClosing::Discarded:
            m_bDiscarded = true;
            return true;
        case CJournalFileBar::EBeforeClosing::Cancelled:
            break;
    }
    m_pWindow->KeepingChanged(m_pStore->Keeping());
    return false;
}

void CJournalLink::OnProgramEnd() {
    SettleKeeping();
    if (!WouldLoseRuns()) {
        return;
    }
    const std::size_t count = m_journal.GetRows().size();
    const CJournalStore::Elsewhere saved = m_pStore->SaveElsewhere(m_journal);
    std::string line = AfxGetAppName() + ": the lab journal could not be kept (" + WhyNotKept() +
                       "); its " + Runs(count);
    if (const auto* path = std::get_if<std::filesystem::path>(&saved)) {
        line += (count == 1 ? " was" : " were") + std::string(" saved to ") + path->string();
        m_journal.MarkExported();
    } else {
        line += " could not be saved anywhere else either (" + std::get<std::string>(saved) + ")";
    }
    // One write, so that nothing else on the standard error comes between its parts.
    std::cerr << line + '\n';
}

// The window, made on first use, belongs to the dialog's, so that it takes input while the
// dialog runs modally.
void CJournalLink::Attach(CDialog& dialog) {
    m_pWindow->SetOwner(dialog.GetWidget());
    m_pWindow->SetHandbook([](const std::string& section) {
        if (CWinApp* app = AfxGetApp(); app != nullptr) {
            app->ShowHelp(section);
        }
    });
    if (CMenu* menu = dialog.GetSystemMenu(FALSE); menu != nullptr) {
        // After a tab the menu shows the entry's shortcut, as the classic menus do.
        menu->AppendMenu(MF_STRING, IDM_JOURNAL,
                         TranslateToUtf8("CJournalLink", kMenuText) + '\t' + kShortcut);
    }
    dialog.AddShortcut(kShortcut, WM_SYSCOMMAND, IDM_JOURNAL);
}

bool CJournalLink::OnSysCommand(UINT id) {
    if ((id & 0xFFF0u) != IDM_JOURNAL) {
        return false;
    }
    if (CJournalWindow* window = m_pWindow->Get(); window != nullptr) {
        window->ShowAndRaise();
    }
    return true;
}

void CJournalLink::NoteSetUp(CDevice& device) {
    for (std::size_t i = 0; i < m_setUp.cargo.size(); ++i) {
        m_setUp.cargo[i] = device.GetCargo()[i].IsSelected();
    }
    m_setUp.pulley = device.GetPulley();
    m_setUp.pulleyRadius = device.GetPulleyRadius();
    m_setUp.weightRadius = device.GetWeightRadius();
    m_setUp.mass = device.SumMass();
}

void CJournalLink::OnStop(CRunReading shown) {
    shown.mass = m_setUp.mass;
    shown.cargo = m_setUp.cargo;
    shown.pulley = m_setUp.pulley;
    shown.pulleyRadius = m_setUp.pulleyRadius;
    shown.weightRadius = m_setUp.weightRadius;
    if (m_journal.OnStop(shown)) {
        m_pWindow->RowsChanged();
    } else if (const std::optional<std::string> why = m_journal.WhyNotRecording()) {
        m_pWindow->Report("This run is not in the journal: " + *why + ".");
    }
}

void CJournalLink::SetPrompts(const CJournalPrompts& prompts) {
    m_pWindow->SetPrompts(prompts);
}

CJournalWindow* CJournalLink::GetWindow() const {
    return m_pWindow->Existing();
}
