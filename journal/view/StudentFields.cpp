#include "StudentFields.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "Journal.h"
#include "JournalEdits.h"

namespace {
constexpr int kNameStretch = 3;  // the name's field against the class's
constexpr int kClassStretch = 1;

// Shows `text` in `field` unless it shows it already as the journal had it.
void Show(QLineEdit& field, QString& shown, const std::string& text) {
    const QString now = QString::fromStdString(text);
    if (now != shown) {
        const QSignalBlocker blocker(field);
        field.setText(now);
        shown = now;
    }
}
}  // namespace

CStudentFields::CStudentFields(const CJournal& journal, CJournalEdits& edits, QWidget* parent)
    : QWidget(parent), m_journal(journal), m_edits(edits) {
    setObjectName(QStringLiteral("studentFields"));
    m_pName = MakeField(QStringLiteral("studentName"), tr("Student's name"));
    m_pClass = MakeField(QStringLiteral("studentClass"), tr("Class"));
    auto* name = new QLabel(tr("&Student:"));
    name->setBuddy(m_pName);
    auto* group = new QLabel(tr("Cl&ass:"));
    group->setBuddy(m_pClass);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(name);
    layout->addWidget(m_pName, kNameStretch);
    layout->addSpacing(12);
    layout->addWidget(group);
    layout->addWidget(m_pClass, kClassStretch);
    Refresh();
}

CStudentFields::~CStudentFields() {
    disconnect(m_pName, nullptr, this, nullptr);
    disconnect(m_pClass, nullptr, this, nullptr);
}

QLineEdit* CStudentFields::MakeField(const QString& objectName, const QString& accessibleName) {
    auto* field = new QLineEdit;
    field->setObjectName(objectName);
    field->setAccessibleName(accessibleName);
    // UTF-16 code units: never more characters than the journal keeps.
    field->setMaxLength(static_cast<int>(CStudent::kMaxCharacters));
    field->setToolTip(tr("On the lab report's first page, under its title"));
    connect(field, &QLineEdit::editingFinished, this, [this] { Commit(); });
    return field;
}

void CStudentFields::Commit() {
    m_edits.SetStudent({m_pName->text().toStdString(), m_pClass->text().toStdString()});
    Refresh();
}

void CStudentFields::Refresh() {
    const CStudent& student = m_journal.GetStudent();
    Show(*m_pName, m_shownName, student.name);
    Show(*m_pClass, m_shownClass, student.group);
}
