#include "synthesis/curve.h"

#include <algorithm>
#include <cmath>

namespace pawkeep::synthesis {

double Curve::at(double progress) const {
    const auto next = std::ranges::upper_bound(points_, progress, {}, &Point::progress);
    if (next == points_.begin()) {
        return next->value;
    }
    const Point& last = *(next - 1);
    if (next == points_.end()) {
        return last.value;
    }
    const double way = (progress - last.progress) / (next->progress - last.progress);
    // Eased, because a voice has no corners in its pitch.
    return std::lerp(last.value, next->value, way * way * (3 - 2 * way));
}

} // namespace pawkeep::synthesis
