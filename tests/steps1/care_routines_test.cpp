#include "photo_walkthrough.h"
#include "runtime/input/pointer.h"
#include "runtime/render/renderer.h"
#include "runtime/sound/sound_mixer.h"
#include "steps1/game_main1.h"
#include "steps1/photo_main.h"
#include "support/journeys.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace pawkeep::test {
namespace {

/// How many pixels inside the area have that colour, near enough.
int pixelsOfColour(const Raster& picture, const Rect& area, std::uint32_t colour) {
    constexpr int kNear = 12;
    int count = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.bottom()); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.right()); ++x) {
            bool near = true;
            for (const int shift : {0, 8, 16}) {
                const int have = static_cast<int>(picture.pixel(x, y) >> shift & 0xFF);
                near = near && std::abs(have - static_cast<int>(colour >> shift & 0xFF)) <= kNear;
            }
            count += near ? 1 : 0;
        }
    }
    return count;
}

/// Rubs back and forth over the target, a move a frame, while the condition holds.
void rubWhile(TestGame& game, const MovieClip& target, const std::function<bool()>& condition) {
    constexpr int kMostMoves = 400;
    const Point centre = target.stageBounds().center();
    for (int move = 0; condition() && move < kMostMoves; ++move) {
        game.move(centre + Point{move % 2 == 0 ? -20.0 : 20.0, 0});
        game.frames(1);
    }
}

class CareRoutines : public testing::Test {
protected:
    void SetUp() override {
        launchToStartPage(game);
        playToMenu(game);
        startPhotoGame(game, 3);
    }

    MovieClip& scene() { return stoppedScene(game); }

    void skipScene() {
        game.wait(300);
        game.tap("skipBtn");
    }

    TestGame game;
};

// A mark rubbed through to its last frame waits for one more rub: until then the last bit of it is
// seen, so that a child who looks knows where to rub, and that rub takes it away.
TEST_F(CareRoutines, AMarkAtItsLastFrameShowsWhatIsLeftUntilTheRubThatFinishesIt) {
    struct Mark {
        const char* what;
        int scenesSkipped;
        int frame;
        std::uint32_t colour;
    };
    const Mark marks[] = {{"smudge", 0, 2, 0x805836},
                          {"greasy mark", 0, 4, 0x8F7D62},
                          {"muddy paw", 1, 110, 0x8A613C}};
    constexpr int kSeen = 40;
    int skipped = 0;
    for (const Mark& mark : marks) {
        SCOPED_TRACE(mark.what);
        for (; skipped < mark.scenesSkipped; ++skipped) {
            skipScene();
        }
        while (scene().currentFrame() < mark.frame) {
            doTask(game);
        }
        MovieClip& room = scene();
        ASSERT_EQ(room.currentFrame(), mark.frame);
        const MovieClip& target = room.child("hita");
        const Rect area = target.stageBounds();
        const Point away{640, 150};
        rubWhile(game, target, [&] { return target.currentFrame() < target.totalFrames(); });
        game.move(away);
        game.frames(1);
        ASSERT_TRUE(target.hasEventListener(MouseEvent::MOUSE_MOVE)) << "finished too soon";
        EXPECT_GT(pixelsOfColour(drawStage(), area, mark.colour), kSeen) << "nothing left to see";
        rubWhile(game, target, [&] { return target.hasEventListener(MouseEvent::MOUSE_MOVE); });
        game.move(away);
        game.frames(1);
        EXPECT_LT(pixelsOfColour(drawStage(), area, mark.colour), kSeen / 4)
            << "something left when done";
        // The other marks of the frame.
        doTask(game);
    }
}

// Both the hint button and Skip step aside while the hint shows, and come back together.
TEST_F(CareRoutines, TheHintShowsForThreeSeconds) {
    for (int task = 1; task <= 5; ++task) {
        doTask(game);
    }
    MovieClip& main = photoMain(game);
    DisplayObject& hint = main.child<DisplayObject>("tishi");
    DisplayObject& skip = main.child<DisplayObject>("skipBtn");
    ASSERT_EQ(scene().currentFrame(), 6);
    ASSERT_TRUE(hint.visible());
    game.tap(hint);
    EXPECT_FALSE(hint.visible());
    EXPECT_FALSE(skip.visible());
    EXPECT_EQ(scene().child("tishi").currentFrame(), 2);
    game.keepPicture("photo_hint");
    game.wait(2800);
    EXPECT_FALSE(skip.visible());
    game.wait(300);
    EXPECT_TRUE(hint.visible());
    EXPECT_TRUE(skip.visible());
    EXPECT_EQ(scene().child("tishi").currentFrame(), 1);
}

// From the toys on, every frame's hint shows where to act there, and Skip comes back with the hint
// button; a hint still showing when its frame is left makes way for the next frame's at once.
TEST_F(CareRoutines, TheHintShowsWhereToActOnEveryFrameFromTheToysOn) {
    for (int task = 1; task <= 5; ++task) {
        doTask(game);
    }
    MovieClip& main = photoMain(game);
    DisplayObject& hint = main.child<DisplayObject>("tishi");
    DisplayObject& skip = main.child<DisplayObject>("skipBtn");
    game.tap(hint);
    doTask(game);
    ASSERT_EQ(scene().currentFrame(), 7);
    EXPECT_TRUE(skip.visible()) << "the toys' hint outlived its frame";
    for (int frame = 7; frame <= 9; ++frame) {
        MovieClip& room = scene();
        ASSERT_EQ(room.currentFrame(), frame);
        ASSERT_TRUE(hint.visible()) << "frame " << frame;
        game.tap(hint);
        const MovieClip* shown = room.find("tishi");
        ASSERT_NE(shown, nullptr) << "frame " << frame << " has nothing to show";
        EXPECT_EQ(shown->currentFrame(), 2) << "frame " << frame;
        EXPECT_GT(shown->stageBounds().width, 0) << "frame " << frame;
        game.keepPicture("photo_hint_" + std::to_string(frame));
        if (frame == 9) {
            const DisplayObject& next = main.child<DisplayObject>("nextBtn");
            for (int bob = 0; bob < 24; ++bob) {
                EXPECT_FALSE(shown->stageBounds().intersects(next.stageBounds())) << "bob " << bob;
                game.frames(1);
            }
        }
        game.wait(3100);
        EXPECT_TRUE(hint.visible()) << "frame " << frame;
        EXPECT_TRUE(skip.visible()) << "frame " << frame;
        if (frame < 9) {
            doTask(game);
        }
    }
}

// Before the swatter is taken a pest cannot be swatted, but a tap on it is answered every time: it
// darts away with a buzz and comes back, and the swatter waggles.
TEST_F(CareRoutines, APestTappedBeforeTheSwatterIsTakenDodgesWithABuzz) {
    for (int task = 1; task <= 6; ++task) {
        doTask(game);
    }
    MovieClip& room = scene();
    ASSERT_EQ(room.currentFrame(), 7);
    for (const char* name : {"hita", "hitb", "hita"}) {
        MovieClip& pest = room.child(name);
        const Point home = pest.position();
        game.tap(pest);
        EXPECT_THAT(game.runtime().sounds().sounding(), testing::Contains("Buzz")) << name;
        EXPECT_NE(pest.position(), home) << name;
        EXPECT_NE(room.child("aa").rotation(), 0) << name;
        game.wait(1000);
        EXPECT_EQ(pest.position(), home) << name;
        EXPECT_EQ(room.child("aa").rotation(), 0) << name;
    }
    EXPECT_EQ(scene().currentFrame(), 7);
}

/// What the toys' hint marks, seen from the toys that are still to put away.
struct ToyMarks {
    int rings = 0;
    int arrows = 0;
    /// Marks on no toy still waiting, nor on its empty place.
    int stray = 0;
};

/// A ring is centred on a waiting toy or on its place; an arrow stands above a place.
ToyMarks marksOfTheToysHint(const MovieClip& room) {
    constexpr double kNear = 5;
    std::vector<Point> waiting;
    for (int toy = 1; toy <= 5; ++toy) {
        const DisplayObject& item = room.child<DisplayObject>("a" + std::to_string(toy));
        if (item.visible()) {
            waiting.push_back(room.localToGlobal(item.position()));
            waiting.push_back(room.localToGlobal(
                room.child<DisplayObject>("b" + std::to_string(toy)).position()));
        }
    }
    ToyMarks marks;
    const std::function<void(const DisplayObject&)> look = [&](const DisplayObject& mark) {
        if (!mark.visible()) {
            return;
        }
        const auto* clip = dynamic_cast<const MovieClip*>(&mark);
        const bool arrow = clip != nullptr && clip->symbolName() == "UiHintArrow";
        if (const Sprite* group = mark.asSprite(); group != nullptr && !arrow) {
            for (const Ref<DisplayObject>& part : group->children()) {
                look(*part);
            }
            return;
        }
        const Point centre = mark.stageBounds().center();
        const bool onAToyLeft = std::ranges::any_of(waiting, [&](Point at) {
            return std::abs(centre.x - at.x) < kNear &&
                   (arrow ? centre.y < at.y : std::abs(centre.y - at.y) < kNear);
        });
        (arrow ? marks.arrows : marks.rings) += 1;
        marks.stray += onAToyLeft ? 0 : 1;
    };
    look(room.child<DisplayObject>("tishi"));
    return marks;
}

// With the ball and the duck on the shelf, the hint rings only the three toys left, where they lie
// and where they go, and points only at their places; a toy put away while it shows loses its own.
TEST_F(CareRoutines, TheToysHintRingsOnlyTheToysLeft) {
    for (int task = 1; task <= 5; ++task) {
        doTask(game);
    }
    MovieClip& room = scene();
    ASSERT_EQ(room.currentFrame(), 6);
    const auto putAway = [&](int toy) {
        const std::string number = std::to_string(toy);
        game.drag(game.reach(room.child("a" + number)),
                  room.child("b" + number).stageBounds().center());
        ASSERT_EQ(room.child("b" + number).currentFrame(), 2);
    };
    putAway(1);
    putAway(2);
    game.tap(photoMain(game).child<DisplayObject>("tishi"));
    ASSERT_EQ(room.child("tishi").currentFrame(), 2);
    ToyMarks marks = marksOfTheToysHint(room);
    EXPECT_EQ(marks.rings, 6);
    EXPECT_EQ(marks.arrows, 3);
    EXPECT_EQ(marks.stray, 0);

    putAway(3);
    ASSERT_EQ(room.child("tishi").currentFrame(), 2);
    marks = marksOfTheToysHint(room);
    EXPECT_EQ(marks.rings, 4);
    EXPECT_EQ(marks.arrows, 2);
    EXPECT_EQ(marks.stray, 0);
}

// Once one pest is swatted, the hint rings only the one that is left, and adds no arrow to the
// one that each pest has; swatted while the hint shows, that one loses its ring too.
TEST_F(CareRoutines, TheSwattingHintRingsOnlyThePestLeft) {
    for (int task = 1; task <= 7; ++task) {
        doTask(game);
    }
    MovieClip& room = scene();
    ASSERT_EQ(room.currentFrame(), 8);
    game.tap(room.child("hita"));
    game.wait(1500);
    game.tap(photoMain(game).child<DisplayObject>("tishi"));
    const MovieClip& hint = room.child("tishi");
    ASSERT_EQ(hint.currentFrame(), 2);
    EXPECT_FALSE(hint.child<DisplayObject>("ringa").visible());
    EXPECT_TRUE(hint.child<DisplayObject>("ringb").visible());
    for (const Ref<DisplayObject>& shape : hint.children()) {
        const auto* clip = dynamic_cast<const MovieClip*>(shape.get());
        EXPECT_FALSE(clip != nullptr && clip->symbolName() == "UiHintArrow");
    }
    game.tap(room.child("hitb"));
    ASSERT_EQ(hint.currentFrame(), 2);
    EXPECT_FALSE(hint.child<DisplayObject>("ringb").visible());
}

// With a mouse the system pointer is away only while a tool or an item hangs on it in its place,
// on every task of the three scenes, and back for the litter, the toys, Hint and Next.
TEST_F(CareRoutines, ThePointerIsHiddenOnlyWhileSomethingFollowsIt) {
    const Pointer& pointer = game.runtime().pointer();
    MovieClip& main = photoMain(game);
    int tasksWithoutFollower = 0;
    for (int step = 2; step <= 4; ++step) {
        for (;;) {
            MovieClip& room = scene();
            game.frames(1);
            const DisplayObject* follower = room.find<DisplayObject>("gensui");
            const bool followed =
                follower != nullptr && follower->visible() && pointer.dragged() == follower;
            EXPECT_EQ(pointer.cursor() == Cursor::hidden, followed)
                << room.symbolName() << " frame " << room.currentFrame();
            tasksWithoutFollower += followed ? 0 : 1;
            if (room.currentFrame() == room.totalFrames()) {
                break;
            }
            doTask(game);
        }
        game.tap("nextBtn");
        ASSERT_TRUE(game.waitUntil([&] { return main.currentFrame() == step + 1; }, 1000));
    }
    EXPECT_GE(tasksWithoutFollower, 6);
    EXPECT_NE(pointer.cursor(), Cursor::hidden);
}

// A carried thing with art of its own is seen once: the item waits hidden while its art is carried.
TEST_F(CareRoutines, TheFoodBagIsSeenOnceWhileItIsCarried) {
    skipScene();
    skipScene();
    MovieClip& kitchen = scene();
    ASSERT_EQ(kitchen.symbolName(), "TT225_410");
    MovieClip& bag = kitchen.child("a2");
    const DisplayObject& carried = kitchen.child<DisplayObject>("gensui2");
    const Point at = game.reach(bag);
    game.glide(at + Point{-60, 40}, at, 4);
    game.glide(at, at + Point{-100, 100}, 4);
    ASSERT_EQ(game.runtime().pointer().dragged(), &carried);
    EXPECT_TRUE(carried.visible());
    EXPECT_FALSE(bag.visible());
}

// A bag or a bowl dragged by a finger, or by a mouse held down, and let go short of the pet goes
// back to its place with its shadow, instead of staying in the air, and can be taken again; a tap
// on the way lets nothing go.
TEST_F(CareRoutines, AFeedingThingLetGoShortGoesBackToItsPlace) {
    skipScene();
    skipScene();
    const Pointer& pointer = game.runtime().pointer();
    for (const char* name : {"a2", "aa"}) {
        SCOPED_TRACE(name);
        MovieClip& kitchen = scene();
        MovieClip& item = kitchen.child(name);
        const Point home = item.position();
        const Point from = game.reach(item);
        const Point target = kitchen.child<DisplayObject>("hit").stageBounds().center();
        const Point shortOf = from + (target - from) * 0.4;
        // Taken by a move, as a mouse does: a click on the way lets nothing go.
        game.glide(from + Point{0, -60}, from, 4);
        game.tap(shortOf);
        ASSERT_NE(pointer.dragged(), nullptr) << "a click let it go";
        game.press(from);
        game.glide(from, shortOf, 6);
        ASSERT_NE(pointer.dragged(), nullptr) << "not taken";
        game.release(shortOf);
        game.frames(1);
        EXPECT_EQ(pointer.dragged(), nullptr) << "left in the air";
        EXPECT_TRUE(item.visible());
        EXPECT_EQ(item.position(), home);
        EXPECT_TRUE(kitchen.child<DisplayObject>(std::string(name) + "_shadow").visible());
        EXPECT_FALSE(kitchen.isPlaying());

        const Point again = game.reach(item);
        game.glide(shortOf, again, 6);
        game.glide(again, target, 8);
        EXPECT_TRUE(kitchen.isPlaying() || kitchen.currentFrame() > 1) << "not taken again";
        // On to the bowl's task.
        scene();
    }
}

// Only More's round opens more games: its caption reaches down into the kitchen, where a hand
// reaching for the food bag is not asking for more games.
TEST_F(CareRoutines, APressOnMoreGamesCaptionWhileFeedingIsThePlayersOwn) {
    skipScene();
    skipScene();
    ASSERT_EQ(scene().symbolName(), "TT225_410");
    const MovieClip& more = photoMain(game).child("btnMore");
    // The round stands about the button's origin, its caption lower down.
    const Point round = more.parent()->localToGlobal(more.position());
    const Point caption{round.x, more.stageBounds().bottom() - 20};
    game.tap(caption);
    game.wait(500);
    EXPECT_EQ(game.stage().find("moreGames"), nullptr);
    game.tap(round);
    EXPECT_TRUE(game.waitUntil([&] { return game.stage().find("moreGames") != nullptr; }, 3000));
}

// Once an item is in the bin the hand points at one that still waits, and goes with the last.
TEST_F(CareRoutines, TheHandPointsAtLitterThatStillWaits) {
    for (int task = 1; task <= 4; ++task) {
        doTask(game);
    }
    MovieClip& room = scene();
    ASSERT_EQ(room.currentFrame(), 5);
    const DisplayObject& hand = room.child<DisplayObject>("tip");
    const Point bin = room.child<DisplayObject>("hit").stageBounds().center();
    for (int item = 1; item <= 8; ++item) {
        MovieClip& litter = room.child("a" + std::to_string(item));
        EXPECT_EQ(hand.position(), litter.position()) << "item " << item;
        game.drag(game.reach(litter), bin);
        ASSERT_FALSE(litter.visible());
    }
    EXPECT_FALSE(hand.visible());
}

// A toy goes only to its own place; let go early, it goes back and can be taken again.
TEST_F(CareRoutines, ACarriedToyGoesOnlyToItsOwnPlace) {
    for (int task = 1; task <= 5; ++task) {
        doTask(game);
    }
    MovieClip& room = scene();
    ASSERT_EQ(room.currentFrame(), 6);
    MovieClip& ball = room.child("a1");
    const Point home = ball.position();
    const Point from = game.reach(ball);
    game.drag(from, room.child("b2").stageBounds().center());
    EXPECT_TRUE(ball.visible());
    EXPECT_EQ(ball.position(), home);
    EXPECT_EQ(room.child("b2").currentFrame(), 1);
    EXPECT_TRUE(room.child<DisplayObject>("a1_shadow").visible());

    game.drag(game.reach(ball), room.child("b1").stageBounds().center());
    EXPECT_FALSE(ball.visible());
    EXPECT_EQ(room.child("b1").currentFrame(), 2);
}

// Rinsing the lather away brings the wet coat up and takes the dirt down, 0.08 a patch.
TEST_F(CareRoutines, RinsingFadesTheWetCoatInAndTheDirtOut) {
    skipScene();
    for (int task = 1; task <= 3; ++task) {
        doTask(game);
    }
    MovieClip& bath = scene();
    ASSERT_EQ(bath.currentFrame(), 4);
    const int patches = bath.child("mc2").numChildren();
    const DisplayObject& wet = bath.child<DisplayObject>("mc4");
    const DisplayObject& dirt = bath.child<DisplayObject>("mc3");
    EXPECT_EQ(wet.alpha(), 0);
    doTask(game);
    EXPECT_NEAR(wet.alpha(), 0.08 * patches, 1e-9);
    EXPECT_NEAR(dirt.alpha(), 1 - 0.08 * patches, 1e-9);
}

// A cat has five burrs, and a press while the tweezers are still at work does nothing.
TEST_F(CareRoutines, ACatHasFiveBurrs) {
    skipScene();
    while (scene().currentFrame() < 61) {
        doTask(game);
    }
    MovieClip& spots = scene().child("conter");
    ASSERT_NE(spots.find("hite"), nullptr);
    game.tap(spots.child("hita").stageBounds().center());
    game.tap(spots.child("hitb").stageBounds().center());
    EXPECT_EQ(spots.child("hita").currentFrame(), 2);
    EXPECT_EQ(spots.child("hitb").currentFrame(), 1) << "taken while the tweezers were busy";
    const Task task = doTask(game);
    EXPECT_EQ(task.frame, 61);
    for (const char* spot : {"hita", "hitb", "hitc", "hitd", "hite"}) {
        EXPECT_EQ(spots.child(spot).currentFrame(), 2) << spot;
    }
}

/// The scene's arrow that can be seen, where it has one.
const DisplayObject* arrowOf(const MovieClip& scene) {
    for (const Ref<DisplayObject>& child : scene.children()) {
        const auto* clip = dynamic_cast<const MovieClip*>(child.get());
        if (clip != nullptr && clip->symbolName() == "UiHintArrow" && clip->visible()) {
            return clip;
        }
    }
    return nullptr;
}

Point stagePointOf(const DisplayObject& object) {
    return object.parent()->localToGlobal(object.position());
}

// Lathering, rinsing and drying, the arrow stands straight over a patch that is still to be done,
// also once the patches that it first pointed at are done.
TEST_F(CareRoutines, TheRubbingArrowPointsAtAPatchStillLeft) {
    struct Rub {
        int frame;
        const char* layer;
    };
    constexpr int kFirstPatches = 6;
    constexpr double kHighest = 80;
    skipScene();
    for (const Rub rub : {Rub{2, "mc2"}, Rub{4, "mc2"}, Rub{6, "mc4"}}) {
        SCOPED_TRACE(rub.layer + std::string(" at frame ") + std::to_string(rub.frame));
        while (scene().currentFrame() < rub.frame) {
            doTask(game);
        }
        MovieClip& bath = scene();
        ASSERT_EQ(bath.currentFrame(), rub.frame);
        const MovieClip& layer = bath.child(rub.layer);
        const auto left = [&](const DisplayObject& patch) {
            return rub.frame == 2 ? patch.alpha() < 1 : patch.visible();
        };
        const auto aimedAtOneLeft = [&] {
            const DisplayObject* arrow = arrowOf(bath);
            if (arrow == nullptr) {
                return false;
            }
            const Point at = stagePointOf(*arrow);
            return std::ranges::any_of(layer.children(), [&](const Ref<DisplayObject>& patch) {
                const Point under = stagePointOf(*patch);
                return left(*patch) && std::abs(under.x - at.x) < 1 && under.y > at.y &&
                       under.y - at.y < kHighest;
            });
        };
        EXPECT_TRUE(aimedAtOneLeft()) << "at the start";
        // The first patches done, with the tool's working end, as a child rubbing from the top.
        const DisplayObject& probe = bath.child<DisplayObject>("gensui.hit");
        for (int index = 0; index < kFirstPatches; ++index) {
            const DisplayObject& patch = *layer.children()[index];
            const Point reach = game.runtime().pointer().position() - probe.stageBounds().center();
            for (int move = 0; left(patch) && move < 200; ++move) {
                game.move(stagePointOf(patch) + reach + Point{move % 2 == 0 ? -8.0 : 8.0, 0});
                game.frames(1);
            }
        }
        ASSERT_FALSE(bath.isPlaying());
        EXPECT_TRUE(aimedAtOneLeft()) << "after the first patches";
        doTask(game);
    }
}

// The scissors cut a tuft at a tap, and at a stroke over it with the button held or a finger
// drawn across it; moved over it without a press, they cut nothing.
TEST_F(CareRoutines, TheScissorsCutATuftAtATapOrAStroke) {
    skipScene();
    while (scene().currentFrame() < 88) {
        doTask(game);
    }
    MovieClip& bath = scene();
    ASSERT_EQ(bath.currentFrame(), 88);
    const MovieClip& stroked = bath.child("hitb");
    const MovieClip& tapped = bath.child("hitc");
    const Point across = stroked.stageBounds().center();
    const Point before = across + Point{-200, 60};
    const Point after = across + Point{0, 200};
    game.glide(before, across, 6);
    game.glide(across, after, 6);
    EXPECT_EQ(stroked.currentFrame(), 1) << "cut without a press";

    game.press(before);
    game.glide(before, across, 6);
    game.glide(across, after, 6);
    game.release(after);
    game.wait(200);
    EXPECT_EQ(stroked.currentFrame(), 2) << "a stroke cut nothing";
    EXPECT_FALSE(bath.child<DisplayObject>("thitb").visible());

    game.tap(tapped.stageBounds().center());
    game.wait(200);
    EXPECT_EQ(tapped.currentFrame(), 2) << "a tap cut nothing";
}

TEST(PhotoGame, TheFirstScreenIsTheCleaningWithThePetOfThePicker) {
    TestGame game;
    launchToStartPage(game);
    playToMenu(game);
    pickTile(game, 3);
    EXPECT_EQ(GameMain1::playerIndex(), 3);
    // Next on the chooser, before its own advance: the game still stops on the cleaning.
    ASSERT_TRUE(game.waitUntil([&] { return game.seen("nextBtn") != nullptr; }, 100));
    auto& main = dynamic_cast<PhotoMain&>(photoMain(game));
    EXPECT_EQ(main.currentFrame(), 1);
    game.tap("nextBtn");
    game.wait(500);
    EXPECT_EQ(main.currentFrame(), 2);
    EXPECT_EQ(main.souce(), 1);
    game.tap("btnExit");
    EXPECT_EQ(GameMain1::playerIndex(), 3);
}

} // namespace
} // namespace pawkeep::test
