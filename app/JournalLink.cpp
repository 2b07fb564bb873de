#include "JournalLink.h"

#include <cstddef>

#include "Device.h"
#include "Dialog.h"
#include "JournalNotifier.h"
#include "JournalPrompts.h"
#include "JournalWindow.h"
#include "Menu.h"

CJournalLink::CJournalLink()
    : m_pNotifier(std::make_unique<CJournalNotifier>(m_journal)),
      m_pPrompts(std::make_unique<CJournalPrompts>(CJournalPrompts::Standard())) {}

// The dialog deletes the window with its own; one that is still there must not outlive the
// journal it shows.
CJournalLink::~CJournalLink() {
    delete m_pWindow;
}

void CJournalLink::Attach(CDialog& dialog) {
    m_pDialog = &dialog;
    if (CMenu* menu = dialog.GetSystemMenu(FALSE); menu != nullptr) {
        menu->AppendMenu(MF_STRING, IDM_JOURNAL, kMenuText);
    }
    dialog.AddShortcut(kShortcut, WM_SYSCOMMAND, IDM_JOURNAL);
}

bool CJournalLink::OnSysCommand(UINT id) {
    if ((id & 0xFFF0u) != IDM_JOURNAL) {
        return false;
    }
    if (CJournalWindow* window = Window(); window != nullptr) {
        window->ShowAndRaise();
    }
    return true;
}

void CJournalLink::NoteSetUp(const CDevice& device) {
    for (std::size_t i = 0; i < m_setUp.cargo.size(); ++i) {
        m_setUp.cargo[i] = device.GetCargo()[i].IsSelected();
    }
    m_setUp.pulley = device.GetPulley();
    m_setUp.pulleyRadius = device.GetPulleyRadius();
    m_setUp.weightRadius = device.GetWeightRadius();
}

void CJournalLink::OnStart() {
    m_pNotifier->OnStart();
}

void CJournalLink::OnStop(CRunReading shown) {
    shown.cargo = m_setUp.cargo;
    shown.pulley = m_setUp.pulley;
    shown.pulleyRadius = m_setUp.pulleyRadius;
    shown.weightRadius = m_setUp.weightRadius;
    m_pNotifier->OnStop(shown);
}

void CJournalLink::OnNewExperiment() {
    m_pNotifier->OnNewExperiment();
}

void CJournalLink::OnCargoToggled() {
    m_pNotifier->OnCargoToggled();
}

// Asks before the journal's window is made: with nothing to lose there is nothing to show.
bool CJournalLink::ConfirmClose() {
    if (!m_journal.HasUnexportedRows()) {
        return true;
    }
    CJournalWindow* window = Window();
    return window == nullptr || window->ConfirmClose(m_pDialog->GetWidget());
}

void CJournalLink::SetPrompts(const CJournalPrompts& prompts) {
    *m_pPrompts = prompts;
    if (m_pWindow != nullptr) {
        m_pWindow->SetPrompts(prompts);
    }
}

// Owned by the dialog's window, so that it takes input while the dialog runs modally.
CJournalWindow* CJournalLink::Window() {
    if (m_pWindow != nullptr) {
        return m_pWindow;
    }
    QWidget* owner = m_pDialog != nullptr ? m_pDialog->GetWidget() : nullptr;
    if (owner == nullptr) {
        return nullptr;
    }
    m_pWindow = new CJournalWindow(m_journal, owner);
    m_pWindow->SetPrompts(*m_pPrompts);
    m_pWindow->Follow(*m_pNotifier);
    QObject::connect(m_pWindow, &QObject::destroyed, m_pNotifier.get(),
                     [this] { m_pWindow = nullptr; });
    return m_pWindow;
}
