/*
 * Looks up a level's settings in a fixed table, decides which levels an interstitial precedes, and
 * writes times as text.
 */
#include "hotel/rules/levels.h"

#include "hotel/rules/ids.h"

#include <array>

namespace pawkeep::hotel {

Level levelOf(int number) {
    const std::vector<int> everything{kBath, kTreatment, kSofa,    2,      3,
                                      5,     4,          kDressUp, kWheel, kScale};
    const std::array<Level, kLevelCount> levels{{
        {2, 7, 50, {2, 3}},
        {2, 10, 88, {kTreatment, 2, 3}},
        {3, 12, 90, {kTreatment, 2, 3, 5}},
        {3, 14, 102, {kTreatment, kSofa, 2, 3, 5}},
        {4, 15, 122, {kBath, kTreatment, kSofa, 2, 3, 5}},
        {4, 16, 140, {kBath, kTreatment, kSofa, 2, 3, 5, kScale}},
        {5, 16, 160, {kBath, kTreatment, kSofa, 2, 3, 5, 4, kScale}},
        {5, 17, 180, {kBath, kTreatment, kSofa, 2, 3, 5, 4, kDressUp, kScale}},
        {6, 17, 200, everything},
        {6, 20, 220, everything},
        {7, 24, 240, everything},
        {7, 26, 260, everything},
        {8, 28, 280, everything},
        {8, 30, 300, everything},
        {9, 32, 320, everything},
        {9, 34, 340, everything},
    }};
    // Levels count from 1 and the table from 0. A number outside the table, such as 0 or 17, makes
    // at() throw std::out_of_range.
    return levels.at(static_cast<std::size_t>(number - 1));
}

bool interstitialBefore(int number) {
    constexpr int kLastEarlyLevel = 5;
    // Picks level 3 among the first five, and the even levels from 6 on.
    return number % (number <= kLastEarlyLevel ? 3 : 2) == 0;
}

std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

std::string timeFormat(int ms) {
    // Part seconds are dropped: 102999 ms becomes 102 s, which reads 01:42.
    const int seconds = ms / 1000;
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

} // namespace pawkeep::hotel
