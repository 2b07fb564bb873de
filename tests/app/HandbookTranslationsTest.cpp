#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "VersionText.h"

// Each language the program is translated into has its handbook, index.<language>.html beside
// the English one, which Help shows in that language. The program jumps to the handbook's
// sections by their ids and the contents link to them, so a translation keeps every id and
// link of the original, in its order; and it says the same version and licence.

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The values of the attribute `name` ("id", "href"), in the order they come; the attribute
// follows a space or a line break within its tag.
std::vector<std::string> AttributeValues(const std::string& html, const std::string& name) {
    const std::string opening = name + "=\"";
    std::vector<std::string> found;
    for (std::size_t at = html.find(opening); at != std::string::npos;
         at = html.find(opening, at + 1)) {
        if (at == 0 || std::isspace(static_cast<unsigned char>(html[at - 1])) == 0) {
            continue;
        }
        const std::size_t start = at + opening.size();
        found.push_back(html.substr(start, html.find('"', start) - start));
    }
    return found;
}

std::vector<std::string> Ids(const std::string& html) {
    return AttributeValues(html, "id");
}

std::vector<std::string> Links(const std::string& html) {
    return AttributeValues(html, "href");
}

// The languages of the program's translations: kalvex_<language>.ts.
std::vector<std::string> TranslatedLanguages() {
    std::vector<std::string> languages;
    for (const fs::directory_entry& entry : fs::directory_iterator(KALVEX_TRANSLATIONS_SOURCE)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("kalvex_") && name.ends_with(".ts")) {
            languages.push_back(name.substr(7, name.size() - 10));
        }
    }
    std::sort(languages.begin(), languages.end());
    return languages;
}

// The html element's lang: BCP 47, with a hyphen where the file name has an underscore.
std::string LangAttribute(std::string language) {
    std::replace(language.begin(), language.end(), '_', '-');
    return "<html lang=\"" + language + "\">";
}

class HandbookTranslation : public testing::TestWithParam<std::string> {
protected:
    const fs::path m_original = KALVEX_HANDBOOK;
    const fs::path m_translation =
        fs::path(KALVEX_HANDBOOK).parent_path() / ("index." + GetParam() + ".html");
};

TEST_P(HandbookTranslation, KeepsTheOriginalsSectionsLinksVersionAndLicence) {
    ASSERT_TRUE(fs::is_regular_file(m_translation)) << m_translation << " is missing";
    const std::string original = Read(m_original);
    const std::string translation = Read(m_translation);
    EXPECT_NE(translation.find(LangAttribute(GetParam())), std::string::npos)
        << "no " << LangAttribute(GetParam());
    EXPECT_EQ(Ids(original), Ids(translation));
    EXPECT_EQ(Links(original), Links(translation));
    for (const std::string& fact : {KalvexVersionText(), std::string("GPL-3.0-or-later")}) {
        EXPECT_NE(translation.find(fact), std::string::npos) << "no " << fact;
    }
}

INSTANTIATE_TEST_SUITE_P(, HandbookTranslation, testing::ValuesIn(TranslatedLanguages()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

}  // namespace
