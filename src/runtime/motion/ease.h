#pragma once

#include <string_view>

namespace pawkeep {

/// Takes the share of the time that has passed to the share of the way, both from 0 to 1.
using Ease = double (*)(double);

namespace ease {

double linear(double time);
/// Stays put until the very end.
double hold(double time);
double quadIn(double time);
/// What a tween uses when it names none.
double quadOut(double time);
double quadInOut(double time);
double sineInOut(double time);
double backOut(double time);
double bounceOut(double time);
double elasticOut(double time);
double strongOut(double time);
double expoOut(double time);

/// By its name in symbol files; null for an unknown one.
Ease named(std::string_view name);

} // namespace ease
} // namespace pawkeep
