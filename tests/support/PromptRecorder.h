#pragma once

#include <QString>
#include <QStringList>
#include <optional>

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
    std::optional<QString> reason;  // the student's reason to leave runs out; nothing: cancels
    // The answer to the question before closing; Discard, so that a laboratory that asks where
    // a test did not expect it still closes (the question is in `questions`).
    EClosingAnswer closing = EClosingAnswer::Discard;

    QStringList suggestedNames;  // of every save dialog, in order
    QStringList offeredKinds;    // of every save dialog with a choice, in order
    QStringList questions;       // of confirm and of the question before closing
    QStringList details;         // of the question before closing
    QStringList reports;
};
