/*
 * Checks how the starting language is chosen, how a choice is stored, and whether the shipped
 * language files are complete. The first tests fill a Store on a file in a temporary folder, hand
 * it to startLanguage with a device language, and compare only the icon label that comes back.
 * storeLanguage is checked from the other side: what it writes must lead a second store to the
 * same entry. The last test reads the real files, one for each entry of kLanguages, and measures
 * them against the English one and the key list.
 */
#include "localization/languages.h"
#include "localization/text_keys.h"
#include "runtime/storage/store.h"
#include "support/shipped_language_file.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

#include <vector>

namespace pawkeep::test {
namespace {

// Builds the list that startLanguage takes and keeps the order of kLanguages. That order matters:
// of two entries with one code the later can win, and a test below picks an entry by its index.
std::vector<LocLanguage> gameLanguages() {
    std::vector<LocLanguage> languages;
    languages.reserve(kLanguages.size());
    for (const LanguageEntry& entry : kLanguages) {
        languages.push_back({"", std::string(entry.iconLabel), std::string(entry.shortCode),
                             std::string(entry.longName)});
    }
    return languages;
}

TEST(StartLanguage, FollowsTheStoredChoiceThenTheDeviceThenTheFirst) {
    struct Case {
        std::optional<std::string> code;
        std::optional<std::string> flag;
        const char* device;
        const char* expected;
    };
    // Some rows show less obvious rules. A flag label that belongs to another code is ignored: DE
    // with fr gives de. An unknown stored code such as XX goes to en_us and does not fall back to
    // the device's de. A region does not count either: en-US gives en_uk.
    const std::vector<Case> cases = {
        // The stored choice decides, and its flag label tells entries of one code apart.
        {"AR", "es_ar", "de", "es_ar"},
        {"AR", "ar", "de", "ar"},
        {"EN", "en_us", "de", "en_us"},
        {"EN", "en_uk", "de", "en_uk"},
        // A store of older versions has no flag label: the later entry wins.
        {"AR", std::nullopt, "de", "ar"},
        {"EN", std::nullopt, "de", "en_uk"},
        {"ru", std::nullopt, "de", "ru"},
        {"DE", "fr", "ja", "de"},
        {"XX", std::nullopt, "de", "en_us"},
        // Without a stored code the device's language counts, and a stray flag label does not.
        {std::nullopt, std::nullopt, "en-US", "en_uk"},
        {std::nullopt, "en_us", "en", "en_uk"},
        {"", std::nullopt, "ar_EG", "ar"},
        {std::nullopt, std::nullopt, "pt-BR", "pt"},
        {std::nullopt, std::nullopt, "zh-CN", "zh"},
        {std::nullopt, std::nullopt, "eo", "en_us"},
    };
    const std::vector<LocLanguage> languages = gameLanguages();
    for (const Case& each : cases) {
        // A new folder for each case keeps the values of one case out of the next. It stands
        // before the store, so it is destroyed after it.
        TemporaryFolder folder;
        Store store(folder.path() / "localization.json", {});
        // An unset code writes nothing, so an absent key stays a different case from a stored
        // empty text.
        if (each.code) {
            store.setText("loc", *each.code);
        }
        if (each.flag) {
            store.setText("locFlag", *each.flag);
        }
        EXPECT_EQ(startLanguage(languages, store, each.device).iconLabel, each.expected)
            << each.code.value_or("none") << " " << each.flag.value_or("none") << " "
            << each.device;
    }
}

TEST(StartLanguage, TakesAStoredValueOfAnotherTypeForNone) {
    TemporaryFolder folder;
    Store store(folder.path() / "localization.json", {});
    store.setInt("loc", 7);
    store.setBool("locFlag", true);
    EXPECT_EQ(startLanguage(gameLanguages(), store, "ko").iconLabel, "ko");
}

TEST(StartLanguage, KeepsTheCodeAsItIsAndTheFlagBesideIt) {
    TemporaryFolder folder;
    Store store(folder.path() / "localization.json", {});
    const std::vector<LocLanguage> languages = gameLanguages();
    // Index 4 must be the es_ar entry. It shares the code AR with ar, which would win if the flag
    // label were lost.
    storeLanguage(languages[4], store);
    EXPECT_EQ(store.getText("loc"), "AR");
    EXPECT_EQ(store.getText("locFlag"), "es_ar");

    // The device says de here, so es_ar can only come from the stored pair.
    Store reopened(folder.path() / "localization.json", {});
    EXPECT_EQ(startLanguage(languages, reopened, "de").iconLabel, "es_ar");
}

TEST(ShippedLanguageFiles, HoldEveryKeyInTheirOwnWordsInTheStatedForm) {
    const auto english = ShippedLanguageFile("LocalizationGAMETITLE_", "EN").texts();
    for (const LanguageEntry& entry : kLanguages) {
        const std::string tag(entry.fileTag);
        const ShippedLanguageFile file("LocalizationGAMETITLE_", tag);
        // An ASSERT ends the whole test, so the languages after a failing one are not checked in
        // that run.
        ASSERT_FALSE(file.bytes.empty()) << tag;
        // These three bytes are the UTF-8 byte order mark.
        EXPECT_TRUE(file.bytes.starts_with("\xEF\xBB\xBF")) << tag;
        EXPECT_TRUE(file.bytes.ends_with("\r\n// end of document DO NOT REMOVE THAT LINE")) << tag;
        std::size_t bareLineEnds = 0;
        for (std::size_t at = file.bytes.find('\n'); at != std::string::npos;
             at = file.bytes.find('\n', at + 1)) {
            // The test for position 0 comes first, so that no byte before the start is read. In
            // "a\r\nb\n" only the second line end counts, which gives 1.
            bareLineEnds += at == 0 || file.bytes[at - 1] != '\r' ? 1 : 0;
        }
        EXPECT_EQ(bareLineEnds, 0U) << tag;

        const auto texts = file.texts();
        int likeEnglish = 0;
        for (std::string_view key : TextKeys::kAllKeys) {
            const auto text = texts.find(std::string(key));
            ASSERT_NE(text, texts.end()) << tag << " lacks " << key;
            EXPECT_FALSE(text->second.empty()) << tag << " " << key;
            EXPECT_THAT(text->second, testing::Not(testing::HasSubstr("!!!"))) << tag << " " << key;
            // The lookup in English throws if that file lacks the key, so a gap there also fails
            // the other languages.
            likeEnglish += text->second == english.at(std::string(key)) ? 1 : 0;
        }
        EXPECT_TRUE(texts.contains("IDS_TR_NETWORK_CONNECTION_FAILED")) << tag;
        // The one extra is the network key checked just above; a stray key in a file makes the
        // sizes differ.
        EXPECT_EQ(texts.size(), TextKeys::kAllKeys.size() + 1) << tag;
        // Names, "OK" and words that languages share may stand as in English; little else.
        if (tag != "EN" && tag != "UK") {
            EXPECT_LT(likeEnglish, 10) << tag;
        }
    }
}

} // namespace
} // namespace pawkeep::test
