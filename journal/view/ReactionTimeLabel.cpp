#include "ReactionTimeLabel.h"

#include "UncertaintyText.h"

CReactionTimeLabel::CReactionTimeLabel(const CJournal& journal, QWidget* parent)
    : QLabel(parent), m_journal(journal) {
    setObjectName(QStringLiteral("reactionTime"));
    setTextFormat(Qt::PlainText);
    // Wrapped, so that the sentence never makes the window wider than a small screen.
    setWordWrap(true);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setToolTip(
        tr("Your delay is t − light gate t of each valid run that has both. Its mean is a bias: it "
           "makes every stopwatch time long, a small and I large. Its spread is u(t) of one "
           "stopwatch time. The handbook (F1) explains both."));
    Refresh();
}

void CReactionTimeLabel::Refresh() {
    const QString text = CUncertaintyText::Delay(
        m_journal.GetStopwatchDelay(), m_journal.GetTimeUncertainty(TimeSource::Stopwatch));
    if (text != this->text()) {
        setText(text);
    }
}
