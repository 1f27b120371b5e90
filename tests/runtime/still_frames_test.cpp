#include "graphics/figure.h"
#include "runtime/display/shape.h"
#include "runtime/render/renderer.h"
#include "runtime/text/text_field.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <thread>

namespace pawkeep {
namespace {

const char* const kScene = R"(
symbol TestFace frames=2
  stop all
  ellipse name=eye size=60,60 at=40,40 fill=#2040ff frames=1
  rect name=lid size=60,20 at=10,30 fill=#ff8800 frames=2
symbol TestShelf
  rect name=plank size=300,20 at=0,120 fill=#8b5a2b
  clip TestFace name=face at=20,10
  rect name=tag size=50,50 at=200,40 rotation=15 fill=#3355cc
symbol TestRoom
  rect name=floor size=1280,768 fill=#88cc88
  picture reference/puppy.svg name=pet at=300,300
  clip TestFace name=face at=700,100
  rect name=window size=200,200 at=600,400 fill=#ffffff
  rect name=box size=120,120 at=900,300 rotation=10 fill=#aa3377
  ellipse name=ball size=60,60 at=500,400 fill=#ddaa00
  text name=label size=300,60 at=100,650 text="Biscuit" font-size=40 color=#000000
  clip TestShelf name=shelf at=880,480
symbol TestPopup
  rect name=shade size=1280,768 fill=#00000080
  rect name=panel size=700,500 at=290,130 fill=#fff4dd radius=30
  rect name=badge size=80,80 at=320,160 fill=#3377aa
)";

/// A screen drawn as the window draws it, frame after frame, beside the same screen drawn anew.
struct StillScreen {
    StillScreen() {
        game.stage().addChild(room);
        face.stop();
    }

    /// Draws frames until one draws nothing; false when none does within a few.
    bool settle() {
        for (int frame = 0; frame < 10; ++frame) {
            game.frames(1);
            if (renderer.renderSharp().empty()) {
                return true;
            }
        }
        return false;
    }

    /// Draws a frame, and whether it is the stage as a fresh renderer draws it.
    testing::AssertionResult drawnRight() {
        game.frames(1);
        renderer.renderSharp();
        if (renderer.picture() == drawStage()) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "the picture is not the stage's";
    }

    MovieClip& part(std::string_view name) const { return room->child(name); }
    MovieClip& shelved(std::string_view path) const {
        return room->child("shelf." + std::string(path));
    }

    test::TestGame game{{}, kScene};
    Ref<MovieClip> room = makeClip("TestRoom");
    MovieClip& face = room->child("face");
    Renderer renderer{Stage::kWidth, Stage::kHeight};
};

struct Change {
    const char* kind;
    std::function<void(StillScreen&)> make;
};

// Each change, made on a still screen set up afresh, is drawn as a whole redraw would draw it.
void expectEachShows(const std::vector<Change>& changes,
                     const std::function<void(StillScreen&)>& setUp = {}) {
    for (const Change& change : changes) {
        StillScreen screen;
        if (setUp) {
            setUp(screen);
        }
        ASSERT_TRUE(screen.settle()) << change.kind;
        const Raster before = screen.renderer.picture();
        change.make(screen);
        EXPECT_TRUE(screen.drawnRight()) << change.kind;
        EXPECT_FALSE(screen.renderer.picture() == before) << change.kind << " shows nothing";
    }
}

// A still frame draws nothing, so a change that the display list fails to count would leave the
// screen as it was.
TEST(StillFrames, AFrameAfterAStillOneShowsEveryKindOfChange) {
    const std::vector<Change> changes{
        {"a move", [](StillScreen& s) { s.part("pet").setX(310); }},
        {"a scale", [](StillScreen& s) { s.part("pet").setScaleY(1.2); }},
        {"a turn", [](StillScreen& s) { s.part("box").setRotation(30); }},
        {"a pivot",
         [](StillScreen& s) {
             s.part("box").setPivot({60, 60});
         }},
        {"a timeline's pose",
         [](StillScreen& s) { s.part("box").drive({.x = 950, .y = 310, .alpha = 1}); }},
        {"another frame of a clip", [](StillScreen& s) { s.face.gotoAndStop(2); }},
        {"hiding", [](StillScreen& s) { s.part("window").setVisible(false); }},
        {"opacity", [](StillScreen& s) { s.part("window").setAlpha(0.4); }},
        {"a tint", [](StillScreen& s) { s.part("box").setTint(Color::rgb(0x00ff00)); }},
        {"a filter",
         [](StillScreen& s) {
             s.part("box").setFilters(
                 {Filter{.color = Color::rgb(0x000000), .blurX = 8, .blurY = 8, .strength = 2}});
         }},
        {"a child added",
         [](StillScreen& s) {
             s.room->addChild(make<Shape>(Rect{50, 50, 100, 100}, Color::rgb(0xff0000)));
         }},
        {"a child removed", [](StillScreen& s) { s.part("window").removeFromParent(); }},
        {"a child raised", [](StillScreen& s) { s.room->setChildIndex(s.part("window"), 0); }},
        {"a drawing replaced",
         [](StillScreen& s) {
             s.part("box").child<Shape>("").setDrawable(
                 drawableOf(Figure{.box = {0, 0, 120, 120}, .fill = Color::rgb(0x112233)}));
         }},
        {"a text", [](StillScreen& s) { s.room->child<TextField>("label").setText("Misty"); }},
        {"a text's format",
         [](StillScreen& s) { s.room->child<TextField>("label").setTextFormat({.size = 20}); }},
        {"a mask given", [](StillScreen& s) { s.part("pet").setMask(&s.part("window")); }},
    };
    expectEachShows(changes);
}

TEST(StillFrames, AMaskThatMovesGoesOrIsDestroyedIsShown) {
    const std::vector<Change> changes{
        {"a mask moved", [](StillScreen& s) { s.part("window").setX(500); }},
        {"a mask taken off", [](StillScreen& s) { s.part("pet").setMask(nullptr); }},
        {"a mask destroyed", [](StillScreen& s) { s.part("window").removeFromParent(); }},
        {"the masked one destroyed", [](StillScreen& s) { s.part("pet").removeFromParent(); }},
    };
    expectEachShows(changes, [](StillScreen& s) { s.part("pet").setMask(&s.part("window")); });
}

// What did not change is given as it was last drawn; a change deep inside, or in what holds it,
// that failed to reach the objects around it would leave it as it was.
TEST(StillFrames, AChangeDeepInsideOrAroundAnUnchangedPartShowsWhileTheRestIsTakenAsItWas) {
    const std::vector<Change> changes{
        {"a pose deep inside", [](StillScreen& s) { s.shelved("face.eye").setY(60); }},
        {"a visibility deep inside",
         [](StillScreen& s) { s.shelved("face.eye").setVisible(false); }},
        {"a colour deep inside",
         [](StillScreen& s) { s.shelved("face.eye").setTint(Color::rgb(0xff0000)); }},
        {"a child added deep inside",
         [](StillScreen& s) {
             s.shelved("face").addChild(make<Shape>(Rect{0, 0, 30, 30}, Color::rgb(0xff00ff)));
         }},
        {"a child removed deep inside",
         [](StillScreen& s) { s.shelved("face.eye").removeFromParent(); }},
        {"a timeline's frame deep inside",
         [](StillScreen& s) { s.shelved("face").gotoAndStop(2); }},
        {"what holds it moved", [](StillScreen& s) { s.part("shelf").setX(860); }},
        {"what holds it tinted",
         [](StillScreen& s) { s.part("shelf").setTint(Color::rgb(0x808080)); }},
        {"what holds it fainter", [](StillScreen& s) { s.part("shelf").setAlpha(0.5); }},
        {"the room around it moved", [](StillScreen& s) { s.room->setY(-20); }},
    };
    expectEachShows(changes);
    // With something beside it changing in the same frame, so that the frame is built.
    for (const Change& change : changes) {
        StillScreen screen;
        ASSERT_TRUE(screen.settle()) << change.kind;
        screen.part("ball").setX(520);
        change.make(screen);
        EXPECT_TRUE(screen.drawnRight()) << change.kind << ", beside a move";
    }
}

// In the window a picture at an angle is resampled until it has rested a few frames; one that
// has rested stays sharp while what lies beside it, in what holds it, moves frame after frame.
TEST(StillFrames, InTheWindowAPictureThatRestsStaysSharpWhileWhatIsBesideItMoves) {
    struct Screen : StillScreen {
        bool settleInWindow() {
            for (int frame = 0, still = 0; frame < 300; ++frame) {
                game.frames(1);
                still = renderer.render().empty() ? still + 1 : 0;
                if (still == 10) {
                    return true;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(3));
            }
            return false;
        }
    } screen;
    ASSERT_TRUE(screen.settleInWindow());
    for (int step = 1; step <= 6; ++step) {
        screen.shelved("plank").setX(step * 4);
        screen.part("ball").setX(500 + step * 4);
        screen.game.frames(1);
        screen.renderer.render();
        EXPECT_TRUE(screen.renderer.picture() == drawStage()) << "frame " << step;
    }
}

TEST(StillFrames, AStillScreenDrawsNothingAndSettingWhatIsSetIsNoChange) {
    StillScreen screen;
    ASSERT_TRUE(screen.settle());
    screen.part("pet").setX(screen.part("pet").x());
    screen.part("window").setVisible(true);
    screen.part("box").setTint(Color::white());
    screen.face.gotoAndStop(1);
    screen.game.frames(1);
    EXPECT_THAT(screen.renderer.renderSharp(), testing::IsEmpty());
}

/// The room under a popup's shade, with its panel, which hides what lies behind it.
struct ShadedScreen : StillScreen {
    ShadedScreen() { game.stage().addChild(popup); }

    MovieClip& above(std::string_view name) const { return popup->child(name); }

    Ref<MovieClip> popup = makeClip("TestPopup");
};

TEST(StillFrames, UnderAStillShadeWhatChangesBehindThePanelDrawsNothingUntilItShows) {
    ShadedScreen screen;
    ASSERT_TRUE(screen.settle());
    MovieClip& ball = screen.part("ball");
    // The first frame built under the shade draws as ever, and holds what lies under it.
    ball.setPosition(480, 380);
    EXPECT_TRUE(screen.drawnRight());
    ball.setPosition(450, 300);
    screen.game.frames(1);
    EXPECT_THAT(screen.renderer.renderSharp(), testing::IsEmpty());
    ball.setPosition(420, 500);
    screen.game.frames(1);
    EXPECT_THAT(screen.renderer.renderSharp(), testing::IsEmpty());

    const std::vector<Change> changes{
        {"the panel moved off what changed",
         [](StillScreen& s) { static_cast<ShadedScreen&>(s).above("panel").setY(400); }},
        {"something under it, half behind the panel",
         [](StillScreen& s) { s.part("box").setY(380); }},
        {"something above it",
         [](StillScreen& s) { static_cast<ShadedScreen&>(s).above("badge").setY(200); }},
        {"the shade lighter",
         [](StillScreen& s) { static_cast<ShadedScreen&>(s).above("shade").setAlpha(0.5); }},
        {"something under the lighter shade", [](StillScreen& s) { s.part("window").setX(1050); }},
        {"the shade gone",
         [](StillScreen& s) { static_cast<ShadedScreen&>(s).above("shade").setVisible(false); }},
    };
    for (const Change& change : changes) {
        const Raster before = screen.renderer.picture();
        change.make(screen);
        EXPECT_TRUE(screen.drawnRight()) << change.kind;
        EXPECT_FALSE(screen.renderer.picture() == before) << change.kind << " shows nothing";
        EXPECT_TRUE(screen.drawnRight()) << change.kind << ", a frame later";
    }
}

TEST(StillFrames, ThePanelOverAStillShadeMayLeaveOnlyOnceWhatIsBehindItIsDrawn) {
    ShadedScreen screen;
    ASSERT_TRUE(screen.settle());
    for (const Point at : {Point{480, 380}, Point{450, 300}}) {
        screen.part("ball").setPosition(at);
        screen.game.frames(1);
        screen.renderer.renderSharp();
    }
    screen.popup->removeChild(screen.above("panel"));
    EXPECT_TRUE(screen.drawnRight());
}

/// The shaded screen drawn as the window draws it, where what lies under a still shade stands
/// still.
struct WindowShadedScreen : ShadedScreen {
    /// Draws frames until a run of them draws nothing, giving the raster threads time: a frame
    /// can draw nothing while a raster is still being made. False if no such run comes.
    bool settleInWindow() {
        constexpr int kStillFrames = 10;
        for (int frame = 0, still = 0; frame < 300; ++frame) {
            game.frames(1);
            still = renderer.render().empty() ? still + 1 : 0;
            if (still == kStillFrames) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        return false;
    }

    /// Settles the room, brings the popup, and has the ball under the shade move twice: behind
    /// the panel, in the frame that holds what lies under the shade, and then into sight, which
    /// draws nothing.
    void freeze() {
        popup->removeFromParent();
        ASSERT_TRUE(settleInWindow());
        game.stage().addChild(popup);
        ASSERT_TRUE(settleInWindow());
        part("ball").setPosition(frozenBall);
        game.frames(1);
        renderer.render();
        part("ball").setPosition(100, 100);
        game.frames(1);
        ASSERT_THAT(renderer.render(), testing::IsEmpty()) << "what lies under the shade moved";
    }

    /// The stage as drawn anew, with what lies under the shade as it stood when it was held.
    Raster frozenStage() {
        MovieClip& ball = part("ball");
        const Point now = ball.position();
        ball.setPosition(frozenBall);
        Raster expected = drawStage();
        ball.setPosition(now);
        return expected;
    }

    Point frozenBall{480, 380};
};

// A change above the shade that a frame failed to see would leave the popup as it was.
TEST(StillFrames, InTheWindowEveryKindOfChangeAboveAStillShadeShowsOverWhatStandsStillUnderIt) {
    using Screen = WindowShadedScreen;
    const std::vector<std::pair<const char*, std::function<void(Screen&)>>> changes{
        {"a move", [](Screen& s) { s.above("badge").setY(200); }},
        {"a turn", [](Screen& s) { s.above("badge").setRotation(20); }},
        {"opacity", [](Screen& s) { s.above("panel").setAlpha(0.5); }},
        {"hiding", [](Screen& s) { s.above("panel").setVisible(false); }},
        {"a tint", [](Screen& s) { s.above("badge").setTint(Color::rgb(0xff0000)); }},
        {"a child added above",
         [](Screen& s) {
             s.popup->addChild(make<Shape>(Rect{500, 300, 90, 90}, Color::rgb(0x00aa00)));
         }},
        {"a child removed", [](Screen& s) { s.popup->removeChild(s.above("badge")); }},
        {"a child lowered under the panel",
         [](Screen& s) { s.popup->setChildIndex(s.above("badge"), 1); }},
        {"a drawing replaced",
         [](Screen& s) {
             s.above("badge").child<Shape>("").setDrawable(
                 drawableOf(Figure{.box = {0, 0, 80, 80}, .fill = Color::rgb(0x112233)}));
         }},
        {"a filter",
         [](Screen& s) {
             s.above("badge").setFilters(
                 {Filter{.color = Color::rgb(0x000000), .blurX = 8, .blurY = 8, .strength = 2}});
         }},
        {"a new popup over the first",
         [](Screen& s) {
             s.game.stage().addChild(make<Shape>(Rect{100, 100, 200, 80}, Color::rgb(0x8800ff)));
         }},
    };
    for (const auto& [kind, change] : changes) {
        Screen screen;
        screen.freeze();
        const Raster before = screen.renderer.picture();
        change(screen);
        ASSERT_TRUE(screen.settleInWindow()) << kind;
        EXPECT_FALSE(screen.renderer.picture() == before) << kind << " shows nothing";
        EXPECT_TRUE(screen.renderer.picture() == screen.frozenStage()) << kind;
    }
}

// Once the shade changes or goes, or a picture to keep is wanted, the picture is current again:
// what moved under the shade meanwhile shows where it now is.
TEST(StillFrames, InTheWindowWhatStoodStillUnderAShadeIsCurrentOnceTheShadeChangesOrGoes) {
    using Screen = WindowShadedScreen;
    const std::vector<std::pair<const char*, std::function<void(Screen&)>>> changes{
        {"the shade lighter", [](Screen& s) { s.above("shade").setAlpha(0.5); }},
        {"the shade of another colour",
         [](Screen& s) {
             s.above("shade").child<Shape>("").setDrawable(
                 drawableOf(Figure{.box = {0, 0, 1280, 768}, .fill = Color::rgb(0x203080, 0.5)}));
         }},
        {"the shade hidden", [](Screen& s) { s.above("shade").setVisible(false); }},
        {"the shade smaller", [](Screen& s) { s.above("shade").setScaleX(0.5); }},
        {"the popup taken down", [](Screen& s) { s.popup->removeFromParent(); }},
        {"the popup hidden", [](Screen& s) { s.popup->setVisible(false); }},
        {"the popup moved", [](Screen& s) { s.popup->setX(40); }},
    };
    for (const auto& [kind, change] : changes) {
        Screen screen;
        screen.freeze();
        change(screen);
        ASSERT_TRUE(screen.settleInWindow()) << kind;
        EXPECT_TRUE(screen.renderer.picture() == drawStage()) << kind;
    }
    Screen screen;
    screen.freeze();
    screen.game.frames(1);
    screen.renderer.renderSharp();
    EXPECT_TRUE(screen.renderer.picture() == drawStage()) << "a picture to keep";
}

} // namespace
} // namespace pawkeep
