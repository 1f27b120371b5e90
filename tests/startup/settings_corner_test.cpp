/*
 * Puts small test screens on the stage of a game that is not launched and looks at the settings
 * corner that appears inside their holder. The holder's place decides the orientation, and the
 * consent button's scale decides the menu frame. Both privacy buttons belong to the one
 * PrivacyPolicy, so corners on the stage together compete for them.
 */
#include "privacy/btn_config.h"
#include "privacy/privacy_policy.h"
#include "startup/boot_up.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

// Screens of two frames; the holder stands on the first.
constexpr const char* kScreens = R"(
symbol TestCornerScreen frames=2
  stop all
  clip privacyTxtMc_1894 name=holder at=1000,100 frames=1
symbol TestMiddleScreen frames=2
  stop all
  clip privacyTxtMc_1894 name=holder at=640,500 frames=1
)";

struct CornerBench : TestGame {
    CornerBench() : TestGame({}, kScreens) {
        BootUp::init();
        PrivacyPolicy::INS().init(stage(), BootUp::STAGE_WIDTH, BootUp::STAGE_HEIGHT);
        PrivacyPolicy::INS().btnConfigMagnetCorner = true;
        PrivacyPolicy::INS().btnConfigSize = 0.75;
        PrivacyPolicy::INS().btnConfigBorder = -12;
    }

    // The list keeps a reference to the clip, so the result stays valid when later screens join
    // it. Earlier screens stay on the stage.
    MovieClip& show(const char* screen) {
        screens.push_back(makeClip(screen));
        stage().addChild(screens.back());
        return *screens.back();
    }

    std::vector<Ref<MovieClip>> screens;
};

// Throws when the holder has no corner, so that a test fails with a message and does not read an
// empty list.
BtnConfig& cornerOf(const MovieClip& screen) {
    const auto corners = screen.child("holder").childrenOf<BtnConfig>();
    if (corners.empty()) {
        throw std::runtime_error("no settings corner");
    }
    return *corners.front();
}

TEST(SettingsCorner, ChoosesTheMenuFrameByQuadrantAndConsentButton) {
    CornerBench bench;
    MovieClip& hidden = bench.show("TestCornerScreen");
    EXPECT_EQ(cornerOf(hidden).orientation(), 2);
    EXPECT_EQ(cornerOf(hidden).menu().currentFrame(), 3);

    // A scale of 1 counts as a shown consent button. The frame is chosen for the corner made
    // afterwards: 4 here, against 3 before.
    PrivacyPolicy::INS().btnMainConsent()->setScaleX(1);
    MovieClip& shown = bench.show("TestCornerScreen");
    EXPECT_EQ(cornerOf(shown).menu().currentFrame(), 4);
    // The later corner takes both buttons; the earlier keeps its frame.
    EXPECT_TRUE(
        cornerOf(shown).menu().child("btnPrv").contains(*PrivacyPolicy::INS().btnMainPrivacy()));
    EXPECT_EQ(cornerOf(hidden).menu().child("btnCns").numChildren(), 0);
    EXPECT_EQ(cornerOf(hidden).menu().currentFrame(), 3);

    // Pushed into its corner, at a margin that the border and the gear give.
    const Point origin = cornerOf(shown).localToGlobal({0, 0});
    // The holder stands at 1000,100, so passing 1200 and rising above 60 shows that the corner was
    // moved.
    EXPECT_GT(origin.x, 1200);
    EXPECT_LT(origin.y, 60);
}

TEST(SettingsCorner, TakesAHolderOnTheVerticalCentreLineAsTopLeft) {
    CornerBench bench;
    // x=640 belongs to neither side; the expected 1 settles the tie, where x=1000 gave 2.
    EXPECT_EQ(cornerOf(bench.show("TestMiddleScreen")).orientation(), 1);
}

TEST(SettingsCorner, LeavesWithItsHolderWhenTheScreenChanges) {
    CornerBench bench;
    MovieClip& screen = bench.show("TestCornerScreen");
    // Proves that the corner was there, without which the missing holder below would show nothing.
    ASSERT_NO_THROW(cornerOf(screen));
    screen.gotoAndStop(2);
    bench.frames(1);
    EXPECT_EQ(screen.find("holder"), nullptr);
}

} // namespace
} // namespace pawkeep::test
