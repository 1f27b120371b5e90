/*
 * Runs the door clip and the sitter's walk frame by frame and pins the frame at which things
 * happen. DoorOnStage holds the door alone and stamps each signal with a running frame count,
 * while the walk uses the whole hotel screen. The door's figures read values shared by the whole
 * program, so a test that checks poses sets them before it moves the door.
 */
#include "hotel/door_clips.h"
#include "hotel/rules/a_star.h"
#include "hotel/rules/map.h"
#include "hotel/sitter.h"
#include "hotel/tool.h"
#include "hotel/walker.h"
#include "hotel_fixture.h"

#include <gmock/gmock.h>

#include <cmath>

namespace pawkeep::test {
namespace {

using testing::ElementsAre;

/// The door alone on the stage, with the frame of each signal that it sends.
struct DoorOnStage {
    DoorOnStage() : door(makeClip<hotel::Toola11>("HotelDoor")) {
        game.stage().addChild(door);
        for (const char* type : {hotel::Toola11::PLAYER_OVER, hotel::Toola11::PLAYER_OUT,
                                 hotel::Toola11::PLAYER_INIT}) {
            // The handler captures this, so the struct must stay where it was built while the door
            // can still send signals.
            door->addEventListener(type, door.get(),
                                   [this, type] { signals.emplace_back(type, frame); });
        }
    }

    MovieClip& visit() const { return door->child("mc"); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Counted before the frame runs, so a signal sent during the first frame is stamped 1.
            // A signal sent outside this loop carries the count reached so far.
            ++frame;
            game.frames(1);
        }
    }

    TestGame game;
    Ref<hotel::Toola11> door;
    std::vector<std::pair<std::string, int>> signals;
    int frame = 0;
};

TEST(HotelDoor, AnOwnerWaitsAtFrame43AndWalksAwayFromLikaiWithoutAStop) {
    DoorOnStage stage;
    hotel::Toola11& door = *stage.door;
    door.gotoAndStop(1);
    door.child("mc").gotoAndPlay(1);
    stage.frames(4);
    ASSERT_EQ(door.currentFrame(), 2);
    // With the 4 frames before, 64 have run. The signal came at 46, so the visit has been held at
    // frame 43 for the rest.
    stage.frames(60);
    EXPECT_EQ(stage.visit().currentFrame(), 43);
    ASSERT_THAT(stage.signals, ElementsAre(std::pair{std::string("player_over"), 46}));

    // Served: the owner turns at once and is gone by frame 81, then the door closes.
    stage.signals.clear();
    // Stamps now count from the moment of serving. The jump to the label sends player_out before
    // any frame has run, hence its 0.
    stage.frame = 0;
    stage.visit().gotoAndPlay("likai");
    EXPECT_EQ(stage.visit().currentFrame(), 45);
    // The visit is at 45, and 45 + 36 = 81. Four more frames make 40, the stamp of player_init.
    stage.frames(36);
    EXPECT_EQ(door.currentFrame(), 3);
    stage.frames(4);
    EXPECT_EQ(door.currentFrame(), 1);
    EXPECT_THAT(stage.signals, ElementsAre(std::pair{std::string("player_out"), 0},
                                           std::pair{std::string("player_init"), 40}));
}

TEST(HotelDoor, Frame44WaitsForItsCoinBeforeTheOwnerTurns) {
    DoorOnStage stage;
    stage.door->gotoAndStop(2);
    stage.visit().gotoAndPlay(44);
    stage.frames(17);
    EXPECT_EQ(stage.visit().currentFrame(), 44);
    EXPECT_TRUE(stage.signals.empty());
    // 17 + 2 = 19, the stamp of the signal: the wait on frame 44 is over only now.
    stage.frames(2);
    EXPECT_THAT(stage.signals, ElementsAre(std::pair{std::string("player_out"), 19}));
}

TEST(HotelDoor, BothPoseClipsAndThePetFollowTheSharedValues) {
    DoorOnStage stage;
    hotel::Tool& shown = hotel::Tool::values();
    // The values must be set before the door goes to frame 2, where the figures take their frames:
    // human 3 gives figure frame 3, chongwu 2 gives pet frame 2.
    shown = {.human = 3, .chongwu = 2, .ztai = 1};
    stage.door->gotoAndStop(2);
    const MovieClip& figure = stage.visit().child("mc");
    EXPECT_EQ(figure.currentFrame(), 3);
    const MovieClip& body = figure.child("mc");
    // Returns every direct child clip of that symbol, so that a doubled or absent clip shows up in
    // the count.
    const auto clipsOf = [](const MovieClip& clip, const std::string& symbol) {
        std::vector<const MovieClip*> found;
        for (const MovieClip* each : clip.childrenOf<MovieClip>()) {
            if (each->symbolName() == symbol) {
                found.push_back(each);
            }
        }
        return found;
    };
    ASSERT_EQ(clipsOf(body, "TT80_1646").size(), 1u);
    EXPECT_EQ(body.currentFrame(), 1);
    EXPECT_EQ(clipsOf(body, "TT80_1646")[0]->currentFrame(), 1);
    ASSERT_EQ(clipsOf(*clipsOf(body, "TT80_1646")[0], "TT107_1642").size(), 1u);
    EXPECT_EQ(clipsOf(*clipsOf(body, "TT80_1646")[0], "TT107_1642")[0]->currentFrame(), 2);

    // The pet is handed over: the owner leaves with empty arms.
    shown.ztai = 2;
    shown.chongwu = 0;
    // The door stays on its frame here, so the new pose reaches the clips through this call. The
    // body found earlier is looked at again, now without a pet clip.
    stage.door->setMC(3, 2);
    ASSERT_EQ(clipsOf(body, "TT80_1646").size(), 1u);
    EXPECT_EQ(clipsOf(body, "TT80_1646")[0]->currentFrame(), 2);
    EXPECT_TRUE(clipsOf(*clipsOf(body, "TT80_1646")[0], "TT107_1642").empty());
}

TEST(HotelWalk, StepsACellEveryTwoFramesWhileHerArtGlidesAfterHer) {
    HotelOnStage game;
    hotel::HotelScreen& screen = game.screen();
    auto& sitter = screen.child<hotel::PAnimate>("pla");
    // How far her art is drawn from where she stands.
    const auto lag = [&sitter] {
        // The position jumps from cell to cell while the matrix holds where the art is drawn, so
        // their distance is the part of the glide still to come.
        return std::hypot(sitter.matrix().tx - sitter.x(), sitter.matrix().ty - sitter.y());
    };

    hotel::Grid grid = hotel::Map::makeGrid();
    grid.setStartNode(hotel::Map::kStart.x, hotel::Map::kStart.y);
    grid.setEndNode(36, 13);
    hotel::AStar search;
    // The same search as the walk's is made here, so the expected duration follows from the path's
    // length and not from a fixed number.
    ASSERT_TRUE(search.findPath(grid, 1, hotel::Map::kWidth, hotel::Map::kHeight));
    const int nodes = static_cast<int>(search.path().size());

    bool arrived = false;
    screen.game().addEventListener(hotel::MoveEnd::SEND_END, &screen.game(),
                                   [&arrived] { arrived = true; });
    game.tap("tip0"); // the walk begins as the finger lifts, a frame before the tap ends
    int frames = 1;
    double longestLag = 0;
    // The bound ends the loop if she never arrives. Then frames is 2 * nodes and the equality
    // below fails: for 10 nodes, 20 instead of 19.
    while (!arrived && frames < 2 * nodes) {
        game.frames(1);
        ++frames;
        // She stands on a cell; only her art is between cells.
        EXPECT_EQ(std::fmod(sitter.x(), hotel::Map::kCellSize), 0) << frames;
        EXPECT_EQ(std::fmod(sitter.y(), hotel::Map::kCellSize), 0) << frames;
        longestLag = std::max(longestLag, lag());
    }
    EXPECT_EQ(frames, 2 * nodes - 1);
    EXPECT_GT(longestLag, 1);
    EXPECT_LT(longestLag, 2 * hotel::Map::kCellSize);
    // Her art is still catching up when she arrives, so it gets some frames to settle.
    game.frames(15);
    EXPECT_EQ(lag(), 0);
}

} // namespace
} // namespace pawkeep::test
