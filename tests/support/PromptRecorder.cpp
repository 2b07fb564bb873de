/*
 * Builds callbacks that answer from the recorder's public fields and append what they were asked
 * to its lists. They read the fields when called, so a test may change an answer after handing the
 * prompts over.
 */
#include "PromptRecorder.h"

CJournalPrompts CPromptRecorder::Prompts() {
    CJournalPrompts prompts;
    prompts.savePath = [this](QWidget*, const QString&, const QString& suggested, const QString&) {
        suggestedNames << suggested;
        return path;
    };
    prompts.saveChoosing = [this](QWidget*, const QString&, const QString& suggested,
                                  const QStringList& filters) {
        suggestedNames << suggested;
        offeredKinds << filters;
        return CSaveChoice{path, kind};
    };
    // Leaves no record, unlike the save prompts.
    prompts.openPath = [this](QWidget*, const QString&, const QString&) { return openPath; };
    prompts.confirm = [this](QWidget*, const QString& question) {
        questions << question;
        return confirmation;
    };
    prompts.report = [this](QWidget*, const QString& message) { reports << message; };
    // Shares one list with confirm and beforeClosing, which keeps the order of asking.
    prompts.reason = [this](QWidget*, const QString& question) {
        questions << question;
        return reason;
    };
    prompts.beforeClosing = [this](QWidget*, const QString& question, const QString& detail) {
        questions << question;
        details << detail;
        return closing;
    };
    return prompts;
}
