/*
 * Checks what the pointer finds, which mouse events follow, and how dragging and the cursor
 * behave. The tests share a board built from the symbols below; they move, press or release the
 * pointer through TestGame and read the target, the cursor or the notes that listen() collects
 * from bubbling events. Some then change the board under a resting pointer, or remove an object in
 * the middle of a press or a drag.
 */
#include "runtime/input/pointer.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace pawkeep {
namespace {

using testing::ElementsAre;

// Later lines are drawn over earlier ones. The ellipse is centred on its point, while a rect
// starts there at its top left corner. The tests rely on these numbers, so moving an item means
// working out their points again.
constexpr const char* kSymbols = R"(
symbol TestBoard
  rect name=floor size=1000,700
  picture reference/puppy.svg name=pet at=300,300 button
  rect name=unseen size=100,100 at=600,0 alpha=0
  rect name=hidden size=100,100 at=700,0 hidden
  rect name=blind size=100,100 at=800,0 pointer=no
  ellipse name=window size=100,100 at=700,400
  group name=page mask=window
    rect name=item size=400,400 at=600,300
  group name=turned at=100,600 scale=2 rotation=90
    rect size=40,10

symbol TestDialog
  rect name=panel size=400,300
)";

struct PointerInput : testing::Test {
    void listen(DisplayObject& object, std::initializer_list<const char*> types) {
        for (const char* type : types) {
            // The listener sits on the given object but notes the event's target, so one call
            // covers the whole branch below it. The board owns it, even where the object is the
            // stage.
            object.addEventListener(type, &board, [this](Event& event) {
                notes.push_back(event.type() + " " + event.target<DisplayObject>()->name());
            });
        }
    }

    // The order of these members matters: the game must have taken in the symbols before the board
    // can be made from them.
    test::TestGame game{{}, kSymbols};
    MovieClip& board = game.stage().addChild(makeClip("TestBoard"));
    Pointer& pointer = runtime().pointer();
    std::vector<std::string> notes;
};

TEST_F(PointerInput, TheTargetIsTheTopmostDrawnShapeThatTakesThePointer) {
    // Transparent "unseen" takes the pointer, while "hidden" and "blind" let it through to the
    // floor. The point 745, 445 lies in the box of the mask but about 64 from its centre, beyond
    // the radius of 50, so "item" is cut away there. At x 1100 the floor, 1000 wide, has ended.
    const std::pair<Point, const char*> cases[]{
        {{300, 220}, "pet"},  {{110, 480}, "floor"}, {{650, 50}, "unseen"}, {{750, 50}, "floor"},
        {{850, 50}, "floor"}, {{700, 400}, "item"},  {{745, 445}, "floor"}, {{1100, 50}, "stage"}};
    for (const auto& [point, name] : cases) {
        EXPECT_EQ(pointer.targetAt(point).name(), name) << point.x << ", " << point.y;
    }
    // The point is inside the picture's box but beside the puppy itself, so only the test by shape
    // says no.
    EXPECT_TRUE(board.child("pet").hitTestPoint({110, 480}, false));
    EXPECT_FALSE(board.child("pet").hitTestPoint({110, 480}, true));
}

TEST_F(PointerInput, BoundsAndCoordinatesFollowScaleAndRotation) {
    const MovieClip& turned = board.child("turned");
    // The rect of 40 by 10 becomes 80 by 20 when scaled, and the quarter turn swaps the sides. Its
    // local x axis then points down: 40 along it is 80 below 600, at 680.
    EXPECT_NEAR(turned.width(), 20, 1e-9);
    EXPECT_NEAR(turned.height(), 80, 1e-9);
    EXPECT_NEAR(distance(turned.localToGlobal({40, 0}), {100, 680}), 0, 1e-9);
    EXPECT_NEAR(distance(turned.globalToLocal({80, 600}), {0, 10}), 0, 1e-9);
    EXPECT_TRUE(turned.hitTestObject(board.child("floor")));
    EXPECT_FALSE(turned.hitTestObject(board.child("unseen")));
}

TEST_F(PointerInput, AClickNeedsPressAndReleaseOnOneObject) {
    listen(board, {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::MOUSE_DOWN,
                   MouseEvent::MOUSE_UP, MouseEvent::CLICK});
    game.tap(Point{300, 220});
    EXPECT_EQ(pointer.cursor(), Cursor::hand);
    game.press({300, 220});
    // The release lands on another object, so there is an out, an over and an up, but no click.
    game.release({650, 50});

    EXPECT_THAT(notes,
                ElementsAre("mouseOver pet", "mouseDown pet", "mouseUp pet", "click pet",
                            "mouseDown pet", "mouseOut pet", "mouseOver unseen", "mouseUp unseen"));
}

// A resting pointer looks again only after a change: each kind must make it see what it is over.
TEST_F(PointerInput, ARestingPointerFindsWhatComesOrGoesUnderItFrameByFrame) {
    listen(board, {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT});
    // With its children shut off the board itself becomes the target, and its name appears in the
    // notes.
    board.setName("board");
    MovieClip& pet = board.child("pet");
    game.move({300, 220});
    game.frames(2);
    pet.setMouseEnabled(false);
    game.frames(1);
    pet.setMouseEnabled(true);
    game.frames(1);
    board.setMouseChildren(false);
    game.frames(1);
    board.setMouseChildren(true);
    game.frames(1);
    pet.setY(700);
    game.frames(1);
    EXPECT_THAT(notes,
                ElementsAre("mouseOver pet", "mouseOut pet", "mouseOver floor", "mouseOut floor",
                            "mouseOver pet", "mouseOut pet", "mouseOver board", "mouseOut board",
                            "mouseOver pet", "mouseOut pet", "mouseOver floor"));
}

TEST_F(PointerInput, APressThatRemovesItsTargetStillBubblesAndLosingTheFocusLetsGo) {
    MovieClip& pet = board.child("pet");
    pet.addEventListener(MouseEvent::MOUSE_DOWN, &pet, [&] { pet.removeFromParent(); });
    listen(game.stage(), {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK});

    game.press({300, 220});
    // Losing the focus acts as a release over what now lies under the pointer, the floor. No click
    // follows, as the pressed object is gone.
    runtime().deactivate();

    EXPECT_THAT(notes, ElementsAre("mouseDown pet", "mouseUp floor"));
}

TEST_F(PointerInput, ADragAndAHiddenPointerEndWithTheirObject) {
    MovieClip& tool = board.child("blind");
    game.move({810, 20});
    tool.startDrag(false, Rect{0, 0, 900, 100});
    pointer.hide(&tool);
    game.move({410, 500});
    // The tool was taken 10, 20 from its origin, so the pointer asks for 400, 480. The limits
    // apply to the tool's position and not to its far edges, and hold y at 100.
    EXPECT_EQ(tool.position(), (Point{400, 100}));
    EXPECT_EQ(pointer.cursor(), Cursor::hidden);

    tool.removeFromParent();
    game.move({900, 600});
    EXPECT_EQ(pointer.dragged(), nullptr);
    EXPECT_EQ(pointer.cursor(), Cursor::arrow);
}

// The cursor may reuse what the pointer last found only while nothing has changed: a dialog that
// comes over the follower or goes shows or hides the system's pointer before any frame has looked
// again.
TEST_F(PointerInput, AFollowersCursorSeesWhatChangesUnderARestingPointerAtOnce) {
    MovieClip& tool = board.child("blind");
    game.move({810, 20});
    pointer.hide(&tool, &tool);
    EXPECT_EQ(pointer.cursor(), Cursor::hidden);

    MovieClip& dialog = game.stage().addChild(makeClip("TestDialog"));
    // The dialog is 400 wide and must be shifted to lie over the pointer at 810, 20. No frame may
    // pass before the cursor is read, or the test would no longer show that it changes at once.
    dialog.setX(600);
    EXPECT_EQ(pointer.cursor(), Cursor::arrow);
    dialog.removeFromParent();
    EXPECT_EQ(pointer.cursor(), Cursor::hidden);
}

} // namespace
} // namespace pawkeep
