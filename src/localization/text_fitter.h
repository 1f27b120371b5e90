#pragma once

#include "runtime/text/text_field.h"

namespace pawkeep {

/// Shows the text in bold at the largest size, from `firstSize` down to 14 points (or `firstSize`,
/// when that is less), at which it fits the field in that many lines, broken at blanks. Where none
/// fits it stays at the smallest size, and unbroken if it would take more lines.
void fitText(TextField& field, const std::string& text, int mostLines, double firstSize);

/// The size changed by that many points, but never from 14 points or more to less.
double changedSize(double size, double change);

/// Moves the field so that its text lies on that line of its parent.
void centreText(TextField& field, double centreLine);

} // namespace pawkeep
