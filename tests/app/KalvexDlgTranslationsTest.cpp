#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QRawFont>
#include <string>
#include <vector>

#include "AboutDlg.h"
#include "DialogTextFit.h"
#include "LabDialog.h"
#include "Menu.h"
#include "Resource.h"
#include "ResourceLoad.h"
#include "Translations.h"

namespace {

const QString kFolder = QStringLiteral(KALVEX_TRANSLATIONS_DIR);

const char* const kLanguages[] = {"de", "fr", "es", "it", "pt_BR", "pl", "ru", "uk", "zh_CN"};

QString ShownText(const QWidget* control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
        return group->title();
    }
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    return {};
}

// The widgets of the template's controls, in template order, as the dialog made them.
std::vector<const QWidget*> ControlsOf(const CDialog& dialog) {
    std::vector<const QWidget*> controls;
    for (const QWidget* child :
         dialog.GetWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->objectName() != QStringLiteral("clientView")) {
            controls.push_back(child);
        }
    }
    return controls;
}

// The text of the window menu's entry with command `id`; empty when it has none.
std::string MenuText(CMenu& menu, UINT id) {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        if (menu.GetMenuItemID(i) == id) {
            return menu.GetMenuString(i);
        }
    }
    return {};
}

// Whether the dialog's own font has every character of `text`, so that its width is the same on
// every machine; other characters come from whatever font the desktop falls back to.
bool InTheDialogFont(const QWidget* control, const QString& text) {
    const QRawFont font = QRawFont::fromFont(control->font());
    for (const char32_t character : text.toUcs4()) {
        if (!font.supportsCharacter(character)) {
            return false;
        }
    }
    return true;
}

// Both dialogs of the laboratory built in one language.
class DialogInLanguage : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_translations.HasProgramTranslation())
            << "no kalvex_" << GetParam() << ".qm in " << kFolder.toStdString();
        ASSERT_TRUE(m_main.Create());
        ASSERT_TRUE(m_about.Create());
    }

    // Every text of `id`'s template: translated in its context; shown translated where the
    // translation fits its control's box, as the original where it does not; and, where the
    // dialog's own font has all its characters, fitting (a translator's text too long for its
    // box is a fault of the translation, not a choice of the machine's fonts).
    void ExpectTextsFollowTheFitRule(const CDialog& dialog, UINT id) {
        const DialogTemplate* dialogTemplate = FindDialogTemplate(id);
        ASSERT_NE(dialogTemplate, nullptr);
        const std::vector<const QWidget*> controls = ControlsOf(dialog);
        ASSERT_EQ(controls.size(), dialogTemplate->items.size());
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const DialogItem& item = dialogTemplate->items[i];
            if (item.kind == ControlKind::Icon || *item.text == '\0') {
                continue;
            }
            const QString original = QString::fromUtf8(item.text);
            const QString translation =
                m_translations.Program().translate(dialogTemplate->context, item.text);
            const std::string name = std::string(GetParam()) + ": \"" + item.text + "\" as \"" +
                                     translation.toStdString() + "\"";
            ASSERT_FALSE(translation.isNull()) << name << ": no translation";
            const bool fits = DialogTextFits(controls[i], translation);
            EXPECT_EQ(ShownText(controls[i]).toStdString(),
                      (fits ? translation : original).toStdString())
                << name;
            if (InTheDialogFont(controls[i], translation)) {
                EXPECT_TRUE(fits) << name << " is "
                                  << QFontMetrics(controls[i]->font())
                                         .horizontalAdvance(QString(translation).remove('&'))
                                  << " pixels wide, its room "
                                  << DialogTextRoom(controls[i], translation).width();
            }
        }
    }

    CLabApp m_app;
    CMessageRecorder m_messages;
    const CTranslations m_translations{QLocale(QString::fromLatin1(GetParam())), kFolder};
    CLabDlg m_main;
    CAboutDlg m_about;
};

TEST_P(DialogInLanguage, EveryTextIsTranslatedWhereItFitsItsBox) {
    ExpectTextsFollowTheFitRule(m_main, IDD_KALVEX_DIALOG);
    ExpectTextsFollowTheFitRule(m_about, IDD_ABOUTBOX);
}

TEST_P(DialogInLanguage, TheCaptionsTheWindowMenuAndThePicturesNamesAreTranslated) {
    const QTranslator& program = m_translations.Program();
    EXPECT_EQ(m_main.GetWidget()->windowTitle().toStdString(),
              program.translate("CKalvexDlg", "Kalvex pendulum").toStdString());
    EXPECT_EQ(m_about.GetWidget()->windowTitle().toStdString(),
              program.translate("CAboutDlg", "About Kalvex").toStdString());
    CMenu* menu = m_main.GetSystemMenu(FALSE);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(MenuText(*menu, SC_CLOSE), program.translate("CWnd", "&Close").toStdString());
    EXPECT_EQ(MenuText(*menu, IDM_ABOUTBOX),
              program.translate("CKalvexDlg", "&About Kalvex...").toStdString());
    const QWidget* picture = m_main.GetWidget()->findChild<QWidget*>(QStringLiteral("clientView"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->accessibleName().toStdString(),
              program.translate("CKalvexDlg", "Picture of the apparatus").toStdString());
    EXPECT_FALSE(picture->toolTip().isEmpty());
    EXPECT_EQ(picture->toolTip().toStdString(),
              program
                  .translate("CKalvexDlg",
                             "Right click or Shift+F10: the window menu, with the lab journal "
                             "(Ctrl+J)")
                  .toStdString());
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogInLanguage, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

// The dialog in the C locale and in English: nothing is loaded, and every text is the
// template's, the caption and the window menu's too.
class DialogInOriginals : public testing::TestWithParam<const char*> {
protected:
    CLabApp m_app;
    CMessageRecorder m_messages;
    const CTranslations m_translations{QLocale(QString::fromLatin1(GetParam())), kFolder};
};

TEST_P(DialogInOriginals, KeepsEveryTextOfTheTemplate) {
    EXPECT_FALSE(m_translations.HasProgramTranslation());
    EXPECT_FALSE(m_translations.HasQtTranslation());
    CLabDlg main;
    CAboutDlg about;
    ASSERT_TRUE(main.Create());
    ASSERT_TRUE(about.Create());
    for (const auto& [dialog, id] : {std::pair<const CDialog*, UINT>{&main, IDD_KALVEX_DIALOG},
                                     std::pair<const CDialog*, UINT>{&about, IDD_ABOUTBOX}}) {
        const DialogTemplate* dialogTemplate = FindDialogTemplate(id);
        ASSERT_NE(dialogTemplate, nullptr);
        EXPECT_EQ(dialog->GetWidget()->windowTitle().toStdString(), dialogTemplate->caption);
        const std::vector<const QWidget*> controls = ControlsOf(*dialog);
        ASSERT_EQ(controls.size(), dialogTemplate->items.size());
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (dialogTemplate->items[i].kind != ControlKind::Icon) {
                EXPECT_EQ(ShownText(controls[i]).toStdString(), dialogTemplate->items[i].text);
            }
        }
    }
    CMenu* menu = main.GetSystemMenu(FALSE);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(MenuText(*menu, SC_CLOSE), "&Close");
    EXPECT_EQ(MenuText(*menu, IDM_ABOUTBOX), "&About Kalvex...");
}

INSTANTIATE_TEST_SUITE_P(Locales, DialogInOriginals, testing::Values("C", "en_US", "en_GB"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

// The refusals of the fields in the user's language, the bounds written as the field writes
// them.
TEST(DialogInGerman, RefusesInGerman) {
    const CLabApp app;
    CMessageRecorder messages;
    const CTranslations german{QLocale(QStringLiteral("de_DE")), kFolder};
    CLabDlg dialog;
    ASSERT_TRUE(dialog.Create());
    ReplaceText(dialog.Field(IDC_HEIGHT), QStringLiteral("abc"));
    ASSERT_FALSE(messages.Texts().empty());
    EXPECT_EQ(messages.Texts().back(), "Bitte geben Sie eine Zahl ein.");
    messages.Clear();
    ReplaceText(dialog.Field(IDC_HEIGHT), QStringLiteral("150.5"));
    ASSERT_FALSE(messages.Texts().empty());
    EXPECT_EQ(messages.Texts().back(), "Bitte geben Sie eine Zahl zwischen 0 und 150 ein.");
}

// The template places its controls from the left in any language: a language written from
// right to left mirrors Qt's own windows, not the laboratory's fixed layout.
TEST(DialogInRightToLeft, KeepsItsControlsWhereTheTemplatePutsThem) {
    const CLabApp app;
    CMessageRecorder messages;
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    CLabDlg dialog;
    const bool created = dialog.Create();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    ASSERT_TRUE(created);
    EXPECT_EQ(dialog.GetWidget()->layoutDirection(), Qt::LeftToRight);
    const QWidget* ok = dialog.Button(IDOK);
    EXPECT_EQ(ok->geometry(), QRect(796, 11, 75, 22));
    EXPECT_EQ(ok->layoutDirection(), Qt::LeftToRight);
}

}  // namespace
