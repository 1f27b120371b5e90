#pragma once

#include "privacy/elements/orv_ef.h"

namespace pawkeep {

/// The two age keypads: one tap for each age (`agebtns20`) or two digits (`agebtns9`).
class OrvAgeButtons : public OrvEf {
public:
    enum class Kind { oneTap, twoDigits };

    OrvAgeButtons(CommandRunner& runner, Kind kind);

    int userAge() const { return yearUser_; }
    int correctValue() const { return correct_; }

    ConsentValue get(std::string_view member) override;
    void set(std::string_view member, const ConsentValue& value) override;
    /// Its own controls answer a finger.
    bool offersPress() const override { return true; }

private:
    void setUp();
    void pick(const std::string& label);
    void backSpace();
    void update();

    Kind kind_;
    std::string entered_;
    int yearUser_ = 0;
    int correct_ = 0;
    int ageAdult_ = 18;
    /// The colour of a possible age: the one the artwork gives its field.
    std::uint32_t entryColor_ = 0;
};

class OrvAge20Btn : public OrvAgeButtons {
public:
    explicit OrvAge20Btn(CommandRunner& runner) : OrvAgeButtons(runner, Kind::oneTap) {}
};

class OrvAge9Btn : public OrvAgeButtons {
public:
    explicit OrvAge9Btn(CommandRunner& runner) : OrvAgeButtons(runner, Kind::twoDigits) {}
};

} // namespace pawkeep
