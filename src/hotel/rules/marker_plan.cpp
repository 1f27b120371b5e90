/*
 * Builds the list that ties each walk marker to what it serves and to the cell where the sitter
 * stands for it. The stations are written out one by one; the pens follow in a loop that derives
 * their names from their place in the list.
 */
#include "hotel/rules/marker_plan.h"

#include "hotel/rules/ids.h"

namespace pawkeep::hotel {
namespace {

constexpr int kDoorIndex = -1;
// This and the door's index match no food, station or owner id.
constexpr int kTrashIndex = 50;

constexpr Cell kFoodCounter{36, 13};
constexpr Cell kBySofa{14, 21};

constexpr Cell kAbovePens{32, 15};
constexpr Cell kBelowPens{33, 32};
constexpr Cell kLeftOfPens{20, 23};
constexpr Cell kRightOfPens{44, 23};

} // namespace

std::vector<MarkerPlan> markerPlans() {
    using enum MarkerType;
    // The order counts: these 13 entries fill places 0 to 12, so one more or one fewer would shift
    // the number of every pen below.
    std::vector<MarkerPlan> plans{
        {"tip0", supply, "btn0", kFoodCounter, 2, ""},
        {"tip1", supply, "btn1", kFoodCounter, 3, ""},
        {"tip2", supply, "btn2", kFoodCounter, 4, ""},
        {"tip3", supply, "btn3", kFoodCounter, 5, ""},
        {"tip4", door, "btn10", {11, 14}, kDoorIndex, ""},
        {"tip5", device, "btn5", {49, 31}, kScale, ""},
        {"tip6", device, "btn6", {14, 30}, kWheel, ""},
        {"tip7", device, "btn7", {49, 14}, kDressUp, ""},
        {"tip8", device, "btn8", {20, 14}, kBath, ""},
        {"tip9", device, "btn9", {50, 20}, kTreatment, ""},
        {"tip10", device, "btn4", kBySofa, kSofa, ""},
        {"tip11", device, "btn4", kBySofa, kSofa, ""},
        {"tip12", trash, "btn12", {47, 13}, kTrashIndex, ""},
    };
    // A pen, its bubble and its marker share one number, 13 to 27.
    for (const Cell cell : {kAbovePens, kAbovePens, kAbovePens, kRightOfPens, kLeftOfPens,
                            kAbovePens, kRightOfPens, kRightOfPens, kRightOfPens, kLeftOfPens,
                            kLeftOfPens, kLeftOfPens, kBelowPens, kBelowPens, kBelowPens}) {
        // Taken before the push, so the first pen gets 13 and the names "tip13", "a13" and "t13".
        const std::string number = std::to_string(plans.size());
        plans.push_back({"tip" + number, pen, "a" + number, cell, kNothing, "t" + number});
    }
    return plans;
}

} // namespace pawkeep::hotel
