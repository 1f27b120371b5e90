#pragma once

/// The numbers by which pets, hands, stations and need bubbles speak of things. A need's or an
/// owner's id is also the frame of the need bubble that shows it.
namespace pawkeep::hotel {

constexpr int kNothing = 0;

constexpr int kFirstFood = 2;
constexpr int kLastFood = 5;

constexpr int kScale = 6;
constexpr int kWheel = 7;
constexpr int kDressUp = 8;
constexpr int kBath = 9;
constexpr int kTreatment = 10;
constexpr int kSofa = 11;

constexpr int kFirstOwner = 13;
constexpr int kOwnerCount = 5;

constexpr int kDog = 21;
constexpr int kCat = 22;

constexpr bool isFood(int id) {
    return id >= kFirstFood && id <= kLastFood;
}
constexpr bool isPet(int id) {
    return id >= kDog;
}

/// The owner's figure, 1 to 5.
constexpr int figureOf(int ownerId) {
    return ownerId - kFirstOwner + 1;
}

/// The picture of a pet kind: 1 dog, 2 cat, 0 for no pet.
constexpr int inPet(int kind) {
    return kind % 10;
}

} // namespace pawkeep::hotel
