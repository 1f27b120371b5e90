#pragma once

#include <vector>

namespace pawkeep::synthesis {

/// A value that glides through points as a layer goes from its start (0) to its end (1).
class Curve {
public:
    struct Point {
        double progress;
        double value;
    };

    explicit Curve(double constant) : points_{{0, constant}} {}

    /// At least one point, in rising order of progress.
    explicit Curve(std::vector<Point> points) : points_(std::move(points)) {}

    double at(double progress) const;

private:
    std::vector<Point> points_;
};

} // namespace pawkeep::synthesis
