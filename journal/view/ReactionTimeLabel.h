#pragma once

#include <QCoreApplication>
#include <QLabel>

#include "Journal.h"

// The journal window's line on the student's reaction: the stopwatch against the light gate over
// the valid runs that have both times, and the u(t) of a stopwatch time that follows
// (CUncertaintyText::Delay), as plain text. User-interface thread only.
class CReactionTimeLabel : public QLabel {
    Q_DECLARE_TR_FUNCTIONS(CReactionTimeLabel)

public:
    // `journal` must outlive the label.
    explicit CReactionTimeLabel(const CJournal& journal, QWidget* parent = nullptr);

    // Shows the journal's delays as they are now.
    void Refresh();

private:
    const CJournal& m_journal;
};
