#pragma once

#include <QObject>

#include "Journal.h"
#include "LabObserver.h"

// The journal as the laboratory's observer, with a Qt signal when a call added a row: the
// dialog's handlers report to this, and the journal's window follows the signal.
//
// User-interface thread only, as the journal. Each call forwards to the journal and emits
// RowsChanged directly; the window that follows it only schedules its refresh, so the call
// returns promptly, never blocks and takes no lock.
class CJournalNotifier : public QObject, public ILabObserver {
    Q_OBJECT

public:
    // `journal` is not owned and must outlive the notifier.
    explicit CJournalNotifier(CJournal& journal, QObject* parent = nullptr);

    void OnStart() override;
    void OnStop(const CRunReading& reading) override;
    void OnNewExperiment() override;
    void OnCargoToggled() override;

    CJournal& GetJournal() const { return m_journal; }

signals:
    // The journal's rows changed: STOP recorded a run.
    void RowsChanged();

private:
    CJournal& m_journal;
};
