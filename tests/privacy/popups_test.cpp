/*
 * Feeds scripts to the consent popup interpreter and checks what it builds, stores and tells its
 * host. A test parses a script through PopupBench and then reads the current popup's children, the
 * stored values and the host's counters. Elements and their start commands are done when the parse
 * returns; frame commands and the check for a dead end need frames to pass first. A goto can
 * replace or close the popup in the middle of this, and several tests pin down what is left
 * afterwards.
 */
#include "popup_bench.h"
#include "privacy/elements/orv_text.h"

#include <gmock/gmock.h>

#include <functional>

namespace pawkeep::test {
namespace {

using testing::ElementsAre;

// The stage that the fit test measures against. PopupBench gives the interpreter the same
// proportion, 1280 / 768, as aspectStageWH.
constexpr double kStageWidth = 1280;
constexpr double kStageHeight = 768;

// Names come in display order with duplicates kept, so a comparison shows both the build order and
// elements that a lookup by name would hide.
std::vector<std::string> childNames(const Sprite& sprite) {
    std::vector<std::string> names;
    for (const auto& child : sprite.children()) {
        names.push_back(child->name());
    }
    return names;
}

// Both elements named btn_a stay in the popup, but the lookup finds the later one, hence "Two".
// The unknown parameter is logged and does not stop the building.
TEST(ConsentPopups, BuildElementsInTextOrderAndLetTheLastOfANameTakeIt) {
    PopupBench bench;
    bench.show("btn_a:{ text:'One', nosuch:'1' } pic_b:{ defPic:'BmpFlagUp' } "
               "txt_c:{ text:'Hi' } btn_a:{ text:'Two' }");
    EXPECT_THAT(childNames(bench.ctrl->curPopUp()),
                ElementsAre("btn_a", "pic_b", "txt_c", "btn_a"));
    EXPECT_EQ(bench.element<OrvButton>("btn_a").txt().tf().text(), "Two");
    EXPECT_GT(bench.log.count("\t!!!\t[CtrlEU]:no parameter in element 'btn_a'->nosuch"), 0);
    EXPECT_TRUE(bench.ctrl->showingPopup());
}

// The start command of ctrl_a names txt_b before that element exists. The assignment is lost
// without ending the run, since int_seen is still set, and txt_b then takes the text of its own
// parameter.
TEST(ConsentPopups, RunAnElementsStartTextBeforeTheElementsAfterItExist) {
    PopupBench bench;
    bench.show("ctrl_a:{ onStart:'txt_b.text=str_early; int_seen=1;' } txt_b:{ text:'Late' }");
    EXPECT_EQ(bench.ctrl->getVal("int_seen"), ConsentValue(1));
    EXPECT_EQ(bench.element<OrvText>("txt_b").tf().text(), "Late");
}

TEST(ConsentPopups, CloseAtGotoGameAndComeBackFromTheConsentButton) {
    PopupBench bench;
    bench.ctrl->parse("popup_group:{ popup_a:{ ctrl_tick:{ onEf:'int_ticks=ctrl_tick.x; "
                      "ctrl_tick.x=int_ticks; goto=game;' } } popup_parents_flag:{ btn_x:{ } } }");
    // The frame command would run again on the second frame if the popup were still alive, so a
    // count of exactly one shows that goto=game ended it.
    bench.frames(2);
    EXPECT_EQ(bench.host.formsClosed, 1);
    EXPECT_FALSE(bench.ctrl->showingPopup());
    EXPECT_EQ(bench.ctrl->curPopUp().numChildren(), 0);
    EXPECT_EQ(bench.ctrl->getVal("int_callback"), ConsentValue(1));

    bench.ctrl->showSettings();
    EXPECT_TRUE(bench.ctrl->showingPopup());
    EXPECT_EQ(bench.ctrl->getVal("int_from_menu"), ConsentValue(1));
    // Only popup_parents_flag holds a btn_x, so finding it tells which popup showSettings opened.
    EXPECT_NO_THROW(bench.element("btn_x"));

    // With this value at 1 the same call goes to the host's consent form; the call before it,
    // without the value, showed the script's own popup.
    bench.ctrl->setVal("int_fundingchoice", 1);
    bench.ctrl->showSettings();
    EXPECT_EQ(bench.host.consentForms, 1);
}

TEST(ConsentPopups, ShowNoShadeForTheDefaultScript) {
    PopupBench bench;
    bench.ctrl->parse(CtrlEU::kDefaultScript);
    EXPECT_FALSE(bench.ctrl->showingPopup());
    // No frame has run yet: the default script closes its forms during the parse itself.
    EXPECT_EQ(bench.host.formsClosed, 1);
    EXPECT_EQ(bench.ctrl->btnMainConsent().scaleX(), 0);
    for (const char* name : {"int_coppa", "int_coppa_wr", "int_coppa_eu", "int_fundingchoice",
                             "int_skip_fundingchoice"}) {
        EXPECT_EQ(bench.ctrl->getVal(name), ConsentValue(1)) << name;
    }
    EXPECT_TRUE(isUnset(bench.ctrl->getVal("int_agree")));
    // The exact total makes the test fail when the script sets a value more or fewer, even one
    // that is not named above.
    EXPECT_EQ(bench.ctrl->values().entries().size(), 11U);
}

// The height takes the host's scale of 1.19 and the width is corrected for the screen: 1.19 *
// (1280 / 768) / (1920 / 1080) = 1.115625. A second script must start from the same scale;
// multiplying again would give 1.19 * 1.19 = 1.4161.
TEST(ConsentPopups, FitTheScreenOnceWhateverTheNumberOfScripts) {
    PopupBench bench({.size = WindowSize{1920, 1080}});
    bench.show("ctrl_a:{ }");
    EXPECT_DOUBLE_EQ(bench.ctrl->curPopUp().scaleY(), 1.19);
    EXPECT_DOUBLE_EQ(bench.ctrl->curPopUp().scaleX(), 1.115625);
    bench.show("ctrl_a:{ }");
    EXPECT_DOUBLE_EQ(bench.ctrl->curPopUp().scaleY(), 1.19);
}

// From 4:3 to 21:9 a card as wide as the local server's stays whole on the stage, undistorted.
TEST(ConsentPopups, FitWholeOnScreensFromFourByThreeToTwentyOneByNine) {
    for (const WindowSize size : {WindowSize{1024, 768}, WindowSize{1280, 800},
                                  WindowSize{1280, 768}, WindowSize{2560, 1080}}) {
        PopupBench bench({.size = size});
        // The card hangs from a negative corner, so it reaches to the left of and above the
        // popup's origin and all four edges need checking.
        bench.show("pic_bg:{ defPic:'BmpBgHoney', x:'-440', y:'-290' }");
        const OrvPopup& popup = bench.ctrl->curPopUp();
        const Rect card = bench.element("pic_bg").stageBounds();
        const std::string where = std::to_string(size.width) + "x" + std::to_string(size.height);
        // Not shrunk more than a 4:3 screen needs.
        EXPECT_GT(card.height, 0.7 * kStageHeight) << where;
        EXPECT_GE(card.x, 0) << where;
        EXPECT_LE(card.x + card.width, kStageWidth) << where;
        EXPECT_GE(card.y, 0) << where;
        EXPECT_LE(card.y + card.height, kStageHeight) << where;
        const double screenAspect = static_cast<double>(size.width) / size.height;
        // The width scale makes up for a stage stretched to the screen. At 1024x768 the ratio is
        // 1.6667 / 1.3333 = 1.25, so a height scale of 1.19 would ask for a width scale of 1.4875;
        // at 2560x1080 it is about 0.70.
        EXPECT_DOUBLE_EQ(popup.scaleX() / popup.scaleY(), bench.ctrl->aspectStageWH / screenAspect)
            << where;
    }
}

// A press that leads nowhere must not leave the child on a dead screen.
TEST(ConsentPopups, ReportADeadEndWhenAGotoFindsNoPopup) {
    PopupBench bench;
    bench.show("btn_go:{ onPress:'goto=popup_none;' }");
    bench.tap(bench.element("btn_go"));
    EXPECT_EQ(bench.host.deadEnds, 1);
    EXPECT_GT(bench.log.count("\t!!!\t[CtrlEU]:findBody >> no key in arr popup_none"), 0);
}

// Once its elements are made and their start commands have run, a popup must offer a way on.
TEST(ConsentPopups, ReportOnceAPopupThatOffersNothingToPress) {
    // One popup's element groups, as show() takes them, and the number of dead ends that the host
    // should hear of.
    struct Case {
        const char* elements;
        int deadEnds;
    };
    for (const Case& popup : {
             // An element of no known kind after a text ends the building.
             Case{"txt_a:{ text:'Hello', x:'0', y:'0' } zzz_b:{ x:'0' }", 1},
             // Gotos that recurse past the depth guard leave one invisible element.
             Case{"ctrl_a:{ onStart:'goto=popup_test;' }", 1},
             Case{"pic_a:{ defPic:'BmpBgHoney' } btn_a:{ onPress:'goto=game;', visible:'' }", 1},
             Case{"pic_a:{ defPic:'BmpBgHoney' } btn_a:{ onPress:'goto=game;' }", 0},
             // A button that no finger can reach: of no size, or far off the screen.
             Case{"btn_a:{ text:'Go', scaleX:'0', scaleY:'0', onPress:'goto=game;' }", 1},
             Case{"btn_a:{ text:'Go', x:'5000', y:'5000', onPress:'goto=game;' }", 1},
             Case{"txt_a:{ text:'Read <a onPress=[goto=privacy;]>this</a> now' }", 0},
             Case{"ctrl_a:{ onEf:'int_frames=1;' }", 0},
             Case{"agebtns9_age:{ }", 0},
         }) {
        PopupBench bench;
        bench.show(popup.elements);
        // Several frames pass so that a dead popup gets more than one chance to be reported; the
        // expected 1 therefore also means that the report is not repeated.
        bench.frames(3);
        EXPECT_EQ(bench.host.deadEnds, popup.deadEnds) << popup.elements;
    }
}

// Checked each frame: a button that goes out of reach later leaves the popup a dead end too,
// whether what holds it moves or what it is made of shrinks.
TEST(ConsentPopups, ReportAPopupWhoseOnlyButtonGoesOutOfReachLater) {
    // The first way leaves the button as it is and moves its parent; the second leaves the
    // button's own scale alone and shrinks its children. A check of the button's own position and
    // scale would miss both.
    const std::vector<std::pair<const char*, std::function<void(PopupBench&)>>> ways = {
        {"the popup moved off", [](PopupBench& bench) { bench.ctrl->curPopUp().setX(5000); }},
        {"its insides shrunk to nothing",
         [](PopupBench& bench) {
             for (const Ref<DisplayObject>& part : bench.element("btn_a").children()) {
                 part->setScaleX(0);
                 part->setScaleY(0);
             }
         }},
    };
    for (const auto& [way, change] : ways) {
        PopupBench bench;
        bench.show("btn_a:{ text:'Go', onPress:'goto=game;' }");
        bench.frames(3);
        // A report made before the change would make the count below meaningless, so the test
        // stops here if there is one.
        ASSERT_EQ(bench.host.deadEnds, 0) << way;
        change(bench);
        bench.frames(1);
        EXPECT_EQ(bench.host.deadEnds, 1) << way;
    }
}

// The start command of ctrl_a goes to p2 while p1 is still being built. If the building of p1 went
// on after that, ctrl_late would turn up among the children of p2.
TEST(ConsentPopups, StopBuildingAPopupThatAnotherReplaced) {
    PopupBench bench;
    bench.ctrl->parse("popup_group:{ p1:{ ctrl_a:{ onStart:'goto=p2;' } ctrl_late:{ } } "
                      "p2:{ ctrl_b:{ } } }");
    EXPECT_THAT(childNames(bench.ctrl->curPopUp()), ElementsAre("ctrl_b"));
}

} // namespace
} // namespace pawkeep::test
