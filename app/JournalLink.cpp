#include "JournalLink.h"

#include <cstddef>
#include <string>

#include "Device.h"
#include "Dialog.h"
#include "JournalStore.h"
#include "JournalWindowHolder.h"
#include "Menu.h"

CJournalLink::CJournalLink() : m_pWindow(std::make_unique<CJournalWindowHolder>(m_journal)) {}

CJournalLink::~CJournalLink() {
    m_journal.SetChangeHandler(nullptr);
}

void CJournalLink::KeepIn(const std::filesystem::path& file) {
    KeepIn(file, CJournalLock::Take(file.parent_path()));
}

void CJournalLink::KeepIn(const std::filesystem::path& file, CJournalLock lock) {
    m_pStore = std::make_unique<CJournalStore>(file, std::move(lock));
    m_pStore->Restore(m_journal);
    m_journal.SetChangeHandler([this] { Keep(); });
    m_pWindow->KeepingChanged(m_pStore->Keeping());
}

void CJournalLink::OnProgramEnd() {
    if (CJournalWindow* window = m_pWindow->Existing(); window != nullptr) {
        window->CommitEdits();
    }
    if (m_pStore != nullptr && m_pStore->Keeping().writeFailure) {
        Keep();
    }
}

void CJournalLink::Keep() {
    m_pStore->Keep(m_journal);
    m_pWindow->KeepingChanged(m_pStore->Keeping());
}

// The window, made on first use, belongs to the dialog's, so that it takes input while the
// dialog runs modally.
void CJournalLink::Attach(CDialog& dialog) {
    m_pWindow->SetOwner(dialog.GetWidget());
    if (CMenu* menu = dialog.GetSystemMenu(FALSE); menu != nullptr) {
        // After a tab the menu shows the entry's shortcut, as the classic menus do.
        menu->AppendMenu(MF_STRING, IDM_JOURNAL, std::string(kMenuText) + '\t' + kShortcut);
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

void CJournalLink::OnStart() {
    m_journal.OnStart();
}

void CJournalLink::OnStop(CRunReading shown) {
    shown.mass = m_setUp.mass;
    shown.cargo = m_setUp.cargo;
    shown.pulley = m_setUp.pulley;
    shown.pulleyRadius = m_setUp.pulleyRadius;
    shown.weightRadius = m_setUp.weightRadius;
    if (m_journal.OnStop(shown)) {
        m_pWindow->RowsChanged();
    }
}

void CJournalLink::OnNewExperiment() {
    m_journal.OnNewExperiment();
}

void CJournalLink::OnCargoToggled() {
    m_journal.OnCargoToggled();
}

void CJournalLink::SetPrompts(const CJournalPrompts& prompts) {
    m_pWindow->SetPrompts(prompts);
}

CJournalWindow* CJournalLink::GetWindow() const {
    return m_pWindow->Existing();
}
