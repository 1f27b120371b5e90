#pragma once

#include "privacy/elements/orv_ef.h"

namespace pawkeep {

class TextField;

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
    void dispose() override;

private:
    enum class Press { idle, dragging, buttonUp, buttonDown };

    void setUp();
    void onFrame();
    void draw(bool firstView);
    double pointerY() const;

    Ref<MovieClip> clip_;
    int latest_ = 0;
    int year_ = 0;
    bool moved_ = false;
    Press press_ = Press::idle;
    double movement_ = 0;
    double anchor_ = 0;
};

/// The two age keypads: one tap for each age (`agebtns20`) or two digits (`agebtns9`).
class OrvAgeButtons : public OrvEf {
public:
    enum class Kind { oneTap, twoDigits };

    OrvAgeButtons(CommandRunner& runner, Kind kind);

    int userAge() const { return yearUser_; }
    int correctValue() const { return correct_; }
    const std::string& entered() const { return entered_; }

    ConsentValue get(std::string_view member) override;
    void set(std::string_view member, const ConsentValue& value) override;
    void dispose() override;

private:
    void setUp();
    void pick(const std::string& label);
    void backSpace();
    void update();

    Kind kind_;
    Ref<MovieClip> clip_;
    std::string entered_;
    int yearUser_ = 0;
    int correct_ = 0;
    int ageAdult_ = 18;
};

class OrvAge20Btn : public OrvAgeButtons {
public:
    explicit OrvAge20Btn(CommandRunner& runner) : OrvAgeButtons(runner, Kind::oneTap) {}
};

class OrvAge9Btn : public OrvAgeButtons {
public:
    explicit OrvAge9Btn(CommandRunner& runner) : OrvAgeButtons(runner, Kind::twoDigits) {}
};

/// The parental task (`prtask`): a sum that a grown-up can do and a small child can't, with six
/// answers to choose from.
class OrvParentsTask : public OrvEf {
public:
    static constexpr int kAnswers = 6;

    explicit OrvParentsTask(CommandRunner& runner);

    int state() const { return state_; }
    int result() const { return result_; }
    int errorK() const { return errorK_; }
    void setVersion(int version);

    ConsentValue get(std::string_view member) override;
    void set(std::string_view member, const ConsentValue& value) override;
    void dispose() override;

private:
    void drawTask();
    void answer(MouseEvent& event);
    int randomBetween(int lowest, int highest) const;

    Ref<MovieClip> clip_;
    int version_ = 1;
    int state_ = -1;
    int result_ = 0;
    int errorK_ = 0;
    int errorMax_ = 2;
};

} // namespace pawkeep
