/*
 * Drives a text field on a test stage through measuring, wrapping, glyph coverage, HTML and links.
 * Most checks compare two measurements of the same field instead of fixed pixel widths, so they
 * rest on proportions and not on a font's exact metrics. Character indices count characters of the
 * shown text, not bytes or HTML source.
 */
#include "graphics/text_layout.h"
#include "runtime/text/text_field.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace pawkeep {
namespace {

struct Text : testing::Test {
    Text() { field.setTextFormat({.size = 30}); }

    // Declared before the field, whose initializer already needs the game's stage.
    test::TestGame game;
    TextField& field = game.stage().addChild(make<TextField>(StyledText{}, Point{400, 100}));
};

TEST_F(Text, IsMeasuredAtItsFormatsAndBrokenOnlyWhenItWraps) {
    field.setText("one two three four five six seven eight");
    const double width = field.textWidth();
    EXPECT_GT(width, 400);
    field.setTextFormat({.size = 15});
    EXPECT_NEAR(field.textWidth(), width / 2, 1);
    field.setTextFormat({.size = 60}, 0, 3);
    // Characters 0 and 6 are both the letter 'o', now at sizes 60 and 15. The true ratio is about
    // 4, so 3 leaves room for rounding.
    EXPECT_GT(field.getCharBoundaries(0)->width, 3 * field.getCharBoundaries(6)->width);

    field.setTextFormat({.size = 30});
    field.setWordWrap(true);
    EXPECT_EQ(field.numLines(), 2);
    EXPECT_LE(field.textWidth(), 400);
    // A size below the range is raised to 1, not refused.
    field.setTextFormat({.size = -5});
    EXPECT_EQ(field.textFormat().size, 1);
}

// A consent server's script sets outlines; one as wide as it likes would hold a frame for minutes.
TEST_F(Text, AnOutlineIsNoWiderThanAnyGlyph) {
    const StyledText outlined{.text = "OK", .format = {.size = 30}, .outline = TextOutline{}};
    const auto boundsWithOutline = [&](double width) {
        StyledText text = outlined;
        text.outline->width = width;
        return TextLayout::make(text)->bounds();
    };
    EXPECT_GT(boundsWithOutline(3).width, boundsWithOutline(0).width);
    // Allows the outline 100 on each side, and 1 more for rounding.
    EXPECT_LT(boundsWithOutline(1e12).width, boundsWithOutline(0).width + 2 * 100 + 1);
}

TEST_F(Text, EveryScriptHasItsGlyphsAndArabicJoinsFromTheRight) {
    for (const char* words :
         {"Привет", "हिन्दी", "ภาษาไทย", "简体中文", "ゲームを続ける", "한국어", "العربية"}) {
        field.setText(words);
        EXPECT_EQ(field.missingGlyphs(), 0) << words;
    }
    // The Arabic word was set last and has seven letters. Its first letter stands furthest right,
    // and index 7, just past the end, has no boundaries.
    EXPECT_GT(field.getCharBoundaries(0)->x, field.getCharBoundaries(6)->x);
    EXPECT_FALSE(field.getCharBoundaries(7));
    field.setText("ب");
    const double alone = field.textWidth();
    field.setText("ببب");
    // Three unjoined letters would take about three times the width of one; the joined forms are
    // narrower.
    EXPECT_LT(field.textWidth(), 2.5 * alone);
}

TEST_F(Text, HtmlOfAnyQualityBecomesText) {
    const std::pair<const char*, const char*> cases[]{
        {"<head><title>no</title></head><h1>A</h1>\n <p>b  &amp;\n c<br/>d</p>", "A\n\nb & c\nd"},
        {"<ul><li>a</li><li>&#233;&#x41;</li></ul>", "• a\n• éA"},
        {"a <!-- <b> --> & b</i> &nope; <b", "a & b &nope;"},
        {"\xFF<>&#0;", "\uFFFD&#0;"}};
    // Unknown entities and &#0; stay as written, comments and stray closing tags vanish, an
    // unfinished tag at the end is dropped, and a byte that is not UTF-8 becomes U+FFFD.
    for (const auto& [html, text] : cases) {
        field.setHtmlText(html);
        EXPECT_EQ(field.text(), text);
    }
}

TEST_F(Text, ALinkIsStyledAndOpensAtAClick) {
    field.setStyleSheet({{"a", {.color = 0xFF9715, .bold = true}}});
    field.setHtmlText("Lé <a href='https://example.org/?a=1&amp;b=2'>policy</a>.");
    // The text reads "Lé policy.", where é is one character: index 3 is the 'p' that opens the
    // link and index 9 the full stop after it.
    EXPECT_EQ(field.formatAt(3).color, 0xFF9715);
    EXPECT_EQ(field.formatAt(9).color, 0);

    // The first tap lands on plain text and must open nothing, so the list below holds one link,
    // with its &amp; decoded.
    game.tap(field.getCharBoundaries(1)->center());
    game.tap(field.getCharBoundaries(3)->center());

    EXPECT_THAT(game.system().openedLinks(), testing::ElementsAre("https://example.org/?a=1&b=2"));
}

} // namespace
} // namespace pawkeep
