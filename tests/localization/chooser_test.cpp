/*
 * Exercises the language chooser on a test stage. Adding a language only notes it; its button is
 * made later, in idle work or by the time the list is opened, so the tests open the list before
 * they measure or inspect buttons. The last test covers the helper that turns a clip into a
 * button.
 */
#include "localization/mc_combo_box.h"
#include "runtime/time/idle_work.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

/// A table with no languages of its own, to which the chooser reports.
struct BareTable : TextTable {};

/// A language's button, in the chooser's list.
const MovieClip* buttonOf(const McComboBox& chooser, const std::string& flag) {
    // The buttons sit one level down, in a sprite among the chooser's children. Null means that
    // the button has not been made yet or that the language was never added.
    for (const Ref<DisplayObject>& each : chooser.children()) {
        if (const auto* list = dynamic_cast<const Sprite*>(each.get())) {
            if (const auto* button = list->find<MovieClip>(flag)) {
                return button;
            }
        }
    }
    return nullptr;
}

LocLanguage language(const std::string& flag) {
    return {"", flag, "XX", flag + " name"};
}

/// Puts the chooser on the stage and opens its list, as a pointer that comes over it does.
void open(TestGame& game, McComboBox& chooser) {
    game.stage().addChild(chooser);
    chooser.dispatchEvent(MouseEvent::MOUSE_MOVE);
    game.frames(1);
}

TEST(Chooser, MakesItsButtonsWhileIdleAndLaysThemOutUpwardsTwoARowFromTheLeft) {
    TestGame game;
    BareTable table;
    const Ref<McComboBox> chooser = make<McComboBox>(
        table, [](const LocLanguage&) {}, 2, MenuAlignment::menuAlignmentLeft);
    for (const char* flag : {"en_us", "en_uk", "ru", "fr", "es_ar", "es_mx", "br", "pt", "nl",
                             "zh",    "de",    "es", "it", "ja",    "pl",    "sv", "tr", "ko",
                             "ar",    "ms",    "th", "da", "fi",    "hu",    "nb", "hi", "cs"}) {
        chooser->addLang(language(flag));
    }
    // Three pieces of idle work make the first three buttons, up to ru, and leave the fourth, fr,
    // for later.
    for (int piece = 0; piece < 3; ++piece) {
        runtime().idle().runNext();
    }
    EXPECT_NE(buttonOf(*chooser, "ru"), nullptr);
    EXPECT_EQ(buttonOf(*chooser, "fr"), nullptr) << "one button a piece of idle work";
    open(game, *chooser);
    const auto at = [&](const char* flag) {
        const DisplayObject* button = buttonOf(*chooser, flag);
        // A missing button gives a point that matches no expected place, so the check fails
        // without following a null pointer.
        return button != nullptr ? Point{button->x(), button->y()} : Point{-1, -1};
    };
    const double width = buttonOf(*chooser, "en_us")->width();
    EXPECT_EQ(at("en_us"), (Point{0, -26}));
    EXPECT_EQ(at("en_uk"), (Point{width, -26}));
    EXPECT_EQ(at("ru"), (Point{0, -49}));
    // The last of 27 languages has index 26: at two a row that is row 13, column 0, so y is -26 -
    // 299 = -325. Each row stands 23 above the one before.
    EXPECT_EQ(at("cs"), (Point{0, -26 - 13 * 23}));
}

TEST(Chooser, ShowsTheSpareFlagForALanguageWithoutOneAndKeepsItsOwnFlag) {
    TestGame game;
    BareTable table;
    const Ref<McComboBox> chooser = make<McComboBox>(
        table, [](const LocLanguage&) {}, 3, MenuAlignment::menuAlignmentCenter);
    chooser->addLang(language("de"));
    chooser->addLang(language("xx"));
    open(game, *chooser);
    EXPECT_EQ(buttonOf(*chooser, "xx")->child("flag").currentLabel(), "gg");
    EXPECT_EQ(game.log.count("the flag clip is missing: xx"), 1);

    chooser->redrawChosenLang(language("de"));
    // A chosen language without a flag of its own changes the text but leaves the flag of the
    // language before it. The text is the name in capitals.
    chooser->redrawChosenLang(language("xx"));
    EXPECT_EQ(chooser->child("flag").currentLabel(), "de");
    EXPECT_EQ(chooser->child<TextField>("txt").text(), "XX NAME");
}

TEST(Chooser, TurnsAClipOfTwoFramesIntoAButtonThatLightsUnderThePointer) {
    TestGame game;
    const Ref<MovieClip> clip = makeClip("LocBtnMc");
    TextTable::mcToBtn(*clip);
    // The second call checks that a clip made into a button twice still answers the pointer as
    // before.
    TextTable::mcToBtn(*clip);
    EXPECT_TRUE(clip->buttonMode());
    EXPECT_FALSE(clip->mouseChildren());
    clip->dispatchEvent(MouseEvent::MOUSE_OVER);
    EXPECT_EQ(clip->currentFrame(), 2);
    clip->dispatchEvent(MouseEvent::MOUSE_OUT);
    EXPECT_EQ(clip->currentFrame(), 1);
}

} // namespace
} // namespace pawkeep::test
