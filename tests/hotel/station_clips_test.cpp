/*
 * Plays each station's activity on a stage and counts its end signals. Sending a station to frame
 * 2 starts the activity, so the listener is added before that. Most stations then hold their last
 * picture for a while before they signal; the tests step by frames up to the last picture and by
 * milliseconds through the hold. The second test cuts activities short in the two ways a day can
 * end.
 */
#include "hotel/markers.h"
#include "hotel/station_clips.h"
#include "runtime/sound/sound_mixer.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

constexpr double kHoldMs = 3500;
constexpr double kFrameMs = 1000.0 / 30;

// One station's expected run: its length in frames, whether the hold follows before the signal,
// and the sound that plays meanwhile, null for none.
struct Activity {
    const char* station;
    int frames;
    bool holds;
    const char* sound;
};

bool sounding(TestGame& game, const char* sound) {
    const std::vector<std::string> names = game.runtime().sounds().sounding();
    return std::ranges::find(names, sound) != names.end();
}

TEST(HotelStations, SignalTheEndOfTheirActivityAfterItsLengthAndTheHold) {
    for (const Activity& activity :
         {Activity{"HotelBath", 45, true, "Xizao"}, Activity{"HotelScale", 34, true, nullptr},
          Activity{"HotelDressUp", 49, true, nullptr},
          Activity{"HotelTreatment", 100, true, nullptr}, Activity{"HotelWheel", 60, true, "Paobu"},
          Activity{"HotelSofa", 184, false, nullptr}}) {
        SCOPED_TRACE(activity.station);
        TestGame game;
        auto station = makeClip<hotel::Station>(activity.station);
        game.stage().addChild(station);
        int ends = 0;
        station->addEventListener(hotel::ACTION_END, station.get(), [&] { ++ends; });
        station->gotoAndStop(2);
        if (activity.sound != nullptr) {
            // Stations with a sound run this one frame more than the silent ones, so they stand
            // one frame further on in all that follows; the margins around the hold allow for it.
            game.frames(1);
            EXPECT_TRUE(sounding(game, activity.sound));
        }
        // The activity's first frame is shown as the station enters its busy frame.
        game.frames(activity.frames - 2);
        EXPECT_EQ(ends, 0);
        game.frames(1);
        if (activity.sound != nullptr) {
            EXPECT_FALSE(sounding(game, activity.sound));
        }
        if (activity.holds) {
            EXPECT_EQ(ends, 0);
            // The two waits bracket the hold: the first stops at about 3433 ms, the second goes on
            // to about 3533 ms.
            game.wait(kHoldMs - 2 * kFrameMs);
            EXPECT_EQ(ends, 0);
            game.wait(3 * kFrameMs);
        }
        EXPECT_EQ(ends, 1);
        // Another hold's length must bring no second signal.
        game.wait(kHoldMs);
        EXPECT_EQ(ends, 1);
    }
}

TEST(HotelStations, EndAtOnceOrFallSilentWhenTheDayEnds) {
    for (const char* station : {"HotelBath", "HotelWheel", "HotelSofa", "HotelTreatment"}) {
        SCOPED_TRACE(station);
        TestGame game;
        auto busy = makeClip<hotel::Station>(station);
        game.stage().addChild(busy);
        int ends = 0;
        busy->addEventListener(hotel::ACTION_END, busy.get(), [&] { ++ends; });
        busy->gotoAndStop(2);
        game.frames(10);
        // A won day: the station's own clip goes to its frame 2.
        busy->child("mc").gotoAndStop(2);
        // No frame has run since the jump, so the signal must come within the call itself; the
        // sound is given one frame to stop.
        EXPECT_EQ(ends, 1);
        game.frames(1);
        EXPECT_FALSE(sounding(game, "Xizao"));
        EXPECT_FALSE(sounding(game, "Paobu"));
    }
    TestGame game;
    auto bath = makeClip<hotel::Station>("HotelBath");
    game.stage().addChild(bath);
    bath->gotoAndStop(2);
    game.frames(5);
    // Without this, the silence checked below could mean that the sound never began.
    ASSERT_TRUE(sounding(game, "Xizao"));
    // A lost day resets the station.
    bath->gotoAndStop(1);
    game.frames(1);
    EXPECT_FALSE(sounding(game, "Xizao"));
    game.wait(kHoldMs * 2);
}

} // namespace
} // namespace pawkeep::test
