/*
 * Writes captions into text fields through LocalizationGAMETITLE and reads back the text, the
 * size, the line breaks and the position. Each Table is a running game in one language with one
 * text table, so several writes in a test meet the same remembered fields. The case mapping is
 * tested alone, without a game.
 */
#include "localization/localization.h"
#include "runtime/text/text_field.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

/// A field as a caption would have it: 200 by 60, 30 points.
Ref<TextField> captionField() {
    return make<TextField>(StyledText{.format = {.size = 30}}, Point{200, 60});
}

/// A text table in the language of that stored choice.
struct Table : TestGame {
    explicit Table(std::string_view language = "en")
        : TestGame({.language = std::string(language)}) {}

    // Creates the table at the first call and returns the same one afterwards. Tests that write a
    // field twice need this, since the table remembers a field's first key and middle.
    LocalizationGAMETITLE& table() {
        if (!table_) {
            table_ = std::make_unique<LocalizationGAMETITLE>();
        }
        return *table_;
    }

    // As a member of the derived struct it is destroyed before the TestGame base, while the game
    // still stands.
    std::unique_ptr<LocalizationGAMETITLE> table_;
};

TEST(TextCase, MapsEachCharacterWithoutChangingTheLength) {
    const std::pair<CaseMode, const char*> cases[] = {
        {CaseMode::caseNo, " more games\nfor you"},
        {CaseMode::caseUp, " MORE GAMES\nFOR YOU"},
        {CaseMode::caseLow, " more games\nfor you"},
        {CaseMode::caseUpFirst, " More games\nfor you"},
        {CaseMode::caseUpFirstAll, " More Games\nfor You"},
    };
    // The leading space and the line break are there on purpose. The first letter is found behind
    // the space, and caseUpFirstAll raises "Games" after a space but leaves "for" after a line
    // break as it is.
    for (const auto& [mode, expected] : cases) {
        EXPECT_EQ(withCase(" more games\nfor you", mode), expected) << static_cast<int>(mode);
    }
    // Accented letters take more than one byte in UTF-8, so a mapping byte by byte would miss
    // them.
    EXPECT_EQ(withCase("ÉCOLE straße", CaseMode::caseLow), "école straße");
    EXPECT_EQ(withCase("çok iyi", CaseMode::caseUpFirst), "Çok iyi");
}

TEST(TextTable, KeepsTheFirstKeyOfAFieldAndWritesAbsentKeysBetweenMarks) {
    Table game;
    const Ref<TextField> field = captionField();
    game.table().lcTxt(*field, TextKeys::IDS_TR_PLAY, 2, CaseMode::caseUp);
    EXPECT_EQ(field->text(), "PLAY");
    // The second key does not replace the first, so the field still says PLAY.
    game.table().lcTxt(*field, TextKeys::IDS_TR_NEXT, 2, CaseMode::caseUp);
    EXPECT_EQ(field->text(), "PLAY");

    const Ref<TextField> absent = captionField();
    game.table().lcTxt(*absent, "IDS_TR_NOWHERE");
    EXPECT_EQ(absent->text(), "!!!IDS_TR_NOWHERE!!!");
    // A single lcTxt call with an absent key logs this line twice.
    EXPECT_EQ(game.log.count("::getTxt text is absent: IDS_TR_NOWHERE"), 2);
}

TEST(TextTable, TriesOnePointAboveTheDesignAndShrinksSwedishFrenchAndPolishAfterwards) {
    // The design size is 30, so the first try is 31, and the short word fits at once. What is
    // missing from 31 is the language's own reduction: two points for Swedish, one for French and
    // Polish.
    const std::pair<const char*, double> cases[] = {{"en", 31}, {"sv", 29}, {"fr", 30}, {"pl", 30}};
    for (const auto& [language, size] : cases) {
        Table game(language);
        const Ref<TextField> field = captionField();
        game.table().lcTxt(*field, TextKeys::IDS_TR_OK, 1);
        EXPECT_EQ(field->textFormat().size, size) << language;
        EXPECT_EQ(field->textFormat().bold, true) << language;
    }
}

// Arabic and Thai lines stand far above and below their letters; the letters are what must fit.
TEST(TextTable, GivesAWordTheSameSizeInEveryScriptWhoseLettersFitTheBox) {
    for (const char* language : {"en", "ar", "th", "ru"}) {
        Table game(language);
        const Ref<TextField> field =
            make<TextField>(StyledText{.format = {.size = 21}}, Point{130, 36});
        game.table().lcTxt(*field, TextKeys::IDS_TR_EXIT, 2, CaseMode::caseUp);
        // 22 is the first size tried, one above 21, so no script had to shrink.
        EXPECT_EQ(field->textFormat().size, 22) << language << " \"" << field->text() << "\"";
    }
}

TEST(TextTable, BreaksALongTextIntoItsLinesAndGivesUpOnAWordThatNeverFits) {
    Table game;
    const Ref<TextField> two = make<TextField>(StyledText{.format = {.size = 30}}, Point{120, 80});
    game.table().writeInArea(*two, "more pet games", 2);
    EXPECT_THAT(two->text(), testing::HasSubstr("\n"));
    EXPECT_LE(two->numLines(), 2);
    // At least 5 pixels of the field's width must stay free beside the text.
    EXPECT_LE(two->textWidth() + 5, two->width());

    const Ref<TextField> narrow = make<TextField>(StyledText{.format = {.size = 30}}, Point{4, 80});
    // A box 4 wide holds no part of the word. Shrinking stops at 14, and the word stays whole with
    // no break put in.
    game.table().writeInArea(*narrow, "unbreakable", 1);
    EXPECT_EQ(narrow->text(), "unbreakable");
    EXPECT_EQ(narrow->textFormat().size, 14) << "legible, though it leaves its box";
}

TEST(TextTable, CentresAFieldOnItsFirstMiddleAtEveryRewrite) {
    Table game;
    const Ref<TextField> field = captionField();
    field->setY(100);
    // The field starts at 100 and is 60 high, so its middle is 130. The text's middle must land
    // there within one pixel.
    game.table().lcTxt(*field, TextKeys::IDS_TR_PLAY, 1);
    const double centred = field->y();
    EXPECT_NEAR(centred + TextField::kGutter + field->textHeight() / 2, 130, 1);
    // Moving the field must not move the middle: the rewrite uses the one remembered from the
    // first write and brings the field back from 400.
    field->setY(400);
    game.table().redrawTextFieldsText();
    EXPECT_DOUBLE_EQ(field->y(), centred);
}

} // namespace
} // namespace pawkeep::test
