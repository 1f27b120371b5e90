#pragma once

namespace pawkeep::kitEase {

/// The elastic ease run backwards: it winds up before it goes.
double elasticIn(double time);

} // namespace pawkeep::kitEase
