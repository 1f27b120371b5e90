#pragma once

#include "privacy/elements/orv_ef.h"

namespace pawkeep {

/// The device clock's year.
int latestYear();

/// The birth-year wheel (`scroll`): dragged, or stepped by its two buttons, a year at a time.
class OrvScroll : public OrvEf {
public:
    /// A step comes when the movement passes this.
    static constexpr double kStepMovement = 21;
    /// A held button adds this each frame.
    static constexpr double kButtonSpeed = 3;

    explicit OrvScroll(CommandRunner& runner);

    int userAge() const { return latest_ - year_; }
    int yearUser() const { return year_; }
    bool yearMoved() const { return moved_; }
    void setAgeAdult(int years);
    void step(int direction);

    ConsentValue get(std::string_view member) override;
    void set(std::string_view member, const ConsentValue& value) override;
    /// Its own controls answer a finger.
    bool offersPress() const override { return true; }
    void dispose() override;

private:
    enum class Press { idle, dragging, buttonUp, buttonDown };

    void setUp();
    void onFrame();
    void draw(bool firstView);
    double pointerY() const;

    int latest_ = 0;
    int year_ = 0;
    bool moved_ = false;
    Press press_ = Press::idle;
    double movement_ = 0;
    double anchor_ = 0;
};

} // namespace pawkeep
