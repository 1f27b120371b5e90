#include "hotel/hotel_store.h"
#include "hotel/rules/marker_plan.h"
#include "hotel/ui_bar.h"
#include "hotel/walker.h"
#include "hotel_fixture.h"
#include "runtime/input/pointer.h"
#include "runtime/sound/sound_mixer.h"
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

    // Nobody stands at the door during the countdown: the door shakes its head, and no walk starts.
    const double doorAt = screen.child("btn10").x();
    game.tap("tip4");
    EXPECT_FALSE(screen.game().isMove());
    EXPECT_EQ(screen.child("tip4").currentFrame(), 2);
    EXPECT_THAT(game.runtime().sounds().sounding(), testing::Contains("Quxiao"));
    EXPECT_NE(screen.child("btn10").x(), doorAt);
    game.tap("tip4");
    game.wait(1000);
    EXPECT_DOUBLE_EQ(screen.child("btn10").x(), doorAt);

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

/// The marker that a finger on this point would tap, if any.
const DisplayObject* markerUnder(TestGame& game, Point point) {
    for (const DisplayObject* object = &game.runtime().pointer().targetAt(point); object != nullptr;
         object = object->parent()) {
        if (object->name().starts_with("tip")) {
            return object;
        }
    }
    return nullptr;
}

/// Fails for every point of the box, but its very edges, that a finger would not tap as the marker.
void expectTappedAs(TestGame& game, const Rect& box, const std::string& marker,
                    const std::string& what) {
    // A finger may miss the very edge of a rug or a mat, not more.
    constexpr double kEdge = 0.12;
    constexpr int kAcross = 6;
    for (int i = 0; i < kAcross; ++i) {
        for (int j = 0; j < kAcross; ++j) {
            const Point point{box.x + box.width * (kEdge + (1 - 2 * kEdge) * i / (kAcross - 1)),
                              box.y + box.height * (kEdge + (1 - 2 * kEdge) * j / (kAcross - 1))};
            const DisplayObject* tapped = markerUnder(game, point);
            EXPECT_TRUE(tapped != nullptr && tapped->name() == marker)
                << what << " at " << point.x << "," << point.y << " is tapped as "
                << (tapped != nullptr ? tapped->name() : "nothing");
        }
    }
}

TEST(HotelMarkers, EachTakesTheTapsOnAllOfWhatItServes) {
    // Level 9 opens every station.
    HotelOnStage game(nlohmann::json{{"lv", 9}, {"goldNum", 0}, {"fenshu", 0}});
    hotel::HotelScreen& screen = game.screen();
    constexpr int kAskedFrame = 2;
    constexpr double kRisen = 20;
    for (const hotel::MarkerPlan& plan : hotel::markerPlans()) {
        if (plan.marker == "tip11") {
            continue; // the sofa's second marker opens only after its first nap
        }
        MovieClip& served = screen.child(plan.serves);
        if (plan.type != hotel::MarkerType::pen) {
            expectTappedAs(game, served.stageBounds(), plan.marker, plan.serves);
            continue;
        }
        // A pen: its pet, and the bubble in which the pet asks, risen to its place.
        served.setVisible(true);
        expectTappedAs(game, served.child("mc").stageBounds(), plan.marker, plan.serves);
        MovieClip& bubble = screen.child(plan.bubble);
        bubble.setVisible(true);
        bubble.gotoAndStop(kAskedFrame);
        bubble.setY(bubble.y() - kRisen);
        const Rect box = bubble.stageBounds();
        for (const auto& [across, down] : {std::pair{0.5, 0.5}, {0.25, 0.3}, {0.75, 0.3}}) {
            game.tap(Point{box.x + box.width * across, box.y + box.height * down});
            EXPECT_EQ(screen.child(plan.marker).currentFrame(), 1) << plan.bubble;
            screen.game().distory();
        }
    }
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

    // The menu's copy gets the coins the hotel keeps, not those of a level still under way.
    hotel::HotelRecord kept = hotel::HotelStore::instance().read();
    kept.goldNum = 250;
    hotel::HotelStore::instance().save(kept);
    bar.setLV(17);
    bar.setMeny(250);
    bar.setScore(900);
    EXPECT_EQ(bar.child<TextField>("lv").text(), "17/16");
    EXPECT_EQ(bar.child<TextField>("jinbi").text(), "250");
    EXPECT_EQ(game.host().mirrored, std::pair(17, 250));
    bar.setMeny(300);
    EXPECT_EQ(bar.child<TextField>("jinbi").text(), "300");
    EXPECT_EQ(game.host().mirrored, std::pair(17, 250));

    game.tap("more");
    EXPECT_EQ(game.host().moreGames, 1);
}

} // namespace
} // namespace pawkeep::test
