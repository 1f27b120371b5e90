/*
 * Drives pets and the sitter's hands by direct calls, with no stage or clock. A pet moves on only
 * when it is ticked, and its random source is passed in, so the tests fix when it asks. The hands
 * share the pet they hold, so ticking it from outside changes what a search of the hands finds.
 */
#include "hotel/rules/pet.h"
#include "hotel/rules/player_mode.h"

#include <gmock/gmock.h>

#include <random>

namespace pawkeep::hotel {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

RandomSource always(double value) {
    return [value] { return value; };
}

// Counts the ticks up to the next request, or 0 if one is pending already. The limit of 1000 ends
// the loop for a pet that never asks.
int ticksUntilItAsks(Pet& pet, bool isEnd = false) {
    int ticks = 0;
    for (; pet.curTip() == Pet::kContent && ticks < 1000; ++ticks) {
        pet.updata(isEnd);
    }
    return ticks;
}

TEST(HotelPet, AsksAfterItsIntervalWhichRestsWhileANeedIsPending) {
    // The figures fit 88 plus a hundred times the draw, rounded to the nearest whole: 0.6 gives 89
    // and 99.9 gives 188, where cutting off the fraction would give 88 and 187.
    for (const auto& [draw, interval] : {std::pair{0.0, 88}, {0.006, 89}, {0.999, 188}}) {
        Pet pet(kDog, 1, 0, {kBath}, always(draw));
        EXPECT_EQ(ticksUntilItAsks(pet), interval);
        // If these ticks counted, the interval measured after Finish would come out shorter.
        for (int i = 0; i < 50; ++i) {
            pet.updata(false);
        }
        pet.Finish();
        EXPECT_EQ(ticksUntilItAsks(pet), interval);
        EXPECT_TRUE(pet.FindTask(kBath));
    }
}

TEST(HotelPet, AsksForEveryNeedBeforeAnyRepeatAndAtLastForItsOwner) {
    std::mt19937 engine(7);
    Pet pet(kCat, 5, 0, {2, 3, kSofa, kBath, kScale},
            [&] { return std::uniform_real_distribution()(engine); });
    std::vector<int> asked;
    for (int i = 0; i < 5; ++i) {
        ticksUntilItAsks(pet);
        asked.push_back(pet.curTip());
        pet.Finish();
    }
    EXPECT_THAT(asked, UnorderedElementsAre(2, 3, kSofa, kBath, kScale));
    // With the end flag set, the pet asks for something outside its own list of needs.
    ticksUntilItAsks(pet, true);
    EXPECT_EQ(pet.curTip(), 17);
}

TEST(HotelHands, AreSearchedLeftFirst) {
    PlayerMode hands;
    EXPECT_EQ(hands.getNullShou(), Hand::left);
    hands.holdFood(Hand::left, 3);
    EXPECT_EQ(hands.getNullShou(), Hand::right);
    hands.holdFood(Hand::right, 3);
    EXPECT_EQ(hands.getNullShou(), std::nullopt);
    EXPECT_EQ(hands.indexOF(3), Hand::left);
    // Both hands are full, but with food, and this search looks for pets alone.
    EXPECT_EQ(hands.getObjectShou(), std::nullopt);

    const auto pet = std::make_shared<Pet>(kCat, 2, 0, std::vector{kBath}, always(0));
    hands.holdPet(Hand::right, pet);
    EXPECT_EQ(hands.getObjectShou(), Hand::right);
    EXPECT_EQ(hands.FindOf(kBath), std::nullopt);
    ticksUntilItAsks(*pet);
    // A held pet is found by its need only once it asks, not by the needs it was given.
    EXPECT_EQ(hands.FindOf(kBath), Hand::right);
    EXPECT_EQ(hands.release(Hand::right), pet);
    EXPECT_EQ(hands.FindOf(kBath), std::nullopt);
}

TEST(HotelHands, TellTheSitterWhichArtToShow) {
    PlayerMode hands;
    std::vector<int> frames;
    hands.animate = [&](Hand, int frame) { frames.push_back(frame); };
    for (const int food : {2, 3, 4, 5}) {
        hands.holdFood(Hand::left, food);
    }
    for (const int kind : {kDog, kCat}) {
        hands.holdPet(Hand::left, std::make_shared<Pet>(kind, 1, 0, std::vector{2}, always(0)));
    }
    hands.release(Hand::left);
    // Seven calls leave seven frames, so taking something into a full hand reports the new art
    // once, with no empty hand in between.
    EXPECT_THAT(frames, ElementsAre(5, 6, 4, 3, 1, 2, 7));
}

} // namespace
} // namespace pawkeep::hotel
