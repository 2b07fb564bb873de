#include "SeriesCells.h"

#include <QCoreApplication>
#include <QStringList>

#include "Uncertainty.h"
#include "ValueText.h"

namespace {
std::vector<CTableCells::Heading> Headings() {
    std::vector<CTableCells::Heading> headings = {
        {QT_TRANSLATE_NOOP("CTableCells", "runs"),
         QT_TRANSLATE_NOOP("CTableCells",
                           "The runs of the series: valid runs with equal m, r, R and h")},
        {QT_TRANSLATE_NOOP("CTableCells", "n"),
         QT_TRANSLATE_NOOP("CTableCells", "Number of runs in the series")},
        {QT_TRANSLATE_NOOP("CTableCells", "m (kg)"),
         QT_TRANSLATE_NOOP("CTableCells", "Mass of the cargo on the thread")},
        {QT_TRANSLATE_NOOP("CTableCells", "r (m)"),
         QT_TRANSLATE_NOOP("CTableCells", "Radius of the pulley step the thread is wound on")},
        {QT_TRANSLATE_NOOP("CTableCells", "R (m)"),
         QT_TRANSLATE_NOOP("CTableCells", "Distance of the rod weights from the axis")},
        {QT_TRANSLATE_NOOP("CTableCells", "h (m)"),
         QT_TRANSLATE_NOOP(
             "CTableCells",
             "Height of the fall, ± u(h), half a centimetre: one marker for every repeat")},
        {QT_TRANSLATE_NOOP("CTableCells", "mean t (s)"),
         QT_TRANSLATE_NOOP(
             "CTableCells",
             "Mean of the runs' times, from the time source chosen above; ± u(t) = √((s² + u²) / n "
             "+ "
             "u0²), the runs' spread s and what differs from run to run in their own u(t) (your "
             "reaction) reduced by the n repeats, and what does not (the light gate's step, u0)")},
        {QT_TRANSLATE_NOOP("CTableCells", "std. dev. t (s)"),
         QT_TRANSLATE_NOOP("CTableCells",
                           "Sample standard deviation of the runs' times (n − 1); from 2 runs")},
    };
    for (const CTableCells::Heading& derived :
         CDerivedColumns::Headings(CDerivedColumns::Of::Series)) {
        headings.push_back(derived);
    }
    return headings;
}

QString RunsText(const CSeries& series) {
    QStringList runs;
    const std::size_t listed = std::min(series.runs.size(), CSeriesCells::kListedRuns);
    for (std::size_t i = 0; i < listed; ++i) {
        runs << QString::number(series.runs[i]);
    }
    QString text = runs.join(QStringLiteral(", "));
    if (listed < series.runs.size()) {
        const int count = static_cast<int>(series.runs.size());
        //: After the first numbers of a long list of runs.
        text += QStringLiteral(", ") +
                QCoreApplication::translate("CReportText", "… (%n runs)", nullptr, count);
    }
    return text;
}
}  // namespace

CSeriesCells::CSeriesCells(const CJournal& journal, QObject* parent)
    : CTableCells(Headings(), parent), m_journal(journal) {
    SetShownRows(static_cast<int>(journal.GetSeries().size()));
}

void CSeriesCells::Refresh() {
    Reshape(static_cast<int>(m_journal.GetSeries().size()));
}

const CSeries* CSeriesCells::SeriesAt(int row) const {
    return ItemAt(m_journal.GetSeries(), row);
}

QString CSeriesCells::Text(int row, int column) const {
    const CSeries* s = SeriesAt(row);
    if (s == nullptr) {
        return {};
    }
    switch (column) {
        case kRuns:
            return RunsText(*s);
        case kCount:
            return QString::number(s->Count());
        case kMass:
        case kPulleyRadius:
        case kWeightRadius:
            return CValueText::Shown(*Number(row, column));
        case kHeight:
            return CValueText::Reading(s->height, CUncertainty::kHeight);
        case kMeanTime:
            return CValueText::WithError(s->meanTime, s->timeUncertainty);
        case kTimeDeviation:
            return s->timeDeviation ? CValueText::Derived(*s->timeDeviation) : QString();
        default:
            return CDerivedColumns::Text(column - kFirstDerived, s->derived, s->uncertainty);
    }
}

std::optional<double> CSeriesCells::Number(int row, int column) const {
    const CSeries* s = SeriesAt(row);
    if (s == nullptr) {
        return std::nullopt;
    }
    switch (column) {
        case kRuns:
            return std::nullopt;
        case kCount:
            return static_cast<double>(s->Count());
        case kMass:
            return s->mass;
        case kPulleyRadius:
            return s->pulleyRadius;
        case kWeightRadius:
            return s->weightRadius;
        case kHeight:
            return s->height;
        case kMeanTime:
            return s->meanTime;
        case kTimeDeviation:
            return s->timeDeviation;
        default:
            return CDerivedColumns::Value(column - kFirstDerived, s->derived, s->uncertainty);
    }
}

bool CSeriesCells::IsMuted(int) const {
    return false;  // a series is of valid runs only
}

bool CSeriesCells::IsText(int column) const {
    return column == kRuns;
}

QString CSeriesCells::CellToolTip(int row, int column) const {
    return column == kRuns ? Text(row, column) : QString();
}
