#include "PromptRecorder.h"

CJournalPrompts CPromptRecorder::Prompts() {
    CJournalPrompts prompts;
    prompts.savePath = [this](QWidget*, const QString&, const QString& suggested, const QString&) {
        suggestedNames << suggested;
        return path;
    };
    prompts.confirm = [this](QWidget*, const QString& question) {
        questions << question;
        return confirmation;
    };
    prompts.askOnClose = [this](QWidget*, const QString& question) {
        questions << question;
        return closeAnswer;
    };
    prompts.report = [this](QWidget*, const QString& message) { reports << message; };
    return prompts;
}
