/*
 * Plays whole days on the hotel screen and checks how they end, what is stored and what the sitter
 * may do meanwhile. HotelOnStage supplies the screen, its store and a host that counts calls; a
 * HotelPlayer plays it, in the lazy style to lose a day and in the default style to win one.
 * HotelView reads the state that the waits and checks depend on. Tests often stop a player at a
 * chosen moment, tap by hand, and then let a player finish the day to prove that nothing was left
 * stuck.
 */
#include "hotel/door_clips.h"
#include "hotel/panels.h"
#include "hotel/rules/pet.h"
#include "hotel/sitter.h"
#include "hotel/ui_bar.h"
#include "hotel/walker.h"
#include "hotel_fixture.h"
#include "runtime/sound/sound_mixer.h"
#include "support/hotel_player.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace pawkeep::test {
namespace {

using nlohmann::json;

// The limit of a wait in milliseconds, 600,000 in all, well above the 02:02 on the clock of level
// 5. It only ends a wait whose condition fails to come.
constexpr double kPatience = 10 * 60 * 1000;

// The stored form of a game: lv is read back as the level, goldNum as the coins and fenshu as the
// score.
json record(int lv, int goldNum, int fenshu) {
    return {{"lv", lv}, {"goldNum", goldNum}, {"fenshu", fenshu}};
}

// A failed ASSERT leaves only this helper, not the test that called it, so the test goes on with
// its next line.
void loseADay(HotelOnStage& game) {
    HotelPlayer lazy(game, HotelPlayer::Style::lazy);
    ASSERT_TRUE(lazy.playLevel(game.screen(), kPatience));
    ASSERT_EQ(game.screen().child("win").currentLabel(), "gameover");
}

// The game-over panel must be showing: the button is looked up inside it and used without a null
// check. The frame afterwards lets the new day set itself up.
void playAgain(HotelOnStage& game) {
    game.tap(*findDeep(game.screen().child("win"), "btnPlay"));
    game.frames(1);
}

TEST(HotelDay, AnIdleSitterLosesAndTheLevelStartsOverFromWhatItBeganWith) {
    HotelOnStage game(record(5, 700, 1200));
    hotel::UIbar& bar = game.screen().uibar();
    ASSERT_EQ(bar.Time(), "02:02");
    loseADay(game);
    game.keepPicture("hotel-game-over");
    // Losing must leave the record as the level began, which is what the replay below starts from.
    EXPECT_EQ(game.stored(), record(5, 700, 1200));
    EXPECT_EQ(game.screen().child<hotel::PAnimate>("pla").ztai(), hotel::PAnimate::kLost);
    EXPECT_EQ(bar.Time(), "00:00");
    game.tap(*findDeep(game.screen().child("win"), "btnMore"));
    EXPECT_EQ(game.host().moreGames, 1);

    playAgain(game);
    EXPECT_EQ(game.screen().child("win").currentFrame(), 1);
    EXPECT_TRUE(game.screen().child("daojishi").isPlaying());
    EXPECT_EQ(bar.LV(), 5);
    EXPECT_EQ(bar.Meny(), 700);
    EXPECT_EQ(bar.score(), 1200);
    EXPECT_EQ(bar.Time(), "02:02");
    // The host is told the level and coins as well, so its mirror must agree with the bar.
    EXPECT_EQ(game.host().mirrored, std::pair(5, 700));
}

TEST(HotelDay, EveryThirdGameOverSinceTheHotelOpenedShowsTheHouseAdvertisement) {
    HotelOnStage game;
    for (int lost = 1; lost <= 2; ++lost) {
        loseADay(game);
        playAgain(game);
    }
    EXPECT_EQ(game.host().houseInterstitials, 0);
    // Two games are lost before this and three after. Were the count kept across reopening, the
    // advertisement would come at the first loss below (2 + 1 = 3) and not at the third.
    game.reopen();
    for (int lost = 1; lost <= 3; ++lost) {
        loseADay(game);
        // Whole division gives 0, 0 and 1 for the three losses.
        EXPECT_EQ(game.host().houseInterstitials, lost / 3) << lost;
        playAgain(game);
    }
    // The recording host starts with the banner shown, so false means that the hotel hid it.
    EXPECT_FALSE(game.host().bannerShown);
    EXPECT_EQ(game.host().interstitials, 0);
}

TEST(HotelDay, ADamagedOrFinishedRecordStartsTheHotelOver) {
    // In turn: levels below 1, levels above 16, a level stored as text, a level with a fraction, a
    // record without its score, and one that is no object.
    const std::vector<json> records{
        record(0, 500, 500),
        record(-3, 500, 500),
        record(17, 500, 500),
        record(20, 900, 900),
        {{"lv", "5"}, {"goldNum", 5}, {"fenshu", 5}},
        {{"lv", 5.5}, {"goldNum", 5}, {"fenshu", 5}},
        {{"lv", 5}, {"goldNum", 5}},
        json::array({5, 5, 5}),
    };
    for (const json& stored : records) {
        HotelOnStage game(stored);
        EXPECT_EQ(game.screen().uibar().LV(), 1) << stored;
        EXPECT_EQ(game.screen().uibar().Meny(), 0) << stored;
        EXPECT_EQ(game.screen().uibar().score(), 0) << stored;
        EXPECT_EQ(game.screen().uibar().Time(), "00:50") << stored;
        // The store is put right too, not only the bar.
        EXPECT_EQ(game.stored(), record(1, 0, 0)) << stored;
    }
    // Level 16 is the last valid one, so this record must survive while 17 above does not.
    HotelOnStage kept(record(16, 40, 50));
    EXPECT_EQ(kept.screen().uibar().LV(), 16);
    EXPECT_EQ(kept.screen().uibar().Meny(), 40);
}

TEST(HotelDay, PauseAnswersOnlyWhileTheClockRuns) {
    HotelOnStage game;
    // The frame of this clip tells which panel shows: 1 none, 2 the day won, 3 game over, 4
    // paused.
    MovieClip& win = game.screen().child("win");
    game.tap("pase");
    EXPECT_EQ(win.currentFrame(), 1) << "during the countdown";
    EXPECT_THAT(game.runtime().sounds().sounding(), testing::Contains("Quxiao"))
        << "the faded button still answers";

    HotelPlayer lazy(game, HotelPlayer::Style::lazy);
    ASSERT_TRUE(lazy.playUntil(
        game.screen(), [&] { return game.screen().clockRuns(); }, kPatience));
    EXPECT_EQ(game.screen().uibar().Time(), "00:50");
    // Two whole seconds and a small margin, so the clock ticks exactly twice, from 50 to 48.
    game.wait(2100);
    EXPECT_EQ(game.screen().uibar().Time(), "00:48");

    game.tap("pase");
    EXPECT_EQ(win.currentFrame(), 4);
    game.keepPicture("hotel-paused");
    // Three seconds pass under the pause panel and none may come off the clock.
    game.wait(3000);
    EXPECT_EQ(game.screen().uibar().Time(), "00:48");
    game.tap(win.child("pase"));
    EXPECT_EQ(win.currentFrame(), 1);
    game.wait(1050);
    EXPECT_EQ(game.screen().uibar().Time(), "00:47");
}

TEST(HotelDay, AnEndOfDayMidWalkOrAtThePickerLeavesTheNextDayFree) {
    HotelOnStage game;
    hotel::HotelScreen& screen = game.screen();
    HotelPlayer lazy(game, HotelPlayer::Style::lazy);
    // Stops with at most 3 seconds left, so that the errands queued next are still under way when
    // time runs out.
    ASSERT_TRUE(lazy.playUntil(
        screen, [&] { return screen.game_TotTime() <= 3; }, kPatience));
    for (const char* marker : {"tip0", "tip1", "tip12", "tip13"}) {
        game.tap(marker);
    }
    // The picker must be seen open before the day ends, or finding it hidden afterwards would
    // prove nothing.
    ASSERT_TRUE(game.waitUntil([&] { return screen.child("mc_laji").visible(); }, 5000));
    ASSERT_TRUE(game.waitUntil([&] { return screen.child("win").currentFrame() == 3; }, 5000));
    EXPECT_FALSE(screen.child("mc_laji").visible());
    EXPECT_FALSE(screen.game().isMove());
    // Tapped or not, each of the 28 markers must be on frame 2, so that no errand of the lost day
    // hangs over into the next.
    for (int marker = 0; marker <= 27; ++marker) {
        EXPECT_EQ(screen.child("tip" + std::to_string(marker)).currentFrame(), 2) << marker;
    }

    playAgain(game);
    HotelPlayer eager(game);
    // A day played to a win shows that she can still walk and be sent on errands.
    ASSERT_TRUE(eager.playLevel(screen, kPatience));
    EXPECT_EQ(screen.child("win").currentFrame(), 2);
}

TEST(HotelDay, AnOwnerWaitingAtTheDoorHoldsTheClockSoTheDayCannotRunOutOnThem) {
    // The clock runs only between the drop-off and the return, so no time-up can find an owner
    // at the door, however long the owner waits.
    HotelOnStage game;
    hotel::HotelScreen& screen = game.screen();
    const HotelView view(screen);
    HotelPlayer eager(game);
    // isGet() is false while owners bring pets and true once they fetch them, so the loop meets
    // one waiting owner of each kind.
    for (const bool returning : {false, true}) {
        SCOPED_TRACE(returning ? "the return" : "the drop-off");
        ASSERT_TRUE(eager.playUntil(
            screen, [&] { return screen.isGet() == returning && view.ownerWaiting(); }, kPatience));
        const std::string clock = screen.uibar().Time();
        // 100 seconds, twice the 50 that level 1 has on its clock.
        game.wait(2 * 50 * 1000);
        EXPECT_FALSE(screen.clockRuns());
        EXPECT_EQ(screen.uibar().Time(), clock);
        EXPECT_EQ(view.resultFrame(), 1);
        EXPECT_TRUE(view.ownerWaiting());
        EXPECT_THAT(game.runtime().sounds().sounding(), testing::IsEmpty());
    }
    ASSERT_TRUE(eager.playLevel(screen, kPatience));
    EXPECT_EQ(view.resultFrame(), 2);
}

int petsInHands(const HotelView& view) {
    constexpr int kDog = 21;
    constexpr int kCat = 22;
    int pets = 0;
    for (const char* side : {"zuo", "you"}) {
        // The comparison binds tighter than the conditional, so each hand adds 1 or 0 and the sum
        // is 0 to 2.
        pets += view.hand(side) == kDog || view.hand(side) == kCat ? 1 : 0;
    }
    return pets;
}

TEST(HotelDay, AWalkToTheDoorThatArrivesAfterTheLastOwnerLeftTakesNoPet) {
    // Level 1 has two owners. For the second, a child taps the door, a pen and the door again: the
    // sitter takes the pet, carries it to the pen and comes back when the owner has gone.
    HotelOnStage game;
    hotel::HotelScreen& screen = game.screen();
    const HotelView view(screen);
    const auto ownerAtTheDoor = [&] {
        ASSERT_TRUE(game.waitUntil(
            [&] {
                const auto waiting = view.ownerWaiting();
                // Waits for the pet as well as the owner, and for the sitter to stand still, so
                // that the next tap starts from rest.
                return waiting && waiting->withPet && view.idle();
            },
            kPatience));
    };
    const auto settle = [&] {
        ASSERT_TRUE(game.waitUntil([&] { return view.idle(); }, kPatience));
    };
    // The first owner is served in the plain way, which leaves the second as the last of the day.
    ownerAtTheDoor();
    game.tap(screen.child("tip4"));
    settle();
    game.tap(screen.child("tip" + std::to_string(*view.emptyPen())));
    settle();

    ownerAtTheDoor();
    // The pen is chosen before any tap, because the whole chain of errands is queued while she is
    // still walking.
    const std::string pen = "tip" + std::to_string(*view.emptyPen());
    game.tap(screen.child("tip4"));
    game.frames(2); // she is on her way, so the door can be queued again
    game.tap(screen.child(pen));
    game.tap(screen.child("tip4"));
    settle();
    // A running clock means that the drop-offs are over, so the last walk reached a door without
    // an owner.
    EXPECT_TRUE(screen.clockRuns());
    EXPECT_FALSE(view.ownerWaiting());
    // Coming back to the empty door must not put a second pet, or the same one, into her hands.
    EXPECT_EQ(petsInHands(view), 0);
    HotelPlayer eager(game);
    ASSERT_TRUE(eager.playLevel(screen, kPatience));
    EXPECT_EQ(view.resultFrame(), 2);
}

bool aDeviceIsBusy(const HotelView& view) {
    constexpr int kFirstDeviceNeed = 6;
    constexpr int kLastDeviceNeed = 11;
    for (int need = kFirstDeviceNeed; need <= kLastDeviceNeed; ++need) {
        // Busy means open, occupied and not yet done. A station whose pet is finished and waits to
        // be taken out does not count.
        if (view.stationOpen(need) && !view.stationFree(need) && !view.stationFinished(need)) {
            return true;
        }
    }
    return false;
}

TEST(HotelDay, AWonDayThatEndsWhileStationsAreBusyLetsEveryPetBeTakenOut) {
    // On level 5 the clock runs out with a pet on the treatment table, held by its timer, and one
    // napping on the sofa, whose timer sits inside the nap's wrapper.
    HotelOnStage game(record(5, 0, 0));
    hotel::HotelScreen& screen = game.screen();
    const HotelView view(screen);
    HotelPlayer eager(game);
    bool busyAtTimeUp = false;
    ASSERT_TRUE(eager.playUntil(
        screen,
        [&] {
            // Checked first, so that busyAtTimeUp keeps the value from the last look before time
            // ran out and is not overwritten by the state after it.
            if (screen.isGet()) {
                return true;
            }
            busyAtTimeUp = aDeviceIsBusy(view);
            return false;
        },
        kPatience));
    // Without a busy station at that moment the checks below would pass for nothing.
    ASSERT_TRUE(busyAtTimeUp);
    EXPECT_FALSE(aDeviceIsBusy(view));
    // The looping sounds get one frame to stop.
    game.frames(1);
    for (const char* looping : {"Xizao", "Paobu"}) {
        EXPECT_THAT(game.runtime().sounds().sounding(), testing::Not(testing::Contains(looping)));
    }

    ASSERT_TRUE(eager.playLevel(screen, kPatience));
    EXPECT_EQ(screen.child("win").currentFrame(), 2);
}

/// The pen that holds a pet of that owner, or null.
const hotel::Mao* penWithPetOf(const HotelView& view, int owner) {
    for (int number = HotelView::kFirstPen; number <= HotelView::kLastPen; ++number) {
        const auto& pen = view.screen().child<hotel::Mao>("a" + std::to_string(number));
        // An empty pen has no pet data, so that is tested before the owner is read.
        if (pen.petData && pen.petData->getNPC() == owner) {
            return &pen;
        }
    }
    return nullptr;
}

TEST(HotelDay, AnOwnerBackAtTheDoorIsShownThePetToFetchFirstAndTheDoorOnlyOnceItIsCarried) {
    HotelOnStage game;
    hotel::HotelScreen& screen = game.screen();
    const HotelView view(screen);
    HotelPlayer eager(game);
    ASSERT_TRUE(eager.playUntil(
        screen, [&] { return screen.isGet(); }, kPatience));
    // Nobody plays on: the owner of the last pet comes back and waits.
    ASSERT_TRUE(game.waitUntil([&] { return screen.isNpc(); }, kPatience));
    // The door keeps the number of the owner who stands there, which leads to the pen.
    const int owner = screen.child<hotel::Toola11>("btn10").curTaskID;
    const hotel::Mao* pen = penWithPetOf(view, owner);
    ASSERT_NE(pen, nullptr) << "the day ended with the owner's pet out of its pen";
    ASSERT_FALSE(screen.player().FindOf(owner));
    const MovieClip& hand = screen.child("fetchHint");
    // Looked up at each use, so that it finds the hint in whatever the door shows at that time.
    const auto doorHand = [&] { return findDeep(screen.child("btn10"), "hint"); };
    game.frames(1);
    EXPECT_TRUE(hand.visible());
    // Both are in the screen's coordinates, so the hand must point into that very pen.
    EXPECT_TRUE(pen->getBounds(screen).contains(hand.position()));
    ASSERT_NE(doorHand(), nullptr);
    EXPECT_FALSE(doorHand()->visible());
    game.keepPicture("hotel-return-fetch");

    // The tap must wait until the pet has the task of going home to this owner.
    ASSERT_TRUE(game.waitUntil([&] { return pen->petData->FindTask(owner); }, kPatience));
    // The pen's name without its first letter is the marker's number: "a7" leads to "tip7".
    game.tap(screen.child("tip" + pen->name().substr(1)));
    ASSERT_TRUE(game.waitUntil([&] { return view.idle(); }, kPatience));
    game.frames(1);
    ASSERT_TRUE(screen.player().FindOf(owner));
    EXPECT_FALSE(hand.visible());
    EXPECT_TRUE(doorHand()->visible());
}

bool aPetAsksFor(const HotelView& view, int need) {
    for (int pen = HotelView::kFirstPen; pen <= HotelView::kLastPen; ++pen) {
        if (view.bubble(pen) == need) {
            return true;
        }
    }
    return false;
}

TEST(HotelSitter, SheTurnsSeeThroughOverTheOwnerAndOverFoodThatIsAskedFor) {
    // She is tall: beside the door she stands over the owner, and above the pens over the food.
    HotelOnStage game;
    hotel::HotelScreen& screen = game.screen();
    const HotelView view(screen);
    const auto& sitter = screen.child<hotel::PAnimate>("pla");
    const auto standsAt = [&](const std::string& marker) {
        game.tap(screen.child(marker));
        ASSERT_TRUE(game.waitUntil([&] { return view.idle(); }, kPatience));
        // Her art glides on after she has arrived, and bounds and transparency are judged only
        // once it has come to rest.
        game.frames(15);
    };
    const auto overlaps = [&](const DisplayObject& thing) {
        return thing.getBounds(screen).intersects(sitter.getBounds(screen));
    };
    ASSERT_TRUE(game.waitUntil([&] { return view.ownerWaiting().has_value(); }, kPatience));
    standsAt("tip4");
    const auto* owner = screen.child("btn10").find<DisplayObject>("mc.mc");
    ASSERT_NE(owner, nullptr);
    EXPECT_TRUE(overlaps(*owner));
    EXPECT_LE(sitter.alpha(), 0.5);

    // Above the pens, before anything is asked for, she stands in full; then the bone that a pet
    // asks for shows through her.
    const std::string pen = "tip" + std::to_string(*view.emptyPen());
    standsAt(pen);
    // She must cover the food here, so that full opacity shows that covering alone is not enough:
    // a pet has to ask for it.
    ASSERT_TRUE(overlaps(screen.child("btn0")));
    EXPECT_DOUBLE_EQ(sitter.alpha(), 1);
    HotelPlayer eager(game);
    constexpr int kBone = 2;
    ASSERT_TRUE(eager.playUntil(
        screen, [&] { return aPetAsksFor(view, kBone); }, kPatience));
    standsAt("tip13");
    // Asked again after the walk, since the wish could have ended on the way.
    ASSERT_TRUE(aPetAsksFor(view, kBone));
    EXPECT_LE(sitter.alpha(), 0.5);

    standsAt("tip22"); // the left of the pens, with nothing to hide
    EXPECT_DOUBLE_EQ(sitter.alpha(), 1);
}

TEST(HotelTimeShop, SellsSecondsForTheCoinsThatAreStoredAndAGameOverTakesThemBack) {
    HotelOnStage game(record(1, 450, 0));
    hotel::HotelScreen& screen = game.screen();
    HotelPlayer lazy(game, HotelPlayer::Style::lazy);
    ASSERT_TRUE(lazy.playUntil(
        screen, [&] { return screen.clockRuns(); }, kPatience));
    // The shop is opened by code here, with the day's clock already running.
    auto& shop = screen.child<hotel::TimeShop>("shangdian");

    shop.Show();
    game.keepPicture("hotel-time-shop");
    const int seconds = screen.game_TotTime();
    game.tap(shop.child("m1"));
    EXPECT_FALSE(shop.visible());
    // Closing with m1 costs neither coins nor time.
    EXPECT_EQ(screen.game_TotTime(), seconds);
    EXPECT_EQ(screen.uibar().Meny(), 450);

    shop.Show();
    // One purchase gives 10 seconds for 450 coins, here all there are, and it is stored at once.
    game.tap(shop.child("m0"));
    EXPECT_EQ(screen.game_TotTime(), seconds + 10);
    EXPECT_EQ(screen.uibar().Meny(), 0);
    EXPECT_EQ(game.stored(), record(1, 0, 0));
    EXPECT_EQ(game.host().mirrored, std::pair(1, 0));

    loseADay(game);
    // The store goes back to what the level began with, so the 450 coins return although they were
    // spent.
    EXPECT_EQ(game.stored(), record(1, 450, 0));
}

} // namespace
} // namespace pawkeep::test
