// Every text that a user can see has its English, Chinese and traditional Chinese forms.

#include "application/AppTest.h"
#include "engine/io/Files.h"
#include "engine/io/Localization.h"
#include "engine/widgets/text/Text.h"

#include <filesystem>
#include <regex>
#include <set>

namespace mavu {
namespace {

bool hasChinese(std::string_view text) {
    // Any character of the main CJK block is three bytes from E4 80 80 (U+4E00) to E9 BF BF (U+9FFF).
    return std::ranges::any_of(text, [](char c) { return uint8_t(c) >= 0xE4 && uint8_t(c) <= 0xE9; });
}

/// Sizes, ratios and names of formats read the same in every language.
bool needsTranslation(std::string_view label) {
    return hasChinese(label) || std::ranges::any_of(label, [](char c) { return c >= 'a' && c <= 'z'; });
}

/// The keys that lack an entry in any of the three languages.
std::set<std::string> untranslated(const std::set<std::string>& keys) {
    std::set<std::string> missing;
    for (const std::string& key : keys)
        if (!Localization::find(key)) missing.insert(key);
    return missing;
}

/// The text of a C++ string literal, with its escapes undone.
std::string unescape(std::string_view literal) {
    std::string text;
    for (size_t i = 0; i < literal.size(); ++i) {
        if (literal[i] != '\\' || i + 1 == literal.size()) {
            text += literal[i];
            continue;
        }
        const char next = literal[++i];
        text += next == 'n' ? '\n' : next == 't' ? '\t' : next;
    }
    return text;
}

/// Whole Chinese texts written in the program's code. Log lines, which a user sees only in the log view, and pieces
/// put together with other text are left out.
std::set<std::string> textsInCode() {
    static const std::regex literal(R"re((R"\((.*?)\)")|"((?:\\.|[^"\\])*)")re");
    static const std::regex logCall(R"((Log::|failedIf|FAILED_IF|logError|logWarning|warn\())");
    std::set<std::string> texts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(MAVU_SOURCE "/src")) {
        const std::string extension = entry.path().extension();
        if (extension != ".cpp" && extension != ".h") continue;
        for (const std::string& line : Files::readLines(entry.path())) {
            const std::string code = line.substr(0, line.find("// "));
            if (!hasChinese(code) || std::regex_search(code, logCall)) continue;
            for (std::sregex_iterator m(code.begin(), code.end(), literal), end; m != end; ++m) {
                const std::string text = (*m)[2].matched ? (*m)[2].str() : unescape((*m)[3].str());
                const size_t after = m->position() + m->length();
                const bool joined = code.find_first_not_of(' ', after) != std::string::npos &&
                                    code[code.find_first_not_of(' ', after)] == '+';
                const bool joinedBefore = m->position() > 1 &&
                                          code.find_last_not_of(' ', m->position() - 1) != std::string::npos &&
                                          code[code.find_last_not_of(' ', m->position() - 1)] == '+';
                if (hasChinese(text) && !joined && !joinedBefore) texts.insert(text);
            }
        }
    }
    return texts;
}

class ShownTexts : public AppTest {};

TEST_F(ShownTexts, EveryLabelOfEveryScreenAndTemplateHasItsThreeLanguages) {
    std::set<std::string> labels;
    for (const auto& root : SceneObject::roots())
        for (const auto& text : root->getAllInChildren<Text>(Inactive::Include))
            if (needsTranslation(text->label())) labels.insert(text->label());
    ASSERT_GT(labels.size(), 200u) << "the screens were not loaded";

    for (const std::string language : {"English", "TChinese", "Chinese"}) {
        Localization::setLanguage(language);
        EXPECT_EQ(untranslated(labels), std::set<std::string>{}) << language;
    }
}

TEST_F(ShownTexts, EveryChineseTextOfTheCodeHasItsThreeLanguages) {
    const std::set<std::string> texts = textsInCode();
    ASSERT_GT(texts.size(), 50u);
    for (const std::string language : {"English", "TChinese", "Chinese"}) {
        Localization::setLanguage(language);
        EXPECT_EQ(untranslated(texts), std::set<std::string>{}) << language;
    }
}

}  // namespace
}  // namespace mavu
