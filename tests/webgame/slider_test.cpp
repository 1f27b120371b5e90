/*
 * Checks how a slider rounds and limits its value, and which events it sends when dragged and
 * tapped. The fixture turns each event it hears into one string, so a test compares the whole
 * sequence, order included.
 */
#include "support/test_game.h"
#include "webgame/slider.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

using testing::ElementsAre;

class SliderTest : public testing::Test, public Owner {
protected:
    SliderTest() {
        game.stage().addChild(slider);
        for (const char* type : {"change", "thumbDrag", "thumbPress", "thumbRelease"}) {
            slider->addEventListener(type, this, [this](SliderEvent& event) {
                heard.push_back(event.type() + " " + event.clickTarget + " " +
                                std::to_string(static_cast<int>(event.value)));
            });
        }
    }

    Point along(double share) { return {slider->child("track").width() * share, 10}; }

    TestGame game;
    Ref<Slider> slider = makeClip<Slider>("Slider");
    std::vector<std::string> heard;
};

TEST_F(SliderTest, SnapsAndClampsWithoutEvents) {
    struct Case {
        double interval, given, expected;
    };
    // A half goes up (2.5 gives 3), an interval of 0 still takes 7.4 to 7, and 120 stops at the
    // maximum of 100.
    for (const Case& each : {Case{5, 47.4, 45}, Case{0.25, 0.37, 0.25}, Case{1, 2.5, 3},
                             Case{0, 7.4, 7}, Case{0.1, 0.26, 0.3}, Case{1, 120, 100}}) {
        slider->setSnapInterval(each.interval);
        slider->setValue(each.given);
        EXPECT_DOUBLE_EQ(slider->value(), each.expected) << each.given;
        EXPECT_NEAR(slider->child("thumb").x(), along(each.expected / 100).x, 1e-9);
    }
    // The lower maximum pulls the value from 100 to 40 and the higher one leaves it there, so the
    // index shows 40 / 80.
    slider->setMaximum(40);
    slider->setMaximum(80);
    EXPECT_EQ(slider->value(), 40);
    EXPECT_EQ(slider->child("index").scaleX(), 0.5);
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(SliderTest, ReportsDragsAndTrackTapsUntilItHasLeftTheStage) {
    game.press(along(0.5));
    game.move(along(2));
    // The value is at its limit already, so this move adds a thumbDrag without a change.
    game.move(along(3));
    game.release(along(3));
    game.tap(along(0.25));
    slider->removeFromParent();
    game.stage().addChild(slider);
    // Adds nothing to `heard`, although the slider is on the stage again.
    game.tap(along(0.75));
    EXPECT_THAT(heard,
                ElementsAre("change thumb 100", "thumbDrag thumb 100", "thumbDrag thumb 100",
                            "thumbRelease thumb 100", "change thumb 100", "change track 25"));
}

} // namespace
} // namespace pawkeep::test
