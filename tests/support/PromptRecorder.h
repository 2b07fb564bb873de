#pragma once

#include <QString>
#include <QStringList>

#include "JournalPrompts.h"

// Answers the journal window's questions as a test sets them, and keeps what was asked.
class CPromptRecorder {
public:
    // The prompts to give the window; they refer to this recorder, which must outlive them.
    CJournalPrompts Prompts();

    QString path;      // the file every save dialog picks; empty: the student cancels
    int kind = 0;      // the kind of file a save dialog with a choice picks
    QString openPath;  // the file every open dialog picks; empty: the student cancels
    bool confirmation = false;

    QStringList suggestedNames;  // of every save dialog, in order
    QStringList offeredKinds;    // of every save dialog with a choice, in order
    QStringList questions;       // of confirm
    QStringList reports;
};
