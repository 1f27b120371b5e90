#pragma once

#include <string>
#include <vector>

namespace pawkeep::hotel {

constexpr int kLevelCount = 16;

struct Level {
    int pets;               ///< which is also the number of owners
    int tasks;              ///< served needs that fill the task bar
    int seconds;            ///< length of the day
    std::vector<int> needs; ///< what the pets ask for, and so which stations are open
};

/// `number` is 1 to `kLevelCount`.
Level levelOf(int number);

/// Whether an interstitial comes before this level.
bool interstitialBefore(int number);

/// With a "0" before a single digit.
std::string twoDigits(int value);

/// Minutes and seconds, two digits each: "01:42".
std::string timeFormat(int ms);

} // namespace pawkeep::hotel
