#pragma once

namespace pawkeep {

/// The pendulum of a thing that hangs from the pointer: a pivot trails its x on a damped spring,
/// and the thing leans by the pivot's speed.
class Swing {
public:
    struct Gains {
        double pull = 0.8; ///< The share of the way to the thing that adds to the speed.
        double keep = 0.4; ///< The share of the speed that is kept.
        int stepsPerFrame = 1;
    };

    Swing() = default;
    explicit Swing(Gains gains) : gains_(gains) {}

    /// Puts the pivot at `x`. The speed is kept.
    void hangAt(double x) { pivot_ = x; }

    /// Lets one frame pass with the thing at `x`. Returns its rotation in degrees: 360 is upright,
    /// and a move to the right gives more.
    double follow(double x);

    double speed() const { return speed_; }

private:
    Gains gains_;
    double pivot_ = 0;
    double speed_ = 0;
};

} // namespace pawkeep
