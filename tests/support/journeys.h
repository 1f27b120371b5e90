#pragma once

#include "support/test_game.h"

namespace pawkeep::test {

// The ways through the shell, by pointer alone. Each throws when it does not get there.

/// Launches the game, answers whatever start-up asks, and waits for the start page.
void launchToStartPage(TestGame& game);
/// From the start page.
void playToMenu(TestGame& game);
/// From the main menu: scrolls to that tile of the picker (1 to 25) and opens its game.
void pickTile(TestGame& game, int tile);
/// From the main menu.
void openHotel(TestGame& game);

/// Taps the button of that name and waits for the root's screen of that label.
void tapToScreen(TestGame& game, std::string_view button, const std::string& label);

/// Lets advertisements and prompts come, and closes them, until the game itself is in front.
void clearTheWay(TestGame& game);

} // namespace pawkeep::test
