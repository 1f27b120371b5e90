#include "localization/languages.h"
#include "publisher/localization/loc_velmora.h"
#include "runtime/storage/store.h"
#include "runtime/storage/stores.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

TEST(PublisherTexts, FollowTheStoredChoiceOrElseTheDevice) {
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

} // namespace
} // namespace pawkeep::test
