#pragma once

#include "runtime/text/text_field.h"

namespace pawkeep {

/// Shows the text in bold at the largest size, from `firstSize` down, at which it fits the field in
/// that many lines, broken at blanks. After 100 sizes it gives up and leaves the text unbroken.
void fitText(TextField& field, const std::string& text, int mostLines, double firstSize);

/// Moves the field so that its text lies on that line of its parent.
void centreText(TextField& field, double centreLine);

} // namespace pawkeep
