/*
 * Runs a pet's need clock. The pending need stops the clock until it is served or torn down, while
 * the need on show is kept apart from it and can be switched to the owner alone.
 */
#include "hotel/rules/pet.h"

#include "hotel/rules/ids.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pawkeep::hotel {
namespace {

constexpr int kShortestInterval = 88;
constexpr int kIntervalSpread = 100;
constexpr int kTriesForFreshNeed = 50;

} // namespace

// The interval is drawn once, from 88 to 188 frames. It calls random_, which therefore has to be
// declared before randID_.
Pet::Pet(int kind, int owner, int id, std::vector<int> needs, RandomSource random)
    : kind_(kind), player_(kFirstOwner + owner - 1), id_(id), iosArr_(std::move(needs)),
      random_(std::move(random)),
      randID_(kShortestInterval + static_cast<int>(std::lround(random_() * kIntervalSpread))) {}

void Pet::updata(bool isEnd) {
    // The tick is counted only when no need is pending, as the first test short-circuits.
    if (tip_ != kNothing || ++ticks_ < randID_) {
        return;
    }
    ticks_ = 0;
    curTip_ = tip_ = isEnd ? player_ : drawNeed();
}

void Pet::Finish() {
    curTip_ = kContent;
    tip_ = kNothing;
}

void Pet::distory() {
    ticks_ = 0;
    curTip_ = tip_ = kNothing;
}

int Pet::drawNeed() {
    int pick = kNothing;
    // Prefers a need not asked for before; after 50 repeats in a row the last pick stands.
    for (int i = 0; i < kTriesForFreshNeed; ++i) {
        pick = iosArr_[static_cast<std::size_t>(random_() * static_cast<double>(iosArr_.size()))];
        if (std::ranges::find(temArr_, pick) == temArr_.end()) {
            temArr_.push_back(pick);
            break;
        }
    }
    return pick;
}

} // namespace pawkeep::hotel
