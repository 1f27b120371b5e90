#pragma once

#include "support/test_game.h"

namespace pawkeep::test {

// The consent popups of the local server's script, answered by pointer.

/// Whether a consent popup is up.
bool consentPopupIsUp(TestGame& game);
/// Enters the age on the keypad and confirms it.
void enterAge(TestGame& game, int age);
/// Taps the right answer of the parental task.
void solveParentalTask(TestGame& game);
/// Answers as a child of six, through to the game.
void answerAsChild(TestGame& game);
/// Answers as a grown-up, through the parental task, with or without advertisements by interests.
void answerAsAdult(TestGame& game, bool personalised);

} // namespace pawkeep::test
