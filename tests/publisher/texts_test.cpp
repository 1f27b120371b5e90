/*
 * Checks which language the publisher's texts appear in and whether each shipped language file is
 * whole. A case builds a fresh TestGame, may write a choice into its kLanguageStore, and only then
 * asks LocVELMORA::INS() for the current language and its texts. The last test also reads the
 * files directly and compares them with what the table returns.
 */
#include "localization/languages.h"
#include "publisher/localization/loc_velmora.h"
#include "runtime/storage/store.h"
#include "runtime/storage/stores.h"
#include "support/shipped_language_file.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace pawkeep::test {
namespace {

TEST(PublisherTexts, FollowTheStoredChoiceOrElseTheDevice) {
    // A stored code wins over the device's: "SV" on an English device gives sv. An unknown stored
    // code does not hand over to the device: "QQ" on a German one gives en_us, just as the unknown
    // device language "xx" does.
    const struct {
        const char* stored;
        const char* device;
        const char* flag;
        const char* moreGames;
    } cases[] = {
        {"", "en", "en_uk", "more games"}, {"", "ar", "ar", "المزيد من الألعاب "},
        {"", "pt_BR", "pt", "mais jogos"}, {"", "xx", "en_us", "more games"},
        {"SV", "en", "sv", "mer spel"},    {"QQ", "de", "en_us", "more games"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + "/" + c.device);
        TestGame game({.language = c.device});
        if (*c.stored != '\0') {
            game.runtime().stores().open(kLanguageStore).setText("loc", c.stored);
        }
        LocVELMORA& texts = LocVELMORA::INS();
        ASSERT_NE(texts.currentLanguage(), nullptr);
        EXPECT_EQ(texts.currentLanguage()->iconLabel, c.flag);
        EXPECT_EQ(texts.getTxt(LocVELMORA::IDS_TR_MORE_GAMES), c.moreGames);
    }
}

TEST(PublisherTexts, FallBackOnEnglishAndThenOnTheKey) {
    TestGame game({.language = "fr"});
    TextField field;
    LocVELMORA::INS().locText(field, "IDS_TR_NOWHERE", 1);
    EXPECT_EQ(field.text(), "!!!IDS_TR_NOWHERE!!!");
    LocVELMORA::INS().locText(field, LocVELMORA::IDS_TR_INSTALL, 1);
    EXPECT_EQ(field.text(), "!!!IDS_TR_NOWHERE!!!");
}

TEST(PublisherTexts, ShipEveryLanguageClosedAndReadWhole) {
    const std::string_view keys[] = {LocVELMORA::IDS_TR_MORE_GAMES, LocVELMORA::IDS_TR_NEW,
                                     LocVELMORA::IDS_TR_INSTALL};
    for (const LanguageEntry& entry : kLanguages) {
        SCOPED_TRACE(std::string(entry.fileTag));
        const ShippedLanguageFile file("LocVELMORA_", entry.fileTag);
        ASSERT_TRUE(file.bytes.starts_with("\xEF\xBB\xBF"));
        EXPECT_TRUE(file.bytes.ends_with("\r\n// end of document DO NOT REMOVE THAT LINE"));
        // Equal counts catch a line that ends in a bare line feed, as the file is expected to use
        // both characters at each line end.
        EXPECT_EQ(std::count(file.bytes.begin(), file.bytes.end(), '\n'),
                  std::count(file.bytes.begin(), file.bytes.end(), '\r'));
        const auto texts = file.texts();
        // Together with the search for each key below, the equal count proves that the file holds
        // no other key.
        ASSERT_EQ(texts.size(), std::size(keys));

        TestGame game;
        Store& store = game.runtime().stores().open(kLanguageStore);
        store.setText("loc", std::string(entry.shortCode));
        // The label is stored beside the code to pick this very entry; the assertion on iconLabel
        // stops the test before another entry's texts are compared.
        store.setText("locFlag", std::string(entry.iconLabel));
        LocVELMORA& table = LocVELMORA::INS();
        ASSERT_NE(table.currentLanguage(), nullptr);
        ASSERT_EQ(table.currentLanguage()->iconLabel, entry.iconLabel);
        for (std::string_view key : keys) {
            const auto text = texts.find(std::string(key));
            ASSERT_NE(text, texts.end()) << key;
            EXPECT_FALSE(text->second.empty()) << key;
            EXPECT_EQ(table.getTxt(key), text->second) << key;
        }
    }
}

} // namespace
} // namespace pawkeep::test
