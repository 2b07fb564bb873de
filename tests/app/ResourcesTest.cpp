#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "IconImage.h"
#include "KalvexResources.h"
#include "MessageBox.h"
#include "Resource.h"
#include "RowName.h"

namespace {

const DialogTemplate* FindDialog(int id) {
    for (const DialogTemplate& dialog : KalvexResources().dialogs) {
        if (dialog.id == id) {
            return &dialog;
        }
    }
    return nullptr;
}

bool Has(unsigned style, unsigned flags) {
    return (style & flags) == flags;
}

struct ExpectedItem {
    ControlKind kind;
    int id;
    std::string_view text;
    int x;
    int y;
    int cx;
    int cy;
};

std::string_view TextOf(const DialogItem& item) {
    return item.text == nullptr ? "(no text)" : item.text;
}

std::string Describe(std::size_t index, const DialogItem& item) {
    return "control " + std::to_string(index) + " (id " + std::to_string(item.id) + ", \"" +
           std::string(TextOf(item)) + "\")";
}

// Compares a template's controls, in order, with the table a reader can check against the
// dialog's drawing.
void ExpectItems(const DialogTemplate& dialog, std::span<const ExpectedItem> expected) {
    ASSERT_EQ(dialog.items.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const DialogItem& item = dialog.items[i];
        const ExpectedItem& want = expected[i];
        SCOPED_TRACE(Describe(i, item));
        EXPECT_EQ(item.kind, want.kind);
        EXPECT_EQ(item.id, want.id);
        EXPECT_EQ(TextOf(item), want.text);
        EXPECT_EQ(item.x, want.x);
        EXPECT_EQ(item.y, want.y);
        EXPECT_EQ(item.cx, want.cx);
        EXPECT_EQ(item.cy, want.cy);
    }
}

using K = ControlKind;

constexpr ExpectedItem kMainDialog[] = {
    {K::DefPushButton, IDOK, "OK", 531, 7, 50, 14},
    {K::PushButton, IDCANCEL, "Cancel", 531, 23, 50, 14},
    {K::PushButton, 57670, "&Help", 531, 40, 50, 14},
    {K::PushButton, 1000, "START", 531, 94, 50, 14},
    {K::Label, -1, "h, sm", 542, 127, 18, 8},
    {K::Edit, 1001, "", 541, 140, 40, 14},
    {K::PushButton, 1002, "STOP", 531, 110, 50, 14},
    {K::Label, -1, "time, s", 545, 162, 36, 12},
    {K::Edit, 1003, "", 523, 174, 58, 14},
    {K::Slider, 1005, "", 481, 340, 100, 15},
    {K::Label, -1, "Set the R value using the slider", 477, 329, 104, 8},
    {K::Edit, 1006, "", 520, 373, 40, 14},
    {K::Label, -1, "R, m", 529, 361, 16, 8},
    {K::GroupBox, -1, "Set of cargoes", 528, 193, 53, 77},
    {K::CheckBox, 1007, "20 grams", 531, 206, 45, 10},
    {K::CheckBox, 1008, "30 grams", 531, 220, 45, 10},
    {K::CheckBox, 1009, "40 grams", 531, 233, 45, 10},
    {K::CheckBox, 1010, "50 grams", 531, 246, 45, 10},
    {K::CheckBox, 1011, "60 grams", 531, 258, 45, 10},
    {K::Edit, 1012, "", 534, 289, 40, 14},
    {K::Label, -1, "General cargoes massa, kg", 482, 276, 89, 8},
    {K::GroupBox, -1, "The choice of the pulley", 377, 337, 91, 50},
    {K::RadioButton, 1013, "Small pulley", 380, 347, 53, 10},
    {K::RadioButton, 1014, "Big pulley", 379, 361, 46, 10},
    {K::PushButton, 1015, "New experiment", 517, 76, 64, 14},
};

constexpr ExpectedItem kAboutBox[] = {
    {K::Icon, -1, "", 11, 17, 20, 20},
    {K::Label, -1, "Kalvex Version 1.0", 40, 10, 119, 8},
    {K::Label, -1, "Rotational dynamics lab", 40, 25, 119, 8},
    {K::DefPushButton, IDOK, "OK", 178, 7, 32, 14},
};

class KalvexDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        main_ = FindDialog(IDD_KALVEX_DIALOG);
        about_ = FindDialog(IDD_ABOUTBOX);
        ASSERT_NE(main_, nullptr);
        ASSERT_NE(about_, nullptr);
    }

    const DialogTemplate* main_ = nullptr;
    const DialogTemplate* about_ = nullptr;
};

TEST(KalvexResourceIdsTest, KeepTheirNumbers) {
    EXPECT_EQ(IDD_ABOUTBOX, 100);
    EXPECT_EQ(IDS_ABOUTBOX, 101);
    EXPECT_EQ(IDD_KALVEX_DIALOG, 102);
    EXPECT_EQ(IDR_MAINFRAME, 128);
    EXPECT_EQ(IDM_ABOUTBOX, 0x0010u);
}

// A dialog's template as the dialog's drawing gives it: its frame, and its controls in order.
struct DialogCase {
    const char* name;
    int id;
    const char* caption;
    int cx;
    int cy;
    unsigned exStyle;
    std::span<const ExpectedItem> items;
};

void PrintTo(const DialogCase& c, std::ostream* os) {
    *os << c.name;
}

const DialogCase kDialogCases[] = {
    {"the main dialog", IDD_KALVEX_DIALOG, "Kalvex pendulum", 588, 394, WS_EX_APPWINDOW,
     kMainDialog},
    {"the About box", IDD_ABOUTBOX, "About Kalvex", 217, 55, 0u, kAboutBox},
};

class KalvexDialogTemplate : public testing::TestWithParam<DialogCase> {
protected:
    void SetUp() override { ASSERT_NE(dialog, nullptr); }

    const DialogTemplate* dialog = FindDialog(GetParam().id);
};

TEST_P(KalvexDialogTemplate, Frame) {
    EXPECT_STREQ(dialog->caption, GetParam().caption);
    EXPECT_EQ(dialog->cx, GetParam().cx);
    EXPECT_EQ(dialog->cy, GetParam().cy);
    EXPECT_STREQ(dialog->fontName, "MS Sans Serif");
    EXPECT_EQ(dialog->fontPointSize, 8);
    EXPECT_EQ(dialog->style, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME);
    EXPECT_EQ(dialog->exStyle, GetParam().exStyle);
}

TEST_P(KalvexDialogTemplate, ControlsInTemplateOrder) {
    ExpectItems(*dialog, GetParam().items);
}

INSTANTIATE_TEST_SUITE_P(, KalvexDialogTemplate, testing::ValuesIn(kDialogCases), RowNamed());

TEST_F(KalvexDialogsTest, AboutBoxShowsTheProgramIconAndTheVersionWithoutPrefix) {
    ASSERT_EQ(about_->items.size(), std::size(kAboutBox));
    EXPECT_EQ(about_->items[0].iconId, IDR_MAINFRAME);
    EXPECT_TRUE(Has(about_->items[1].style, SS_NOPREFIX));
}

TEST_F(KalvexDialogsTest, ControlsThatTakeTheFocusAreTabStopsExceptRadioButtons) {
    for (const DialogTemplate* dialog : {main_, about_}) {
        for (std::size_t i = 0; i < dialog->items.size(); ++i) {
            const DialogItem& item = dialog->items[i];
            SCOPED_TRACE("dialog " + std::to_string(dialog->id) + ", " + Describe(i, item));
            const bool tabStop = item.kind == K::DefPushButton || item.kind == K::PushButton ||
                                 item.kind == K::Edit || item.kind == K::Slider ||
                                 item.kind == K::CheckBox;
            EXPECT_EQ(Has(item.style, WS_TABSTOP), tabStop);
            EXPECT_TRUE(Has(item.style, WS_VISIBLE));
        }
    }
}

// The toolkit makes one exclusive group of the radio buttons from a WS_GROUP control up to the
// next one: the pulley group must hold both radio buttons and nothing else.
TEST_F(KalvexDialogsTest, RadioButtonsFormOneGroupOfTheirOwn) {
    std::vector<int> groupStarts;
    for (const DialogItem& item : main_->items) {
        if (Has(item.style, WS_GROUP)) {
            groupStarts.push_back(item.id);
        }
    }
    EXPECT_EQ(groupStarts, (std::vector<int>{IDC_SMALL_PULLEY, IDC_NEW_EXPERIMENT}));

    const auto& items = main_->items;
    const auto first = std::find_if(items.begin(), items.end(), [](const DialogItem& item) {
        return item.kind == K::RadioButton;
    });
    ASSERT_NE(first, items.end());
    ASSERT_GE(items.end() - first, 3);
    EXPECT_EQ(first[0].id, IDC_SMALL_PULLEY);
    EXPECT_EQ(first[1].id, IDC_BIG_PULLEY);
    EXPECT_NE(first[2].kind, K::RadioButton);
}

TEST_F(KalvexDialogsTest, EditFieldsAndSliderStyles) {
    for (const DialogItem& item : main_->items) {
        SCOPED_TRACE("control " + std::to_string(item.id));
        if (item.kind == K::Edit) {
            EXPECT_TRUE(Has(item.style, WS_BORDER | ES_AUTOHSCROLL));
        }
        if (item.kind == K::Slider) {
            EXPECT_TRUE(Has(item.style, TBS_NOTICKS | TBS_BOTH));
        }
    }
}

TEST_F(KalvexDialogsTest, ControlIdsAreUniqueAndOnlyStaticControlsGoWithoutOne) {
    for (const DialogTemplate* dialog : {main_, about_}) {
        std::set<int> seen;
        for (const DialogItem& item : dialog->items) {
            SCOPED_TRACE("dialog " + std::to_string(dialog->id) + ", \"" +
                         std::string(TextOf(item)) + "\"");
            const bool isStatic =
                item.kind == K::Label || item.kind == K::GroupBox || item.kind == K::Icon;
            EXPECT_EQ(item.id == IDC_STATIC, isStatic);
            if (item.id != IDC_STATIC) {
                EXPECT_TRUE(seen.insert(item.id).second) << "id " << item.id << " twice";
            }
        }
    }
}

TEST_F(KalvexDialogsTest, EveryControlLiesInsideItsDialog) {
    for (const DialogTemplate* dialog : {main_, about_}) {
        for (std::size_t i = 0; i < dialog->items.size(); ++i) {
            const DialogItem& item = dialog->items[i];
            SCOPED_TRACE("dialog " + std::to_string(dialog->id) + ", " + Describe(i, item));
            EXPECT_GE(item.x, 0);
            EXPECT_GE(item.y, 0);
            EXPECT_LE(item.x + item.cx, dialog->cx);
            EXPECT_LE(item.y + item.cy, dialog->cy);
        }
    }
}

TEST(KalvexStringsTest, AboutEntry) {
    const auto strings = KalvexResources().strings;
    const auto found = std::find_if(strings.begin(), strings.end(),
                                    [](const StringResource& s) { return s.id == IDS_ABOUTBOX; });
    ASSERT_NE(found, strings.end());
    EXPECT_STREQ(found->text, "&About Kalvex...");
}

// Each image: `size` rows of `size` characters, each a digit of the 16-entry palette or '.'.
void ExpectWellFormed(const IconImageResource& image, int size) {
    ASSERT_EQ(image.size, size);
    ASSERT_EQ(image.rows.size(), static_cast<std::size_t>(size));
    for (std::size_t y = 0; y < image.rows.size(); ++y) {
        SCOPED_TRACE("row " + std::to_string(y));
        ASSERT_NE(image.rows[y], nullptr);
        const std::string_view row = image.rows[y];
        EXPECT_EQ(row.size(), static_cast<std::size_t>(size));
        EXPECT_EQ(row.find_first_not_of("0123456789ABCDEF."), std::string_view::npos) << row;
    }
}

bool UsesColor(const IconResource& icon, const IconImageResource& image, COLORREF color) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    for (const char* row : image.rows) {
        for (const char pixel : std::string_view(row == nullptr ? "" : row)) {
            const std::size_t index = kDigits.find(pixel);
            if (index != std::string_view::npos && icon.palette[index] == color) {
                return true;
            }
        }
    }
    return false;
}

TEST(KalvexIconTest, TwoWellFormedImagesDrawnInThePenViolet) {
    const IconResource* icon = FindIcon(KalvexResources(), IDR_MAINFRAME);
    ASSERT_NE(icon, nullptr);
    {
        SCOPED_TRACE("32 x 32");
        ExpectWellFormed(icon->large, 32);
        EXPECT_TRUE(UsesColor(*icon, icon->large, kDrawingPenColor));
    }
    {
        SCOPED_TRACE("16 x 16");
        ExpectWellFormed(icon->small, 16);
        EXPECT_TRUE(UsesColor(*icon, icon->small, kDrawingPenColor));
    }
}

// The share of an image's square that its picture covers (alpha of 128 or more).
double CoveredShare(const QImage& image) {
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            opaque += qAlpha(image.pixel(x, y)) >= 128 ? 1 : 0;
        }
    }
    return static_cast<double>(opaque) / (image.width() * image.height());
}

// The sizes above 32 pixels come from the drawing: each the same picture, covering as much of
// its square as the 32-pixel image does of its own.
TEST(KalvexIconTest, DrawingGivesEverySizeAboveTheImages) {
    const IconResource* icon = FindIcon(KalvexResources(), IDR_MAINFRAME);
    ASSERT_NE(icon, nullptr);
    const IconImage images = IconImage::FromResource(*icon);
    ASSERT_EQ(images.drawn.size(), IconImage::kDrawnSizes.size()) << "the drawing is no SVG";
    const double covered = CoveredShare(images.large);
    for (std::size_t i = 0; i < images.drawn.size(); ++i) {
        const int size = IconImage::kDrawnSizes[i];
        SCOPED_TRACE(std::to_string(size) + " pixels");
        EXPECT_EQ(images.drawn[i].size(), QSize(size, size));
        EXPECT_NEAR(CoveredShare(images.drawn[i]), covered, 0.05);
    }
}

TEST(KalvexVersionTest, FileAndProductVersion) {
    const VersionResource& version = KalvexResources().version;
    EXPECT_EQ(version.fileVersion, (std::array<int, 4>{1, 0, 0, 1}));
    EXPECT_EQ(version.productVersion, (std::array<int, 4>{1, 0, 0, 1}));
}

}  // namespace
