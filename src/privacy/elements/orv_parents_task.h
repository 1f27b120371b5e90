#pragma once

#include "privacy/elements/orv_ef.h"

namespace pawkeep {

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
    /// Its own controls answer a finger.
    bool offersPress() const override { return true; }

private:
    void drawTask();
    void answer(MouseEvent& event);
    int randomBetween(int lowest, int highest) const;

    int version_ = 1;
    int state_ = -1;
    int result_ = 0;
    int errorK_ = 0;
    int errorMax_ = 2;
};

} // namespace pawkeep
