#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>

#include "JournalFileDialog.h"
#include "JournalPrompts.h"
#include "JournalSettings.h"
#include "RowName.h"

namespace {

constexpr int kRounds = 50;
constexpr int kPollMs = 5;
constexpr int kMaxPolls = 1000;  // 5 s for the dialog to show up

// How the student puts the name into the dialog's name field before pressing Enter.
enum class Entry {
    TypedWithCompletions,  // key by key; the completer's popup, once up, takes the keys
    TypedCompletionsClosed,
    Pasted,
    // Key by key, and the dialog stops being the active window after the last folder of the
    // name: on X its activation comes and goes as the completer's popup grabs the keyboard.
    TypedLosingTheFocus,
};

std::string NameOf(const ::testing::TestParamInfo<Entry>& info) {
    switch (info.param) {
        case Entry::TypedWithCompletions:
            return "TypedWithTheCompletionsShown";
        case Entry::TypedCompletionsClosed:
            return "TypedWithTheCompletionsClosed";
        case Entry::Pasted:
            return "Pasted";
        case Entry::TypedLosingTheFocus:
            return "TypedAsTheDialogLosesTheFocus";
    }
    return {};
}

// The widget that gets the keys: the completions' popup while it is up, as its keyboard grab has
// it on a desktop, the name field otherwise.
QWidget& KeyTarget(QLineEdit& field) {
    QAbstractItemView* popup = field.completer()->popup();
    return popup->isVisible() ? static_cast<QWidget&>(*popup) : field;
}

void TypeKeyByKey(QLineEdit& field, const QString& text, bool losingTheFocus) {
    const qsizetype lastFolderEnd = text.lastIndexOf(QLatin1Char('/')) + 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (losingTheFocus && i == lastFolderEnd) {
            QApplication::setActiveWindow(nullptr);
        }
        QTest::keyClicks(&KeyTarget(field), text.mid(i, 1));
    }
}

// Puts `text` into the dialog's name field in place of what is there, as `entry` says.
void Enter(QLineEdit& field, const QString& text, Entry entry) {
    field.selectAll();
    switch (entry) {
        case Entry::TypedWithCompletions:
        case Entry::TypedLosingTheFocus:
            TypeKeyByKey(field, text, entry == Entry::TypedLosingTheFocus);
            break;
        case Entry::TypedCompletionsClosed:
            TypeKeyByKey(field, text, false);
            if (field.completer()->popup()->isVisible()) {
                QTest::keyClick(field.completer()->popup(), Qt::Key_Escape);
            }
            break;
        case Entry::Pasted:
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
            break;
    }
}

// Once the file dialog runs: puts `text` in its name and presses Enter; a dialog that stays open
// is told in `leftOpen` and cancelled.
void AnswerWhenDialogShows(const QString& text, Entry entry, QString& leftOpen) {
    auto* timer = new QTimer;
    auto polls = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, polls, text, entry, &leftOpen] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            if (++*polls > kMaxPolls) {
                timer->stop();
                timer->deleteLater();
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        QApplication::setActiveWindow(dialog);
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        Enter(*field, text, entry);
        const QString entered = field->text();
        // A message box of the dialog's would wait for the student.
        QTimer::singleShot(0, dialog, [dialog, &leftOpen] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                box != nullptr && box->parent() == dialog) {
                leftOpen += QStringLiteral(" told \"%1\"").arg(box->text());
                box->reject();
            }
        });
        QTest::keyClick(&KeyTarget(*field), Qt::Key_Return);
        if (dialog->isVisible()) {
            leftOpen += QStringLiteral(" left open in %1 with the name \"%2\", entered \"%3\"")
                            .arg(dialog->directory().absolutePath(), field->text(), entered);
            dialog->reject();
        }
    });
    timer->start(kPollMs);
}

// The dialogs' folder, in a home folder of the test's own, with the journals to open.
class JournalFileDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        home = root.filePath(QStringLiteral("home"));
        folder = home + QStringLiteral("/journals");
        ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/old")));
        for (const char* name : {"saved.csv", "my saved journal.csv", "old/saved.csv"}) {
            QFile file(folder + QLatin1Char('/') + QLatin1String(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        keptHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home));
    }

    void TearDown() override { qputenv("HOME", keptHome); }

    // Asks with `ask` kRounds times, each in the dialogs' folder, `text` entered as `entry`
    // says, and counts the rounds that gave `expected`.
    void ExpectEveryRound(const std::function<QString()>& ask, const QString& text, Entry entry,
                          const QString& expected, const std::string& what) {
        int right = 0;
        QString firstWrong;
        for (int round = 0; round < kRounds; ++round) {
            CJournalSettings::SetLastFolder(folder);
            QString leftOpen;
            AnswerWhenDialogShows(text, entry, leftOpen);
            const QString path = ask();
            if (path == expected) {
                ++right;
            } else if (firstWrong.isEmpty()) {
                firstWrong =
                    QStringLiteral("round %1 gave \"%2\" %3").arg(round).arg(path, leftOpen);
            }
        }
        EXPECT_EQ(right, kRounds) << what << ": " << firstWrong.toStdString();
    }

    QTemporaryDir root;
    QString home;
    QString folder;
    QByteArray keptHome;
    const CJournalPrompts prompts = CJournalPrompts::Standard();
};

struct ResolveCase {
    const char* name;
    QString typed;
    QString path;
};

void PrintTo(const ResolveCase& c, std::ostream* os) {
    *os << c.name;
}

const ResolveCase kResolveCases[] = {
    {"absolute", "/elsewhere/a.csv", "/elsewhere/a.csv"},
    {"relative to the folder", "a.csv", "/data/journals/a.csv"},
    {"into a subfolder", "old/a.csv", "/data/journals/old/a.csv"},
    {"up from the folder", "../a.csv", "/data/a.csv"},
    {"blanks kept", " my a .csv", "/data/journals/ my a .csv"},
    {"one name in quotes", "\"my a.csv\"", "/data/journals/my a.csv"},
    {"the home folder", "~/a.csv", QDir::homePath() + "/a.csv"},
    {"no such user", "~nobody-of-this-name/a.csv", "/data/journals/~nobody-of-this-name/a.csv"},
    {"root's home", "~root/a.csv", "/root/a.csv"},
};

class JournalFileDialogResolve : public testing::TestWithParam<ResolveCase> {};

TEST_P(JournalFileDialogResolve, ATypedNameIsResolvedByTheDialogsRules) {
    const ResolveCase& c = GetParam();
    const QString folder = QStringLiteral("/data/journals");
    EXPECT_EQ(CJournalFileDialog::Resolve(c.typed, folder), c.path);
}

INSTANTIATE_TEST_SUITE_P(, JournalFileDialogResolve, testing::ValuesIn(kResolveCases), RowNamed());

// Each way of entering a name, 50 rounds of each form of the name.
class JournalFileDialogEntryTest : public JournalFileDialogTest,
                                   public ::testing::WithParamInterface<Entry> {};

// Qt's own dialog, asked in its folder: Enter opens the file named, every time, however the name
// came in. Before, a folder that the typed path passed stayed selected in the dialog's list when
// the dialog was not the active window at the next key, and Enter went there instead; and the
// dialog put the bare name of a file selected so in place of what had been typed.
TEST_P(JournalFileDialogEntryTest, EnterOpensTheFileNamedEveryTime) {
    const QString saved = folder + QStringLiteral("/saved.csv");
    const QString blanks = folder + QStringLiteral("/my saved journal.csv");
    const QString inner = folder + QStringLiteral("/old/saved.csv");
    const struct {
        const char* name;
        QString typed;
        QString opened;
    } forms[] = {
        {"absolute", saved, saved},
        {"relative to the dialog's folder", "saved.csv", saved},
        {"in a folder of the dialog's", "old/saved.csv", inner},
        {"in the home folder", "~/journals/saved.csv", saved},
        {"with blanks", blanks, blanks},
        {"in quotes", "\"my saved journal.csv\"", blanks},
    };
    const auto open = [this] {
        return prompts.openPath(nullptr, "Open a lab journal",
                                "Lab journals (*.csv);;All files (*)");
    };
    for (const auto& form : forms) {
        ExpectEveryRound(open, form.typed, GetParam(), form.opened, form.name);
    }
}

// The same for the names to save under, with or without a choice of kinds: the journal's
// other file dialogs are these two with their own titles and kinds.
TEST_P(JournalFileDialogEntryTest, EnterSavesUnderTheNameTypedEveryTime) {
    const QString target = folder + QStringLiteral("/old/new journal.csv");
    const struct {
        const char* name;
        QString typed;
    } forms[] = {
        {"absolute", target},
        {"relative to the dialog's folder", "old/new journal.csv"},
        {"in the home folder", "~/journals/old/new journal.csv"},
        {"without the suffix", folder + "/old/new journal"},
    };
    const QString filter = QStringLiteral("Lab journals (*.csv);;All files (*)");
    const std::pair<const char*, std::function<QString()>> dialogs[] = {
        {"save",
         [&] { return prompts.savePath(nullptr, "Save the journal as", "journal.csv", filter); }},
        {"save with a choice",
         [&] {
             return prompts.saveChoosing(nullptr, "Export", "journal.csv", filter.split(";;")).path;
         }},
    };
    for (const auto& [dialog, ask] : dialogs) {
        for (const auto& form : forms) {
            ExpectEveryRound(ask, form.typed, GetParam(), target,
                             std::string(dialog) + ", " + form.name);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachEntry, JournalFileDialogEntryTest,
                         ::testing::Values(Entry::TypedWithCompletions,
                                           Entry::TypedCompletionsClosed, Entry::Pasted,
                                           Entry::TypedLosingTheFocus),
                         NameOf);

// Once a message box shows: keeps its text and presses `button`.
void AnswerWhenBoxShows(QMessageBox::StandardButton button, QString& text) {
    QTimer::singleShot(0, [button, &text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        box->button(button)->click();
    });
}

struct TakingCase {
    const char* name;
    QFileDialog::AcceptMode mode;
    QString typed;
    QString told;  // the message's first line after the dialog's folder; empty: none
    QMessageBox::StandardButton answer;
    QString chosen;  // after the dialog's folder; empty: the dialog stays open
};

void PrintTo(const TakingCase& c, std::ostream* os) {
    *os << c.name;
}

const TakingCase kTakingCases[] = {
    {"open a folder", QFileDialog::AcceptOpen, "~", "", QMessageBox::Ok, ""},
    {"open nothing", QFileDialog::AcceptOpen, "none.csv", "/none.csv", QMessageBox::Ok, ""},
    {"save in no folder", QFileDialog::AcceptSave, "gone/a.csv", "/gone/a.csv", QMessageBox::Ok,
     ""},
    {"save over a file, no", QFileDialog::AcceptSave, "saved.csv", "/saved.csv already exists.",
     QMessageBox::No, ""},
    {"save over a file, yes", QFileDialog::AcceptSave, "saved.csv", "/saved.csv already exists.",
     QMessageBox::Yes, "/saved.csv"},
};

class JournalFileDialogTaking : public JournalFileDialogTest,
                                public testing::WithParamInterface<TakingCase> {};

// Enter on a folder's name goes into it; a name that cannot be taken is told and kept to mend.
TEST_P(JournalFileDialogTaking, ANameThatCannotBeTakenKeepsTheDialogOpen) {
    const TakingCase& c = GetParam();
    const QString expectedTold = c.told.isEmpty() ? QString() : folder + c.told;
    const QString chosen = c.chosen.isEmpty() ? QString() : folder + c.chosen;
    CJournalFileDialog dialog(nullptr, "Files", folder, "*.csv", c.mode);
    dialog.show();
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    field->setText(c.typed);
    QString told;
    if (!expectedTold.isEmpty()) {
        AnswerWhenBoxShows(c.answer, told);
    }
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(told.section(QLatin1Char('\n'), 0, 0), expectedTold);
    EXPECT_EQ(dialog.isVisible(), chosen.isEmpty());
    EXPECT_EQ(dialog.ChosenPath(), chosen);
    if (expectedTold.isEmpty()) {
        EXPECT_EQ(dialog.directory().absolutePath(), home);
        EXPECT_TRUE(field->text().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(, JournalFileDialogTaking, testing::ValuesIn(kTakingCases), RowNamed());

}  // namespace
