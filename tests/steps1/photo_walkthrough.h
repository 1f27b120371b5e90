#pragma once

#include "graphics/raster.h"
#include "support/test_game.h"

#include <vector>

namespace pawkeep::test {

/// One task of a care scene, as a player did it.
struct Task {
    int frame = 0;
    double milliseconds = 0;
    /// The bar's frame and last frame when the task was done; both 0 without a bar.
    int barFrame = 0;
    int barFrames = 0;
};

/// The photo game's main clip, once the game frame shows it.
MovieClip& photoMain(TestGame& game);

/// Waits until the scene on the main clip's step frame stops, at a task or at its end.
MovieClip& stoppedScene(TestGame& game);

/// Does the task that the stopped scene shows, by pointer alone, as a child would: touches the
/// tool, carries things, rubs where the mess is, taps what is to be tapped. Throws when the scene
/// has not gone on after that much game time. Before it takes up each thing to carry it rests
/// that many frames, as a child who looks where the hand points now.
Task doTask(TestGame& game, double patience = 30000, int restBeforeCarrying = 0);

/// The same, but it stops as soon as the task looks done, while the scene still waits before it
/// plays on. False when the task took the scene on at once.
bool finishTaskAndHold(TestGame& game);

/// Plays the step frame's scene through to its end, and answers its tasks.
std::vector<Task> playScene(TestGame& game);

/// From the main menu to the cleaning scene with that pet.
void startPhotoGame(TestGame& game, int pet);

/// From the start page, past the care scenes by their Skip button, to the dressing screen with its
/// menus in place.
void skipToDressing(TestGame& game, int pet);

/// On the dressing screen: Show, and then the publisher's interstitial closed by pointer if it
/// came.
void reachShow(TestGame& game);

/// On the dressing screen: opens a category of the decoration menu.
void openCategory(TestGame& game, int category);

/// The mean difference of the colour channels of two pictures over an area of them.
double difference(const Raster& a, const Raster& b, const Rect& area);

} // namespace pawkeep::test
