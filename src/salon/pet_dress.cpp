/*
 * Translates between categories 1 to 3, the part names "p1" to "p3" and the pet's clips, and
 * applies the pet number and the choice table to those clips.
 */
#include "salon/pet_dress.h"

#include "webgame/data_vo.h"

namespace pawkeep {

std::string partName(int category) {
    return "p" + std::to_string(category);
}

int categoryOf(std::string_view part) {
    for (int category = 1; category <= 3; ++category) {
        if (part == partName(category)) {
            return category;
        }
    }
    return 0;
}

void showPet(MovieClip& pet, const Salon& salon, int petNo) {
    pet.gotoAndStop(petNo);
    for (const std::string& part : salon.petParts) {
        pet.child(part).gotoAndStop(petNo);
    }
}

MovieClip& dressPart(const MovieClip& pet, const Salon& salon, int category) {
    // Categories count from 1, so category 2 reads index 1.
    return pet.child(salon.dressParts.at(category - 1));
}

void freshDress(const MovieClip& pet, const Salon& salon) {
    for (const auto& [part, frame] : DataVo::getInstance().data) {
        // A name outside "p1" to "p3" gives 0 and is skipped.
        if (const int category = categoryOf(part)) {
            dressPart(pet, salon, category).gotoAndStop(frame);
        }
    }
}

} // namespace pawkeep
