#include "RunCells.h"

#include <QCoreApplication>

#include "ValueText.h"

namespace {
std::vector<CTableCells::Heading> Headings() {
    std::vector<CTableCells::Heading> headings = {
        {QT_TRANSLATE_NOOP("CTableCells", "run"),
         QT_TRANSLATE_NOOP("CTableCells", "The run's number, in the order of recording")},
        {QT_TRANSLATE_NOOP("CTableCells", "m (kg)"),
         QT_TRANSLATE_NOOP("CTableCells", "Mass of the cargo on the thread")},
        {QT_TRANSLATE_NOOP("CTableCells", "r (m)"),
         QT_TRANSLATE_NOOP("CTableCells", "Radius of the pulley step the thread is wound on")},
        {QT_TRANSLATE_NOOP("CTableCells", "R (m)"),
         QT_TRANSLATE_NOOP("CTableCells", "Distance of the rod weights from the axis")},
        {QT_TRANSLATE_NOOP("CTableCells", "h (m)"),
         QT_TRANSLATE_NOOP("CTableCells",
                           "Height of the fall; blank without an accepted height of up to {hmax} "
                           "cm; ± u(h), half "
                           "a centimetre")},
        {QT_TRANSLATE_NOOP("CTableCells", "t (s)"),
         QT_TRANSLATE_NOOP(
             "CTableCells",
             "The stopwatch at STOP; ± u(t), the spread of your stopwatch against the light gate "
             "(from 3 valid runs with both times; 0.07 s, a typical reaction's, before)")},
        {QT_TRANSLATE_NOOP("CTableCells", "light gate t (s)"),
         QT_TRANSLATE_NOOP(
             "CTableCells",
             "When the falling cargo first reached the height marker; ± u(t) = 10 ms / √12 for the "
             "10 ms steps it counts (it is 5 ms late on average, not subtracted)")},
        {QT_TRANSLATE_NOOP("CTableCells", "validity"),
         QT_TRANSLATE_NOOP("CTableCells",
                           "Whether the run counts for the analysis, and if not, why")},
    };
    for (const CTableCells::Heading& derived :
         CDerivedColumns::Headings(CDerivedColumns::Of::Run)) {
        headings.push_back(derived);
    }
    headings.push_back(
        {QT_TRANSLATE_NOOP("CTableCells", "note"),
         QT_TRANSLATE_NOOP("CTableCells", "Your own remark on the run: double-click to edit")});
    return headings;
}

QString ValidityText(const CJournalRow& row) {
    if (row.IsValid()) {
        //: A run stopped before the cargo reached the height marker, which the student counts.
        return row.choice.takenIn
                   ? QCoreApplication::translate("CRunCells", "taken in, not reached")
                   //: The run counts for the analysis.
                   : QCoreApplication::translate("CRunCells", "valid");
    }
    if (!row.choice.leftOut.empty()) {
        //: %1 the student's own reason for leaving the run out of the analysis.
        return QCoreApplication::translate("CRunCells", "left out: %1")
            .arg(QString::fromStdString(row.choice.leftOut));
    }
    // The reason's token, as the file holds it, in the user's language.
    const std::string token(ReasonText(row.reason));
    return QCoreApplication::translate("RowReason", token.c_str());
}

std::optional<double> GateTime(const CGateTime& gate) {
    return gate.state == CGateTime::State::Reached ? std::optional(gate.time) : std::nullopt;
}
}  // namespace

CRunCells::CRunCells(const CJournal& journal, NoteEditor editNote, QObject* parent)
    : CTableCells(Headings(), parent),
      m_journal(journal),
      m_editNote(std::move(editNote)),
      m_nEdition(journal.GetEdition()),
      m_source(journal.GetTimeSource()),
      m_stopwatch(journal.GetTimeUncertainty(TimeSource::Stopwatch)) {
    SetShownRows(static_cast<int>(journal.GetRows().size()));
    ShowTimeSource();
}

void CRunCells::Refresh() {
    const int rows = static_cast<int>(m_journal.GetRows().size());
    if (m_journal.GetEdition() != m_nEdition || rows < ShownRows()) {
        beginResetModel();
        SetShownRows(rows);
        m_nEdition = m_journal.GetEdition();
        m_source = m_journal.GetTimeSource();
        m_stopwatch = m_journal.GetTimeUncertainty(TimeSource::Stopwatch);
        endResetModel();
        ShowTimeSource();
        return;
    }
    const CTimeUncertainty stopwatch = m_journal.GetTimeUncertainty(TimeSource::Stopwatch);
    if (stopwatch != m_stopwatch) {
        m_stopwatch = stopwatch;
        CellsChanged(0, ShownRows() - 1, kTime, kTime);
        if (m_source == TimeSource::Stopwatch) {
            CellsChanged(0, ShownRows() - 1, kFirstDerived, kLastDerived);
        }
    }
    if (m_journal.GetTimeSource() != m_source) {
        m_source = m_journal.GetTimeSource();
        CellsChanged(0, ShownRows() - 1, kFirstDerived, kLastDerived);
        ShowTimeSource();
    }
    if (rows > ShownRows()) {
        beginInsertRows({}, ShownRows(), rows - 1);
        SetShownRows(rows);
        endInsertRows();
    }
}

void CRunCells::ShowTimeSource() {
    SetBoldHeadings({m_source == TimeSource::Stopwatch ? kTime : kGateTime});
}

const CJournalRow* CRunCells::RowAt(int row) const {
    return ItemAt(m_journal.GetRows(), row);
}

QString CRunCells::Text(int row, int column) const {
    const CJournalRow* r = RowAt(row);
    if (r == nullptr) {
        return {};
    }
    switch (column) {
        case kValidity:
            return ValidityText(*r);
        case kTime:
        case kGateTime:
        case kHeight:
            return ReadingText(row, column);
        case kNote:
            return QString::fromStdString(r->note);
        case kRun:
            return QString::number(r->run);
        default:
            break;
    }
    if (column >= kFirstDerived && column <= kLastDerived) {
        return CDerivedColumns::Text(column - kFirstDerived, r->Derive(m_source),
                                     CUncertainty::OfRun(*r, m_source, TimeUncertainty(m_source)));
    }
    const std::optional<double> number = Number(row, column);
    return number ? CValueText::Shown(*number) : QString();
}

std::optional<double> CRunCells::Number(int row, int column) const {
    const CJournalRow* r = RowAt(row);
    if (r == nullptr) {
        return std::nullopt;
    }
    switch (column) {
        case kRun:
            return r->run;
        case kMass:
            return r->mass;
        case kPulleyRadius:
            return r->pulleyRadius;
        case kWeightRadius:
            return r->weightRadius;
        case kHeight:
            return r->height;
        case kTime:
            return r->time;
        case kGateTime:
            return GateTime(r->gate);
        case kValidity:
        case kNote:
            return std::nullopt;
        default:
            return CDerivedColumns::Value(
                column - kFirstDerived, r->Derive(m_source),
                CUncertainty::OfRun(*r, m_source, TimeUncertainty(m_source)));
    }
}

CTimeUncertainty CRunCells::TimeUncertainty(TimeSource source) const {
    return source == TimeSource::Stopwatch ? m_stopwatch
                                           : CUncertainty::Time(source, CStopwatchDelay());
}

// A reading of a run that counts with its uncertainty; the gate's words where it has no time.
QString CRunCells::ReadingText(int row, int column) const {
    const CJournalRow& r = *RowAt(row);
    if (column == kGateTime && r.gate.state == CGateTime::State::NotReached) {
        //: The light gate's time of a run stopped before the cargo reached the height marker.
        return QCoreApplication::translate("CRunCells", "not reached");
    }
    const std::optional<double> value = Number(row, column);
    if (!value) {
        return {};
    }
    if (!r.IsValid()) {
        return CValueText::Shown(*value);
    }
    const double u = column == kHeight ? CUncertainty::kHeight
                     : column == kTime ? m_stopwatch.OfRun()
                                       : TimeUncertainty(TimeSource::LightGate).OfRun();
    return CValueText::Reading(*value, u);
}

bool CRunCells::IsMuted(int row) const {
    const CJournalRow* r = RowAt(row);
    return r != nullptr && !r->IsValid();
}

bool CRunCells::IsText(int column) const {
    return column == kValidity || column == kNote;
}

Qt::ItemFlags CRunCells::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    const Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return index.column() == kNote && m_editNote ? flags | Qt::ItemIsEditable : flags;
}

bool CRunCells::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || index.column() != kNote || !m_editNote ||
        RowAt(index.row()) == nullptr) {
        return false;
    }
    // The edit gives the journal a new edition; a table that was up to date is so still, with
    // the one cell changed.
    const bool upToDate = m_journal.GetEdition() == m_nEdition;
    m_editNote(static_cast<std::size_t>(index.row()), value.toString().toStdString());
    if (upToDate) {
        m_nEdition = m_journal.GetEdition();
    }
    emit dataChanged(index, index);
    return true;
}
