/*
 * Hands the laboratory's events on to the journal and works out from its row count whether to
 * signal.
 */
#include "JournalNotifier.h"

CJournalNotifier::CJournalNotifier(CJournal& journal, QObject* parent)
    : QObject(parent), m_journal(journal) {}

void CJournalNotifier::OnStart() {
    m_journal.OnStart();
}

void CJournalNotifier::OnStop(const CRunReading& reading) {
    // Must be read before the journal handles the stop: 4 rows then 5 emits, 4 then 4 stays
    // silent.
    const std::size_t before = m_journal.GetRows().size();
    m_journal.OnStop(reading);
    if (m_journal.GetRows().size() != before) {
        emit RowsChanged();
    }
}

void CJournalNotifier::OnNewExperiment() {
    m_journal.OnNewExperiment();
}

void CJournalNotifier::OnCargoToggled() {
    m_journal.OnCargoToggled();
}
