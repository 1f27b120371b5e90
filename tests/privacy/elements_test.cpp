/*
 * Builds popups from script text on a PopupBench and checks the elements as a player would meet
 * them. show turns the text into elements, element finds one by name, and tap, press and frames
 * act on it, after which the test reads the element's own state or its text fields. The name's
 * prefix, such as btn_, txt_ or scroll_, goes with the element type asked for. A reference belongs
 * to the popup shown at that moment, so each case shows and looks up anew.
 */
#include "popup_bench.h"
#include "privacy/elements/orv_age_buttons.h"
#include "privacy/elements/orv_parents_task.h"
#include "privacy/elements/orv_pic_base.h"
#include "privacy/elements/orv_scroll.h"
#include "privacy/elements/orv_text.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

TEST(PopupButton, CentresItsBlackCaptionOnTheHoneyPicture) {
    PopupBench bench;
    bench.show("btn_ok:{ text:'OK' }");
    auto& button = bench.element<OrvButton>("btn_ok");
    const OrvText& caption = button.txt();
    EXPECT_EQ(caption.tf().text(), "OK");
    EXPECT_EQ(caption.format().size, 36);
    EXPECT_EQ(caption.format().color, 0U);
    EXPECT_EQ(caption.format().align, TextAlign::center);
    // The caption is centred by the width of the background picture, not by that of the whole
    // button.
    EXPECT_DOUBLE_EQ(caption.x(), (button.bg().artWidth() - caption.tf().width()) / 2);
    // The field is 10 higher than the text size: 36 gives 46 here, and 30 gives 40 in the next
    // test.
    EXPECT_DOUBLE_EQ(caption.tf().height(), 46);
}

TEST(PopupButton, PlacesACaptionOfAGivenSizeTwoPixelsHigher) {
    PopupBench bench;
    bench.show("btn_ok:{ bg.height:'100', textSize:'30' }");
    const OrvText& caption = bench.element<OrvButton>("btn_ok").txt();
    EXPECT_DOUBLE_EQ(caption.tf().height(), 40);
    // Plain centring would give (100 - 40) / 2 = 30; a caption with a given size sits 2 higher, at
    // 28.
    EXPECT_DOUBLE_EQ(caption.y(), 28);
}

TEST(PopupButton, TakesAPictureWithAnIconAndAnOutlinedCaption) {
    PopupBench bench;
    bench.show("btn_yes:{ bg.defPic:'BmpBtnYes', text:'Yes', txt.outlineColor:'0x5B3A29', "
               "txt.outlineWidth:'3' }");
    auto& button = bench.element<OrvButton>("btn_yes");
    const double honeyWidth = makeClip("BmpBtnHoney")->width();
    // The plain honey picture is the measure, so this picture has to be a wider one of its own.
    EXPECT_GT(button.bg().artWidth(), honeyWidth);
    const std::optional<TextOutline> outline = button.txt().tf().outline();
    // The outline is optional, and reading it below is only defined when it is there.
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->color, Color::rgb(0x5B3A29));
    EXPECT_DOUBLE_EQ(outline->width, 3);
    // A width of 0 takes the outline away altogether; it does not leave one of no width.
    button.txt().set("outlineWidth", 0);
    EXPECT_FALSE(button.txt().tf().outline());

    for (const char* name : {"BmpBtnYes", "BmpBtnNo", "BmpBtnPlay", "BmpBtnBack"}) {
        bench.show(std::string("pic_a:{ defPic:'") + name + "' }");
        EXPECT_GT(bench.element<OrvPicture>("pic_a").artWidth(), 0) << name;
    }
}

TEST(PopupPicture, TintsByItsColourAndShowsNothingForAnUnknownName) {
    PopupBench bench;
    bench.show("pic_a:{ defPic:'BmpFlagUp', color:'#FF9715' } pic_b:{ defPic:'BmpNone' } "
               "vec_c:{ width:'50' }");
    // Each colour part is divided by 255 and rounded to two decimals: 0x97 is 151, 151 / 255 =
    // 0.592, which gives 0.59, and 0x15 gives 0.08. The exact comparison holds only with that
    // rounding.
    const Color tint = bench.element("pic_a").tint();
    EXPECT_DOUBLE_EQ(tint.red, 1);
    EXPECT_DOUBLE_EQ(tint.green, 0.59);
    EXPECT_DOUBLE_EQ(tint.blue, 0.08);
    // An unknown picture name is no error: the element still gets its one child, but that sprite
    // is empty.
    EXPECT_EQ(bench.element<OrvPicture>("pic_b").numChildren(), 1);
    EXPECT_EQ(bench.element<OrvPicture>("pic_b").getChildAt(0).asSprite()->numChildren(), 0);
    // A vector element has no size until its clip comes; one given before stays for it.
    EXPECT_THROW(bench.element<OrvPicture>("vec_c").artWidth(), script::Failure);
    bench.element<OrvPicture>("vec_c").setDefPic("VecBgHoney");
    EXPECT_NEAR(bench.element<OrvPicture>("vec_c").artWidth(), 50, 0.01);
}

TEST(PopupText, TurnsItsOneLinkIntoWordsThatAPressReaches) {
    PopupBench bench;
    bench.show("txt_a:{ textSize:'30', text:'Read our <a color=0xFF9715 underline=1 "
               "onPress=[goto=privacy;]>privacy policy</a>.' } "
               "txt_b:{ text:'<a onPress=[goto=privacy;]>one</a> and <a>two</a>' }");
    auto& text = bench.element<OrvText>("txt_a");
    EXPECT_EQ(text.tf().text(), "Read our privacy policy.");
    // "Read our " has 9 characters, so index 9 is the first letter of the link, and index 3 below
    // lies in the plain words before it.
    const TextFormat link = text.tf().formatAt(9);
    EXPECT_EQ(link.color, 0xFF9715U);
    EXPECT_EQ(link.underline, true);
    EXPECT_NE(text.tf().formatAt(3).underline, true);
    // btn is the part that takes the press for the link, so it must exist before the tap.
    ASSERT_NE(text.btn(), nullptr);
    bench.tap(*text.btn());
    EXPECT_EQ(bench.host.privacyPages, 1);

    // A second link keeps its tags; a link that ends the text can still be pressed.
    EXPECT_EQ(bench.element<OrvText>("txt_b").tf().text(), "one and <a>two</a>");
    // The new text has a link of its own, so btn is asked for again and not kept from before.
    text.setText("Our <a onPress=[goto=privacy;]>rules</a>");
    bench.tap(*text.btn());
    EXPECT_EQ(bench.host.privacyPages, 2);
}

TEST(BirthYearWheel, BringsItsStartingYearToTheMiddleFirstAndStopsAtThisYear) {
    PopupBench bench;
    bench.show("scroll_year:{ }");
    auto& wheel = bench.element<OrvScroll>("scroll_year");
    // Reads the field anew at each call, because a step rewrites it. It holds three lines, with
    // the chosen year in the middle.
    const auto lines = [&] { return wheel.child<TextField>("wheel.txt").text(); };
    const int latest = latestYear();
    EXPECT_EQ(wheel.userAge(), 18);
    // Until the first step the middle shows dashes between the starting year and the one after it.
    // With 2024 as the latest year that is 2006, ---, 2007.
    EXPECT_EQ(lines(),
              std::to_string(latest - 18) + "\n---\n" + std::to_string(latest - 17) + "\n");

    // The first step only brings the starting year to the middle and does not count back. With
    // 2024 as the latest year the lines become 2005, 2006, 2007.
    wheel.step(-1);
    EXPECT_EQ(wheel.yearUser(), latest - 18);
    EXPECT_TRUE(wheel.yearMoved());
    EXPECT_EQ(lines(), std::to_string(latest - 19) + "\n" + std::to_string(latest - 18) + "\n" +
                           std::to_string(latest - 17) + "\n");
    // The starting year is now the latest one. A step forward ends with it in the middle and an
    // empty line below, since no later year is offered.
    wheel.set("ageAdult", 0);
    wheel.step(1);
    EXPECT_EQ(wheel.userAge(), 0);
    EXPECT_EQ(lines(), std::to_string(latest - 1) + "\n" + std::to_string(latest) + "\n\n");
}

TEST(BirthYearWheel, StepsOnceAtAPressAndEveryEighthFrameWhileHeld) {
    PopupBench bench;
    bench.show("scroll_year:{ ageAdult:'16' }");
    auto& wheel = bench.element<OrvScroll>("scroll_year");
    const int start = wheel.yearUser();
    bench.press(bench.reach(wheel.child("wheel.btnUp")));
    std::vector<int> years;
    // Frames run one at a time, and frame n is kept at index n - 1, so years[7] belongs to the
    // eighth frame and years[15] to the sixteenth.
    for (int frame = 1; frame <= 16; ++frame) {
        bench.frames(1);
        years.push_back(wheel.yearUser());
    }
    bench.release(bench.reach(wheel.child("wheel.btnUp")));
    // The press brings the start to the middle; the eighth and sixteenth frames step.
    EXPECT_EQ(years[6], start);
    EXPECT_EQ(years[7], start - 1);
    EXPECT_EQ(years[15], start - 2);
}

// One run of a keypad: the prefix picks its kind, keys are the names of the buttons tapped in
// order, and the rest is what must stand afterwards. An age of 0 also stands for nothing entered.
struct KeyCase {
    const char* prefix;
    std::vector<const char*> keys;
    const char* shown;
    int age;
    int correct;
};

TEST(AgeKeypads, CheckTheRangeOfWhatIsEntered) {
    // agebtns9 collects at most two digits, so after 4 and 2 the 7 is not taken, and bb removes
    // the last digit. agebtns20 takes a whole age at one tap: b1 means "18+" and 18, b19 gives a 0
    // that is out of range, and bb empties the field.
    const KeyCase cases[] = {
        {"agebtns9", {"b0", "b5"}, "05", 5, 1},        {"agebtns9", {"b0"}, "0", 0, 0},
        {"agebtns9", {"b4", "b2", "b7"}, "42", 42, 1}, {"agebtns9", {"b4", "b2", "bb"}, "4", 4, 1},
        {"agebtns20", {"b1"}, "18+", 18, 1},           {"agebtns20", {"b19"}, "0", 0, 0},
        {"agebtns20", {"b14", "bb"}, "", 0, 0},
    };
    for (const KeyCase& entry : cases) {
        PopupBench bench;
        const std::string name = std::string(entry.prefix) + "_age";
        // One side is made a std::string because comparing two char pointers would compare
        // addresses, not letters.
        const std::string art = entry.prefix == std::string("agebtns9") ? "McAge9" : "McAge20";
        // The expected colour comes from a fresh clip of the same artwork, so the test still holds
        // when the artwork changes its colour.
        const std::optional<std::uint32_t> artColor =
            makeClip(art)->child<TextField>("txt_age").textFormat().color;
        bench.show(name + ":{ }");
        auto& keypad = bench.element<OrvAgeButtons>(name);
        for (const char* key : entry.keys) {
            bench.tap(keypad.child(std::string("keys.") + key));
        }
        const TextField& shown = keypad.child<TextField>("keys.txt_age");
        EXPECT_EQ(shown.text(), entry.shown) << name;
        EXPECT_EQ(keypad.userAge(), entry.age) << name << " " << entry.shown;
        EXPECT_EQ(keypad.correctValue(), entry.correct) << name << " " << entry.shown;
        // An empty field is not correct either, but it is not marked red; only a shown value out
        // of range is.
        const bool red = !std::string(entry.shown).empty() && entry.correct == 0;
        // A possible age keeps the colour that the artwork gives it.
        EXPECT_EQ(shown.textFormat().color, red ? 0xFF0000U : artColor) << entry.shown;
    }
}

// Finds the first button whose number is the result, or the first whose number is not. With a
// result of 24 and buttons 24 and 31, right gives the first and wrong the second. Call it again
// before each tap, because a wrong answer brings another task with other numbers.
MovieClip& answerButton(OrvParentsTask& task, bool right) {
    for (int n = 0; n < OrvParentsTask::kAnswers; ++n) {
        MovieClip& button = task.child("task.b" + std::to_string(n));
        if ((button.child<TextField>("txt").text() == std::to_string(task.result())) == right) {
            return button;
        }
    }
    throw std::runtime_error("no such answer");
}

TEST(ParentalTask, GivesAnotherTaskAfterAWrongAnswerAndStopsAfterTwo) {
    PopupBench bench;
    bench.show("prtask_a:{ }");
    auto& task = bench.element<OrvParentsTask>("prtask_a");
    // The states run from -1, not answered, to 2 after one wrong answer and 3 after the second; 1
    // means solved.
    EXPECT_EQ(task.state(), -1);
    bench.tap(answerButton(task, false));
    EXPECT_EQ(task.state(), 2);
    EXPECT_TRUE(task.child<TextField>("task.txt_wrong").visible());
    bench.tap(answerButton(task, false));
    EXPECT_EQ(task.state(), 3);
    // Two wrong answers do not lock the buttons: a right one still takes the state from 3 to 1.
    bench.tap(answerButton(task, true));
    EXPECT_EQ(task.state(), 1);
}

TEST(ParentalTask, AsksForTheMissingPartOfASubtraction) {
    PopupBench bench;
    bench.show("prtask_a:{ version:'2' }");
    auto& task = bench.element<OrvParentsTask>("prtask_a");
    const std::string sum = task.child<TextField>("task.txt_task").text();
    int left = 0;
    int difference = 0;
    // Both numbers must be read before they are used. In "57 - X = 20" they are 57 and 20, and the
    // answer is 37.
    ASSERT_EQ(std::sscanf(sum.c_str(), "%d - X = %d", &left, &difference), 2) << sum;
    EXPECT_EQ(left - difference, task.result());
    EXPECT_GE(task.result(), 11);
    EXPECT_LE(task.result(), 60);
    EXPECT_EQ(task.child<TextField>("task.txt_X").text(), "X=?");
    bench.tap(answerButton(task, true));
    EXPECT_EQ(task.state(), 1);
}

} // namespace
} // namespace pawkeep::test

namespace pawkeep::test {
namespace {

// Each kind on the popup's panel, where a finger can reach it.
TEST(PopupKinds, StandOnThePanelWithinReach) {
    // Each pair holds a name for the kept picture and the script text of the elements, which is
    // appended to the common panel and title below.
    const std::pair<const char*, const char*> kinds[] = {
        {"wheel", "scroll_a:{ x:'-80', y:'20' }"},
        {"one-tap", "agebtns20_a:{ x:'0', y:'40' }"},
        {"keypad", "agebtns9_a:{ x:'0', y:'40' }"},
        {"task", "prtask_a:{ x:'0', y:'30' }"},
        {"texts", "txt_a:{ text:'Read our <a color=0x2F7FC0 underline=1 onPress=[goto=privacy;]>"
                  "privacy policy</a>', textSize:'30', width:'600', height:'50', x:'-300', "
                  "y:'-60', align:'center' } pic_a:{ defPic:'BmpFlagUp', x:'-300', y:'40' } "
                  "vec_a:{ defPic:'VecBgBlue', x:'-180', y:'40', scale:'0.6' } "
                  "btn_a:{ text:'OK', textColor:'0x5B3A29', color:'#7FD6A4', x:'60', y:'80' }"},
    };
    for (const auto& [kind, element] : kinds) {
        PopupBench bench;
        bench.ctrl->setScale(1);
        bench.show("pic_bg:{ defPic:'BmpBgHoney', x:'-440', y:'-290' } txt_title:{ "
                   "text:'A popup', textSize:'44', align:'center', width:'600', height:'66', "
                   "x:'-300', y:'-262' } " +
                   std::string(element));
        // The picture is kept before the checks, so it is there to look at when one of them fails.
        bench.keepPicture(std::string("consent-kind-") + kind);
        // Texts take no pointer, and the panel lies under everything.
        for (const auto& child : bench.ctrl->curPopUp().children()) {
            if (!child->name().starts_with("txt_") && child->name() != "pic_bg") {
                // Only the throw matters: reach throws when no pointer can get to the element, and
                // the point it returns is not used.
                EXPECT_NO_THROW(bench.reach(*child)) << kind << " " << child->name();
            }
        }
    }
}

} // namespace
} // namespace pawkeep::test
