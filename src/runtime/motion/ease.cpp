/*
 * Maps the share of time passed to a share of the way with plain, stateless functions, some built
 * from others, and finds them by name for data that names its easing. backOut and elasticOut pass
 * 1 on the way.
 */
#include "runtime/motion/ease.h"

#include <cmath>
#include <map>
#include <numbers>

namespace pawkeep::ease {

using std::numbers::pi;

double linear(double time) {
    return time;
}

double hold(double time) {
    return time < 1 ? 0 : 1;
}

double quadIn(double time) {
    return time * time;
}

double quadOut(double time) {
    return 1 - quadIn(1 - time);
}

double quadInOut(double time) {
    return time < 0.5 ? 2 * quadIn(time) : 1 - 2 * quadIn(1 - time);
}

double sineInOut(double time) {
    return (1 - std::cos(pi * time)) / 2;
}

double backOut(double time) {
    constexpr double kTenthOvershoot = 1.70158;
    const double left = time - 1;
    // Peaks near 1.1 at about time 0.58, then settles back to 1.
    return 1 + left * left * ((kTenthOvershoot + 1) * left + kTenthOvershoot);
}

double bounceOut(double time) {
    // One fall and three bounces, each half as long as the one before, in units of the fall.
    const double at = time * 2.75;
    if (at < 1) {
        return at * at;
    }
    const double half = at < 2 ? 0.5 : at < 2.5 ? 0.25 : 0.125;
    // The bounces are centred on 1.5, 2.25 and 2.625, and the last ends at 2.75, which is time 1.
    const double fromPeak = at - (3 - 3 * half);
    return 1 - half * half + fromPeak * fromPeak;
}

double elasticOut(double time) {
    constexpr double kPeriod = 0.3;
    // The swing shrinks as expoOut nears 1, and is gone at the end.
    return 1 - (1 - expoOut(time)) * std::cos(2 * pi * time / kPeriod);
}

double strongOut(double time) {
    return 1 - std::pow(1 - time, 5);
}

double expoOut(double time) {
    // The power alone would stop at about 0.999 at time 1.
    return time < 1 ? 1 - std::exp2(-10 * time) : 1;
}

Ease named(std::string_view name) {
    static const std::map<std::string_view, Ease> eases{
        {"linear", linear},      {"hold", hold},        {"in", quadIn},    {"out", quadOut},
        {"inout", quadInOut},    {"sine", sineInOut},   {"back", backOut}, {"bounce", bounceOut},
        {"elastic", elasticOut}, {"strong", strongOut}, {"expo", expoOut}};
    const auto found = eases.find(name);
    return found == eases.end() ? nullptr : found->second;
}

} // namespace pawkeep::ease
