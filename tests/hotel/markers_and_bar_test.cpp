#include "hotel/ui_bar.h"
#include "hotel/walker.h"
#include "hotel_fixture.h"
#include "runtime/text/text_field.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

using testing::ElementsAre;

TEST(HotelMarkers, QueueWalksAndASecondTapTakesOnlyItsOwnOut) {
    HotelOnStage game;
    hotel::HotelScreen& screen = game.screen();
    std::vector<std::string> arrivals;
    screen.game().addEventListener(hotel::MoveEnd::SEND_END, &screen.game(),
                                   [&](hotel::MoveEnd& end) { arrivals.push_back(end._data()); });

    // Nobody stands at the door during the countdown.
    game.tap("tip4");
    EXPECT_FALSE(screen.game().isMove());
    EXPECT_EQ(screen.child("tip4").currentFrame(), 2);

    // The two foods share one cell.
    for (const char* marker : {"tip0", "tip13", "tip1", "tip12"}) {
        game.tap(marker);
    }
    EXPECT_EQ(screen.child("tip1").currentFrame(), 1);
    game.tap("tip1");
    EXPECT_EQ(screen.child("tip1").currentFrame(), 2);
    EXPECT_TRUE(screen.game().isQueued("tip13"));
    EXPECT_FALSE(screen.game().isQueued("tip1"));

    ASSERT_TRUE(game.waitUntil([&] { return arrivals.size() == 3; }, 20000));
    EXPECT_THAT(arrivals, ElementsAre("tip0", "tip13", "tip12"));
    // The bone from the counter went into the trash.
    EXPECT_EQ(screen.player().held(hotel::Hand::left), 0);
    EXPECT_EQ(screen.child("btn12").currentLabel(), "throw");

    // A tap on any marker closes the trash picker.
    screen.child("mc_laji").setVisible(true);
    game.tap("tip4");
    EXPECT_FALSE(screen.child("mc_laji").visible());
}

TEST(HotelMarkers, AWalkWithNoRouteLeavesTheSitterFreeForTheNextTap) {
    HotelOnStage game;
    hotel::Game& walker = game.screen().game();
    game.screen().child("tip13").gotoAndStop(1);
    walker.queue("tip13", {30, 23}); // inside the yard, off the floor
    walker.onGo();
    EXPECT_FALSE(walker.isMove());
    EXPECT_EQ(game.screen().child("tip13").currentFrame(), 2);
    game.tap("tip0");
    EXPECT_TRUE(walker.isMove());
}

TEST(HotelBar, FillsItsTaskBarAndMirrorsLevelAndCoinsOnly) {
    HotelOnStage game;
    hotel::UIbar& bar = game.screen().uibar();
    const MovieClip& tasks = bar.child("loading");
    bar.setTot(7);
    for (const auto& [done, frame] : {std::pair{1, 14}, {6, 85}, {7, 100}, {9, 100}}) {
        bar.setCurr(done);
        EXPECT_EQ(tasks.currentFrame(), frame) << done;
    }
    EXPECT_TRUE(bar.isWin());
    bar.setTot(7);
    EXPECT_EQ(bar.curr(), 0);
    EXPECT_EQ(tasks.currentFrame(), 1);
    EXPECT_FALSE(bar.isWin());

    bar.setLV(17);
    bar.setMeny(250);
    bar.setScore(900);
    EXPECT_EQ(bar.child<TextField>("lv").text(), "17/16");
    EXPECT_EQ(bar.child<TextField>("jinbi").text(), "250");
    EXPECT_EQ(game.host().mirrored, std::pair(17, 250));

    game.tap("more");
    EXPECT_EQ(game.host().moreGames, 1);
}

} // namespace
} // namespace pawkeep::test
